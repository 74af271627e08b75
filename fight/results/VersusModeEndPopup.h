#pragma once

#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"
#include "ui/Popup.h"

namespace fight {

// The end dialog of a versus or LAN fight: a win gives the player's hero experience by the foe's
// level. Its buttons fight again, go to the hero choice or to the main menu.
class VersusModeEndPopup : public ui::Popup {
public:
    static constexpr const char* TutorialPopupIdentifier = "TutorialLevel";

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> experienceText;
    engine::Ref<engine::Text> statsText_Left;
    engine::Ref<engine::Text> statsText_Right;
    engine::Ref<engine::Text> statsText_ComboInfo;
    engine::Ref<engine::GameObject> repeatButton;
    engine::Ref<engine::GameObject> charactersButton;
    // Whether the device's own player won; set when the dialog is created.
    bool won = false;

    // The experience of a win over a foe of that effective level.
    static std::int32_t ExperienceFor(std::int32_t foeLevel);

    void RetryButtonAction();
    void CharacterButtonAction();
    void MainMenuButtonAction();

protected:
    void OnCreated() override;
};

}  // namespace fight
