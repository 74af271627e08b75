#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "utility/Event.h"

namespace core {

// Binds the text widget on its own object to one localisation key: the text is looked up when the
// component is created and again at every change of language.
class LocalizedText : public engine::Component {
public:
    // Editor data: the key, and whether backslash-n and backslash-t in the table's text become a
    // line break and a tab.
    std::string originalKey;
    bool unescape = false;

    // The shown text follows at the next change of language, not at once.
    void SetKey(std::string key) { originalKey = std::move(key); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateText(const std::string& languageCode);

    utility::Connection languageChanged;
    bool reportedMissingText = false;
};

}  // namespace core
