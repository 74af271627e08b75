/*
 * Starts the game executable with fork and execve, collects its standard output and error, and
 * reports how it ended. The constructor leaves the read ends with the parent; WaitForOutput and
 * Finish both pull data through ReadSome into the same GameRun, and Finish then reaps the child.
 * RunGame wraps the whole sequence for tests that need no contact with the running game.
 */
#include "app/tests/GameProcess.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "core/services/TimeManager.h"
#include "testsupport/Network.h"

extern char** environ;

namespace apptest {

namespace {

// Builds the child's environment from the inherited one. With NO_COLOR=1 inherited and a change of
// "NO_COLOR", the first loop drops the entry and the second adds nothing, as the change has no
// '='; "NO_COLOR=1" as the change would be appended.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> result;
    // Without a '=' find gives npos and substr returns the whole text, so a bare name compares
    // equal to the name of a full entry.
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    for (char** entry = environ; *entry; ++entry) {
        const std::string existing = *entry;
        bool replaced = false;
        for (const std::string& change : changes) replaced = replaced || nameOf(change) == nameOf(existing);
        if (!replaced) result.push_back(existing);
    }
    for (const std::string& change : changes)
        if (change.find('=') != std::string::npos) result.push_back(change);
    return result;
}

// The pointers lead into the strings' own buffers, so the vector must outlive them unchanged. The
// closing null is how execve finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& arguments) : GameProcess(arguments, Options{}) {}

GameProcess::GameProcess(const std::vector<std::string>& arguments, Options options) {
    std::vector<std::string> argv{GAME_EXECUTABLE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = ChildEnvironment(options.environment);
    // The lists are built before the fork, so that the child need not allocate memory for them.
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envpPointers = Pointers(envp);

    int out[2];
    int err[2];
    if (::pipe(out) != 0) throw std::runtime_error("no pipe for the game");
    // openpty fills the pair in the order pipe does, the reading side first, so the code below
    // treats both alike.
    if (options.errorOnTerminal ? ::openpty(&err[0], &err[1], nullptr, nullptr, nullptr) != 0
                                : ::pipe(err) != 0)
        throw std::runtime_error("no pipe for the game");
    pid = ::fork();
    if (pid < 0) throw std::runtime_error("the game could not be started");
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        for (int fd : {out[0], out[1], err[0], err[1]}) ::close(fd);
        // Runs after the redirection, so whatever it writes is captured as well.
        if (options.childSetup) options.childSetup();
        ::execve(argvPointers[0], argvPointers.data(), envpPointers.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    // The parent's copies of the write ends are closed by now. If one stayed open, reading would
    // not come to an end after the game has gone, and Finish would hang.
    outPipe = out[0];
    errPipe = err[0];
}

// A positive pid means that Finish has not reaped the child, for instance after a failed
// assertion. The kill keeps the game from outliving its test, and the wait leaves no zombie.
GameProcess::~GameProcess() {
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    for (int fd : {outPipe, errPipe})
        if (fd >= 0) ::close(fd);
}

bool GameProcess::ReadSome() {
    // poll skips negative descriptors, so a stream already closed can keep its place in the array.
    std::array<pollfd, 2> fds{pollfd{outPipe, POLLIN, 0}, pollfd{errPipe, POLLIN, 0}};
    if (outPipe < 0 && errPipe < 0) return false;
    // An interrupted poll counts as a round without data, and the caller tries again.
    if (::poll(fds.data(), fds.size(), -1) < 0) return errno == EINTR;
    std::array<char, 4096> buffer{};
    for (size_t i = 0; i < fds.size(); ++i) {
        // Any event leads to a read, not only POLLIN: a hang-up without data has to reach the read
        // that closes the stream.
        if (fds[i].fd < 0 || fds[i].revents == 0) continue;
        const ssize_t got = ::read(fds[i].fd, buffer.data(), buffer.size());
        if (got > 0) {
            (i == 0 ? run.out : run.err).append(buffer.data(), static_cast<size_t>(got));
        } else if (got == 0 || errno != EINTR) {  // a terminal's end reads EIO once the game is gone
            int& fd = i == 0 ? outPipe : errPipe;
            ::close(fd);
            fd = -1;
        }
    }
    return true;
}

// Searches all the output so far on each round, so text split between two reads is still found,
// and text read earlier returns without blocking.
bool GameProcess::WaitForOutput(const std::string& text) {
    while (run.Output().find(text) == std::string::npos)
        if (!ReadSome()) return false;
    return true;
}

void GameProcess::Signal(int signal) {
    // The check matters because kill with -1 would address every process the test may signal.
    if (pid > 0) ::kill(pid, signal);
}

GameRun GameProcess::Finish() {
    // The output is drained before the wait: a game blocked on a full pipe could not end.
    while (ReadSome()) {
    }
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid) {
        if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    }
    // The system may give the number to another process once the child is reaped, so neither
    // Signal nor the destructor may use it again.
    pid = -1;
    return run;
}

void UseLoopbackTimeServer(const std::filesystem::path& dataDirectory) {
    const GameRun set = RunGame({"--data-dir", dataDirectory.string(), "--set",
                                 std::string(core::TimeManager::TimeServerHostKey) + "=127.0.0.1", "--set",
                                 std::string(core::TimeManager::TimeServerPortKey) + "=" +
                                     std::to_string(testsupport::ClosedUdpPort())});
    if (set.exitCode != 0)
        throw std::runtime_error("the test's time server cannot be set in " + dataDirectory.string() + ": " +
                                 set.err);
}

GameRun RunGame(const std::vector<std::string>& arguments, GameProcess::Options options) {
    GameProcess game(arguments, std::move(options));
    return game.Finish();
}

}  // namespace apptest
