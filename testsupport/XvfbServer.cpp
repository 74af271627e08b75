#include "testsupport/XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace testsupport {

namespace {

std::string FindXvfb() {
    for (const char* candidate : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"})
        if (::access(candidate, X_OK) == 0) return candidate;
    return {};
}

}  // namespace

XvfbServer::XvfbServer() {
    const std::string program = FindXvfb();
    if (program.empty()) {
        problem = "Xvfb is not installed (scripts/setup installs it)";
        return;
    }
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        problem = "no pipe for Xvfb";
        return;
    }
    // Xvfb picks a free display and writes its number to the descriptor given.
    const std::string fd = std::to_string(pipeEnds[1]);
    const char* arguments[] = {program.c_str(), "-displayfd", fd.c_str(), "-screen",  "0",
                               "1280x720x24",   "-nolisten",  "tcp",      "-noreset", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        pid = -1;
        problem = "Xvfb did not start";
        return;
    }
    std::string number;
    pollfd waiting{pipeEnds[0], POLLIN, 0};
    // A bound only so that a broken Xvfb cannot hang the suite.
    while (::poll(&waiting, 1, 10000) > 0) {
        char c = 0;
        if (::read(pipeEnds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(pipeEnds[0]);
    if (number.empty()) {
        problem = "Xvfb did not report its display";
        return;
    }
    display = ":" + number;
    if (const char* previous = std::getenv("DISPLAY")) {
        hadDisplay = true;
        previousDisplay = previous;
    }
    ::setenv("DISPLAY", display.c_str(), 1);
}

XvfbServer::~XvfbServer() {
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    if (!display.empty()) {
        if (hadDisplay)
            ::setenv("DISPLAY", previousDisplay.c_str(), 1);
        else
            ::unsetenv("DISPLAY");
    }
}

}  // namespace testsupport
