#pragma once

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"
#include "ui/Singleton.h"

namespace interface {

// The on-screen log for developers: the last outputLimit messages of the engine's log, oldest
// first, each as its severity, a colon and the message, followed by a blank line.
class LogManager : public ui::Singleton<LogManager> {
public:
    static constexpr ui::TemplateAttribute Template{"LogManager", true};
    static constexpr const char* EntryFormat = "{0}: {1}\n\n";

    std::int32_t outputLimit = 8;
    engine::Ref<engine::Text> text;
    std::vector<std::string> logTexts;

    // One message of the log; the stack trace is not shown.
    void LogMessageReceived(const std::string& output, const std::string& stackTrace, engine::LogType type);

protected:
    void Awake() override;
    void OnDestroyed() override;

private:
    int listenerToken = 0;
    bool listening = false;
};

}  // namespace interface
