#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace apptest {

// How a run of the game executable ended and what it wrote.
struct GameRun {
    int exitCode = -1;  // -1 when it did not exit by itself
    int signal = 0;     // the signal that ended it, 0 when it exited
    std::string out;
    std::string err;
    std::string Output() const { return out + err; }
};

// The game executable as a child process, its standard output and error read through pipes.
// Nothing here waits on a timer: a game that never ends is ended by the test runner's time-out.
class GameProcess {
public:
    struct Options {
        // Added to (or, as "NAME" alone, removed from) the test's own environment.
        std::vector<std::string> environment;
        // Runs in the child between fork and exec: async-signal-safe calls only.
        std::function<void()> childSetup;
        // Standard error on a pseudo-terminal instead of a pipe, as when a player runs the game.
        bool errorOnTerminal = false;
    };

    explicit GameProcess(const std::vector<std::string>& arguments);
    GameProcess(const std::vector<std::string>& arguments, Options options);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Reads the game's output until `text` appears in it; false when the game closed its output
    // first.
    bool WaitForOutput(const std::string& text);
    void Signal(int signal);
    // Reads the rest of the output and waits for the game to end.
    GameRun Finish();

private:
    // Reads what is there (blocking until something is); false once both pipes are closed.
    bool ReadSome();

    int pid = -1;
    int outPipe = -1;
    int errPipe = -1;
    GameRun run;
};

GameRun RunGame(const std::vector<std::string>& arguments, GameProcess::Options options = {});

// Points the data directory's network time at a closed port on 127.0.0.1 (with game --set), so
// that a run asks no server outside the machine and gets the device clock's answer at once.
void UseLoopbackTimeServer(const std::filesystem::path& dataDirectory);

}  // namespace apptest
