/*
 * Collects log messages through a listener that lives as long as the object, then answers queries
 * by scanning the collected list. The echo setting found at construction is put back at
 * destruction, so captures that overlap should end in reverse order.
 */
#include "testsupport/LogCapture.h"

namespace testsupport {

LogCapture::LogCapture(bool silenceStderr) : restoreEcho(engine::Log::EchoToStderr()) {
    // The listener holds `this`, so the object must stay where it is until the destructor removes
    // it.
    token = engine::Log::AddListener(
        [this](engine::LogType type, const std::string& message) { messages.emplace_back(type, message); });
    if (silenceStderr) engine::Log::SetEchoToStderr(false);
}

LogCapture::~LogCapture() {
    engine::Log::RemoveListener(token);
    engine::Log::SetEchoToStderr(restoreEcho);
}

bool LogCapture::Contains(const std::string& fragment) const {
    return CountContaining(fragment) > 0;
}

bool LogCapture::Contains(engine::LogType type, const std::string& fragment) const {
    for (const auto& [t, message] : messages)
        if (t == type && message.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(engine::LogType type) const {
    int count = 0;
    for (const auto& entry : messages)
        if (entry.first == type) ++count;
    return count;
}

// A message counts once however often the fragment occurs in it; an empty fragment matches every
// message.
int LogCapture::CountContaining(const std::string& fragment) const {
    int count = 0;
    for (const auto& entry : messages)
        if (entry.second.find(fragment) != std::string::npos) ++count;
    return count;
}

}  // namespace testsupport
