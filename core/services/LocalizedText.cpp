/*
 * Writes the looked-up text into the label once on creation and again whenever Localization raises
 * its language event, until the component is destroyed.
 */
#include "core/services/LocalizedText.h"

#include "core/services/Localization.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Text.h"
#include "utility/StringExtensions.h"

namespace core {

void LocalizedText::Awake() {
    languageChanged = Localization::OnLanguageChanged().Subscribe(
        [this](const std::string& languageCode) { UpdateText(languageCode); });
    // The event reports later changes only, so the first text is set here.
    UpdateText(Localization::CurrentLanguage());
}

void LocalizedText::OnDestroy() {
    // The handler holds a bare this, so it must not outlive the component.
    languageChanged.Disconnect();
}

void LocalizedText::UpdateText(const std::string& languageCode) {
    // Looked up each time rather than kept: the label may be replaced or removed on its own.
    engine::Text* label = GetComponent<engine::Text>();
    if (label == nullptr) {
        if (!reportedMissingText)
            engine::Log::Error("[LocalizedText] " + name() + " has no text to show \"" + originalKey +
                               "\" in.");
        // Stays set, so a missing label is logged once and not at every change of language.
        reportedMissingText = true;
        return;
    }
    std::string text = Localization::GetString(languageCode, originalKey);
    if (unescape) text = utility::StringExtensions::UnescapeBasic(text);
    label->SetText(std::move(text));
}

}  // namespace core
