#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/BaseScreen.h"
#include "utility/Event.h"

namespace interface {

// A cyclic chooser of the stage: its name and preview with previous and next, back and continue.
// The stages are those of the catalogue when the screen is made; the pick stays for the scene's
// life. Without any stage it shows none and continue is off.
class StagePickScreen : public ui::BaseScreen {
public:
    // Editor data.
    engine::Ref<engine::Text> stageNameText;
    engine::Ref<engine::Image> stagePreviewImage;
    engine::Ref<engine::Button> continueButton;

    std::vector<std::int32_t> stageIdentifierList;
    std::int32_t selectedIndex = 0;

    utility::Event<> OnBackButtonPress;
    utility::Event<std::int32_t> OnContinueButtonPress;

    void PreviousButtonAction();
    void NextButtonAction();
    void BackButtonAction() { OnBackButtonPress(); }
    void ContinueButtonAction();
    void UpdateUI();

protected:
    void OnCreated() override;

private:
    int StageCount() const { return static_cast<int>(stageIdentifierList.size()); }
};

}  // namespace interface
