#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// What the display shows, top row first, 8-bit RGB.
struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0;
    };
    // Outside the screen reads as black.
    Pixel At(int x, int y) const;
};

// A virtual X display of our own for the suites that open windows: started with the suite on a
// free display number, listening on its local socket only, and stopped with it. DISPLAY points
// at it while it runs. Its 1280 x 720 screen can be read as it stands (what any program shows on
// it), and it takes a player's input from the test through the X test extension, so a game in
// another process is seen and played as a person would.
class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool Running() const { return pid > 0 && !display.empty(); }
    // Why it is not running (Xvfb missing, or it did not start).
    const std::string& Problem() const { return problem; }
    const std::string& Display() const { return display; }

    // The screen as it stands; none when it cannot be read.
    std::optional<ScreenImage> Screen() const;
    // A left click at a screen point, and a key by its X name ("Right", "z", "Escape") pressed or
    // released. False when the X test extension's library (libxtst6) cannot be loaded or the
    // display refuses; InputProblem says which.
    bool Click(int x, int y);
    bool Key(const std::string& keyName, bool down);
    const std::string& InputProblem() const { return inputProblem; }

private:
    struct Input;
    bool OpenInput();

    std::string framebufferDirectory;
    std::unique_ptr<Input> input;
    std::string inputProblem;
    pid_t pid = -1;
    std::string display;
    std::string problem;
    std::string previousDisplay;
    bool hadDisplay = false;
};

}  // namespace testsupport
