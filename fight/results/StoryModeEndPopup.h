#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"
#include "ui/Popup.h"

namespace fight {

// The end dialog of a story fight. A win gives the chapter's experience per combat to the fighter
// twice over (as the fighter and as the team's selected member) and once to every other living
// member, and clears the combat's node; win or lose, the fighter keeps the health it ended with
// and the team is written into the record. Its button goes back to the chapter map.
class StoryModeEndPopup : public ui::Popup {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> experienceText;
    engine::Ref<engine::Text> statsText_Left;
    engine::Ref<engine::Text> statsText_Right;
    engine::Ref<engine::Text> statsText_ComboInfo;

    void ContinueButtonAction();

protected:
    void OnCreated() override;
};

}  // namespace fight
