/*
 * Listens to the engine's log from Awake to OnDestroyed, keeps the newest messages and rewrites
 * the label on each one.
 */
#include "interface/devtools/LogManager.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "utility/Format.h"

namespace interface {

void LogManager::Awake() {
    text = gameObject().GetComponentInChildren<engine::Text>(true);
    // The listener captures this, so it must be removed before the object goes away.
    listenerToken = engine::Log::AddListener(
        [this](engine::LogType type, const std::string& message) { LogMessageReceived(message, {}, type); });
    listening = true;
}

void LogManager::OnDestroyed() {
    ui::Singleton<LogManager>::OnDestroyed();
    if (listening) engine::Log::RemoveListener(listenerToken);
    listening = false;
}

void LogManager::LogMessageReceived(const std::string& output, const std::string& /*stackTrace*/,
                                    engine::LogType type) {
    logTexts.push_back(utility::Format(EntryFormat, engine::LogTypeName(type), output));
    // A negative limit counts as 0, which keeps no messages. With a limit of 8, a ninth entry
    // pushes out the oldest.
    const std::size_t limit = static_cast<std::size_t>(std::max(0, outputLimit));
    if (logTexts.size() > limit)
        logTexts.erase(logTexts.begin(),
                       logTexts.begin() + static_cast<std::ptrdiff_t>(logTexts.size() - limit));
    engine::Text* label = text.Get();
    if (!label) return;
    std::string joined;
    for (const std::string& entry : logTexts) joined += entry;
    label->SetText(std::move(joined));
}

}  // namespace interface
