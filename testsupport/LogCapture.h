/*
 * Keeps the type and text of log messages in arrival order so that a test can look for them
 * afterwards.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace testsupport {

// Records every log message while it lives.
class LogCapture {
public:
    explicit LogCapture(bool silenceStderr = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The reference is to the live list: a later log message or Clear() can invalidate iterators
    // taken from it.
    const std::vector<std::pair<engine::LogType, std::string>>& Messages() const { return messages; }
    bool Contains(const std::string& fragment) const;
    bool Contains(engine::LogType type, const std::string& fragment) const;
    int Count(engine::LogType type) const;
    int CountContaining(const std::string& fragment) const;
    void Clear() { messages.clear(); }

private:
    std::vector<std::pair<engine::LogType, std::string>> messages;
    int token;
    // The echo setting to put back on destruction.
    bool restoreEcho;
};

}  // namespace testsupport
