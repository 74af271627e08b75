/*
 * Lets the player step through the catalogue's stages in a ring and passes the chosen identifier
 * on. Creation copies the identifiers and selects the first; previous and next move selectedIndex
 * and then call UpdateUI, which looks the stage up again and redraws from it.
 */
#include "interface/screens/StagePickScreen.h"

#include "core/GameManager.h"
#include "core/catalog/GameStage.h"
#include "core/catalog/StageManager.h"
#include "platform/engine/Log.h"
#include "utility/IntegerExtensions.h"

namespace interface {

void StagePickScreen::OnCreated() {
    BaseScreen::OnCreated();
    core::GameManager* hub = core::GameManager::Instance();
    core::StageManager* stages = hub ? hub->StageManager() : nullptr;
    stageIdentifierList = stages ? stages->StageIdentifiers() : std::vector<std::int32_t>{};
    selectedIndex = 0;
    if (stageIdentifierList.empty()) engine::Log::Warning("[StagePickScreen] The stage catalogue is empty.");
    UpdateUI();
}

void StagePickScreen::PreviousButtonAction() {
    if (StageCount() == 0) return;
    // With 5 stages, a step back from index 0 gives -1, which Mod has to turn into 4; the plain %
    // operator would leave it at -1. The test for an empty list above keeps the divisor from being
    // 0.
    selectedIndex = utility::IntegerExtensions::Mod(selectedIndex - 1, StageCount());
    UpdateUI();
}

void StagePickScreen::NextButtonAction() {
    if (StageCount() == 0) return;
    selectedIndex = utility::IntegerExtensions::Mod(selectedIndex + 1, StageCount());
    UpdateUI();
}

void StagePickScreen::ContinueButtonAction() {
    if (selectedIndex < 0 || selectedIndex >= StageCount()) return;
    OnContinueButtonPress(stageIdentifierList[static_cast<std::size_t>(selectedIndex)]);
}

void StagePickScreen::UpdateUI() {
    const core::GameStage* stage = nullptr;
    if (selectedIndex >= 0 && selectedIndex < StageCount()) {
        core::GameManager* hub = core::GameManager::Instance();
        core::StageManager* stages = hub ? hub->StageManager() : nullptr;
        stage = stages ? stages->GetGameStage(stageIdentifierList[static_cast<std::size_t>(selectedIndex)])
                       : nullptr;
    }
    // A null stage, from an empty list or a failed lookup, clears the name and the preview, so
    // nothing of the stage shown before remains.
    if (engine::Text* name = stageNameText.Get()) name->SetText(stage ? stage->Name() : std::string());
    if (engine::Image* preview = stagePreviewImage.Get())
        preview->SetSprite(stage ? std::optional<engine::Sprite>(stage->Preview()) : std::nullopt);
    if (engine::Button* next = continueButton.Get()) next->SetInteractable(stage != nullptr);
}

}  // namespace interface
