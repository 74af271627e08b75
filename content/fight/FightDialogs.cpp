#include "content/fight/FightDialogs.h"

#include "content/ui/UiBuilders.h"
#include "content/ui/UiTemplates.h"
#include "core/services/LocalizedText.h"
#include "fight/hud/PauseGamePopup.h"
#include "fight/results/StoryModeEndPopup.h"
#include "fight/results/VersusModeEndPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace content {
namespace {

// The label follows the current language.
core::LocalizedText& Localize(engine::Text& label) {
    return label.gameObject().AddComponent<core::LocalizedText>();
}

engine::Button& FramedButton(engine::GameObject& parent, const char* name, engine::Vector2 position,
                             engine::Text*& label) {
    return AddButton(parent, name, position, "", &label);
}

void BuildVersusEnd(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<fight::VersusModeEndPopup>(root, panel);
    dialog.titleText = &AddLabel(*panel, "Title", {0, 270}, {1000, 100}, "", 64);
    dialog.experienceText = &AddLabel(*panel, "Experience", {0, 170}, {1000, 80}, "", 44);
    dialog.statsText_Left = &AddLabel(*panel, "StatsLeft", {-260, 20}, {480, 160}, "", 36);
    dialog.statsText_Right = &AddLabel(*panel, "StatsRight", {260, 20}, {480, 160}, "", 36);
    dialog.statsText_ComboInfo = &AddLabel(*panel, "StatsCombo", {0, -100}, {1000, 60}, "", 36);
    engine::Text* label = nullptr;
    engine::Button& retry = FramedButton(*panel, "RetryButton", {-360, -260}, label);
    retry.Bind(dialog, &fight::VersusModeEndPopup::RetryButtonAction);
    Localize(*label).originalKey = "UI.Button.Retry";
    dialog.repeatButton = &retry.gameObject();
    engine::Button& heroes = FramedButton(*panel, "CharactersButton", {0, -260}, label);
    heroes.Bind(dialog, &fight::VersusModeEndPopup::CharacterButtonAction);
    Localize(*label).originalKey = "UI.Button.Heroes";
    dialog.charactersButton = &heroes.gameObject();
    FramedButton(*panel, "MainMenuButton", {360, -260}, label)
        .Bind(dialog, &fight::VersusModeEndPopup::MainMenuButtonAction);
    Localize(*label).originalKey = "UI.Button.ReturnToMain";
}

void BuildStoryEnd(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<fight::StoryModeEndPopup>(root, panel);
    dialog.titleText = &AddLabel(*panel, "Title", {0, 270}, {1000, 100}, "", 64);
    dialog.experienceText = &AddLabel(*panel, "Experience", {0, 170}, {1000, 80}, "", 44);
    dialog.statsText_Left = &AddLabel(*panel, "StatsLeft", {-260, 20}, {480, 160}, "", 36);
    dialog.statsText_Right = &AddLabel(*panel, "StatsRight", {260, 20}, {480, 160}, "", 36);
    dialog.statsText_ComboInfo = &AddLabel(*panel, "StatsCombo", {0, -100}, {1000, 60}, "", 36);
    engine::Text* label = nullptr;
    FramedButton(*panel, "ContinueButton", {0, -260}, label)
        .Bind(dialog, &fight::StoryModeEndPopup::ContinueButtonAction);
    Localize(*label).originalKey = "UI.Button.Continue";
}

void BuildPause(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<fight::PauseGamePopup>(root, panel);
    Localize(AddLabel(*panel, "Title", {0, 250}, {1000, 100}, "", 64)).originalKey = "Popup.Pause.Title";
    engine::Text* label = nullptr;
    dialog.closeButton = &FramedButton(*panel, "ResumeButton", {0, 80}, label);
    Localize(*label).originalKey = "UI.Button.Continue";
    FramedButton(*panel, "OptionsButton", {0, -60}, label)
        .Bind(dialog, &fight::PauseGamePopup::ShowOptionsPopup);
    Localize(*label).originalKey = "UI.Button.Options";
    FramedButton(*panel, "LeaveButton", {0, -200}, label)
        .Bind(dialog, &fight::PauseGamePopup::ReturnToMainMenu);
    Localize(*label).originalKey = "UI.Button.Leave";
}

}  // namespace

void RegisterFightDialogTemplates() {
    engine::TemplateRegistry::Register("VersusModeEndPopup", BuildVersusEnd);
    engine::TemplateRegistry::Register("StoryModeEndPopup", BuildStoryEnd);
    engine::TemplateRegistry::Register("PauseGamePopup", BuildPause);
    RegisterPopupTemplate("VersusModeEndPopup");
    RegisterPopupTemplate("StoryModeEndPopup");
    RegisterPopupTemplate("PauseGamePopup");
}

}  // namespace content
