#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport {

// A virtual X display of our own for the suites that open windows: started with the suite on a
// free display number, listening on its local socket only, and stopped with it. DISPLAY points
// at it while it runs.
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

private:
    pid_t pid = -1;
    std::string display;
    std::string problem;
    std::string previousDisplay;
    bool hadDisplay = false;
};

}  // namespace testsupport
