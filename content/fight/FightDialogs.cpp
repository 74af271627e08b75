/*
 * Builds the four dialogs that end or interrupt a fight and registers each under its name. Every
 * builder follows the same path: DialogRoot puts the dialog component on the root and hands back
 * the panel, texts and buttons are added to that panel, and the ones the dialog must change later
 * are stored in its fields. Button captions start empty and get their text through a LocalizedText
 * component that holds a key. The builders run when a template is instantiated, not when it is
 * registered.
 */
#include "content/fight/FightDialogs.h"

#include <string>

#include "content/ui/UiBuilders.h"
#include "content/ui/UiTemplates.h"
#include "core/services/LocalizedText.h"
#include "fight/hud/CharacterPortrait.h"
#include "fight/hud/PauseGamePopup.h"
#include "fight/results/StoryModeEndPopup.h"
#include "fight/results/SurvivalModeEndPopup.h"
#include "fight/results/VersusModeEndPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Material.h"
#include "platform/engine/ui/Text.h"

namespace content {
namespace {

// The label follows the current language.
core::LocalizedText& Localize(engine::Text& label) {
    // The component is returned so that the caller can set originalKey in the same statement;
    // until then it has no key from here.
    return label.gameObject().AddComponent<core::LocalizedText>();
}

// The caption is left empty and the label comes back through the reference, because the caller
// must attach the translation to it.
engine::Button& FramedButton(engine::GameObject& parent, const char* name, engine::Vector2 position,
                             engine::Text*& label) {
    return AddButton(parent, name, position, "", &label);
}

// The title, experience and statistics texts of a versus or story end dialog.
template <class Dialog>
void AddResultTexts(Dialog& dialog, engine::GameObject& panel) {
    // Works for any dialog that has these five fields, without a common base class. The two
    // statistics columns are 480 wide and centred at -260 and 260, so they cover -500 to -20 and
    // 20 to 500, with a gap of 40 between them.
    dialog.titleText = &AddLabel(panel, "Title", {0, 270}, {1000, 100}, "", 64);
    dialog.experienceText = &AddLabel(panel, "Experience", {0, 170}, {1000, 80}, "", 44);
    dialog.statsText_Left = &AddLabel(panel, "StatsLeft", {-260, 20}, {480, 160}, "", 36);
    dialog.statsText_Right = &AddLabel(panel, "StatsRight", {260, 20}, {480, 160}, "", 36);
    dialog.statsText_ComboInfo = &AddLabel(panel, "StatsCombo", {0, -100}, {1000, 60}, "", 36);
}

void BuildVersusEnd(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<fight::VersusModeEndPopup>(root, panel);
    AddResultTexts(dialog, *panel);
    // One pointer serves all three buttons: every FramedButton call overwrites it. Localize must
    // therefore follow its own button directly, or the key would land on the next button's label.
    engine::Text* label = nullptr;
    engine::Button& retry = FramedButton(*panel, "RetryButton", {-360, -260}, label);
    retry.Bind(dialog, &fight::VersusModeEndPopup::RetryButtonAction);
    Localize(*label).originalKey = "UI.Button.Retry";
    // The dialog receives the button's whole object rather than the Button component, so it can
    // act on frame and label together.
    dialog.repeatButton = &retry.gameObject();
    engine::Button& heroes = FramedButton(*panel, "CharactersButton", {0, -260}, label);
    heroes.Bind(dialog, &fight::VersusModeEndPopup::CharacterButtonAction);
    Localize(*label).originalKey = "UI.Button.Heroes";
    dialog.charactersButton = &heroes.gameObject();
    FramedButton(*panel, "MainMenuButton", {360, -260}, label)
        .Bind(dialog, &fight::VersusModeEndPopup::MainMenuButtonAction);
    Localize(*label).originalKey = "UI.Button.ReturnToMain";
}

// The story dialog has a single way out, so its button is bound here and needs no field in the
// dialog.
void BuildStoryEnd(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<fight::StoryModeEndPopup>(root, panel);
    AddResultTexts(dialog, *panel);
    engine::Text* label = nullptr;
    FramedButton(*panel, "ContinueButton", {0, -260}, label)
        .Bind(dialog, &fight::StoryModeEndPopup::ContinueButtonAction);
    Localize(*label).originalKey = "UI.Button.Continue";
}

// A team member's portrait in the survival dialog, with its health bar and cross.
engine::Ref<fight::CharacterPortrait> TeamPortrait(engine::GameObject& parent, int index) {
    // Names count from one while the index counts from zero: index 0 becomes "Portrait1" at x
    // -260, index 1 stands at 0, and index 2 becomes "Portrait3" at 260.
    engine::GameObject& object = parent.AddChild("Portrait" + std::to_string(index + 1));
    Place(object, {-260.0f + 260.0f * static_cast<float>(index), 0}, {200, 200});
    auto& portrait = object.AddComponent<fight::CharacterPortrait>();
    // Makes one centred square picture under the portrait. A null sprite name leaves the image
    // empty, as the hero's own picture needs, since the hero is not known while the template is
    // built.
    const auto picture = [&object](const char* name, const char* sprite, float size) -> engine::Image& {
        engine::GameObject& child = object.AddChild(name);
        Place(child, {0, 0}, {size, size});
        auto& image = child.AddComponent<engine::Image>();
        if (sprite != nullptr) image.SetSprite(engine::Sprite::Named(sprite));
        return image;
    };
    engine::Image& background = picture("Background", "UI/PortraitFrame", 200);
    background.SetMaterial(engine::Material("UI/PortraitSaturation", "UI/Saturation"));
    engine::Image& character = picture("Character", nullptr, 180);
    character.SetMaterial(engine::Material("UI/PortraitSaturation", "UI/Saturation"));
    portrait.backgroundImage = &background;
    portrait.characterImage = &character;
    engine::GameObject& bar = object.AddChild("HealthBar");
    // The portrait's lower edge is at -100 and the bar, 24 high and centred at -125, has its top
    // at -113, so 13 units stay free between them.
    Place(bar, {0, -125}, {200, 24});
    bar.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/HealthBarFrame"));
    engine::GameObject& fill = bar.AddChild("Fill");
    // This field takes the rectangle that Stretch returns, not the fill's Image, so the bar is
    // controlled through its geometry.
    portrait.healthBarFill = &Stretch(fill);
    fill.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/HealthBarFill"));
    portrait.healthBar = &bar;
    portrait.crossOutImage = &picture("CrossOut", "UI/CrossOut", 200);
    return &portrait;
}

// The layout holds the parts for both outcomes at once, and the dialog gets pointers to the two
// groups to choose between them.
void BuildSurvivalEnd(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<fight::SurvivalModeEndPopup>(root, panel);
    dialog.titleText = &AddLabel(*panel, "Title", {0, 280}, {1000, 90}, "", 64);
    dialog.subtitleText = &AddLabel(*panel, "Subtitle", {0, 200}, {1000, 80}, "", 36);
    engine::GameObject& team = panel->AddChild("WinGroup");
    Place(team, {0, 40}, {1000, 240});
    dialog.winGroup = &team.AddComponent<engine::CanvasGroup>();
    // The portraits are appended in order, so position i in the list is the object named with i +
    // 1, counted from the left.
    for (int i = 0; i < 3; ++i) dialog.characterPortraits.push_back(TeamPortrait(team, i));
    // This group covers the same rectangle as the winning team. The picture in its middle would
    // overlap the second portrait if both groups were visible together.
    engine::GameObject& defeat = panel->AddChild("DefeatGroup");
    Place(defeat, {0, 40}, {1000, 240});
    dialog.defeatGroup = &defeat.AddComponent<engine::CanvasGroup>();
    engine::GameObject& picture = defeat.AddChild("Picture");
    Place(picture, {0, 0}, {240, 240});
    picture.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/SurvivalGameOver"));
    dialog.statsText_Left = &AddLabel(*panel, "StatsLeft", {-260, -140}, {480, 120}, "", 32);
    dialog.statsText_Right = &AddLabel(*panel, "StatsRight", {260, -140}, {480, 120}, "", 32);
    dialog.statsText_ComboInfo = &AddLabel(*panel, "StatsCombo", {0, -210}, {1000, 50}, "", 32);
    engine::Text* label = nullptr;
    FramedButton(*panel, "RetreatButton", {-220, -290}, label)
        .Bind(dialog, &fight::SurvivalModeEndPopup::RetreatButtonAction);
    Localize(*label).originalKey = "UI.Button.Retreat";
    engine::Button& next = FramedButton(*panel, "ContinueButton", {220, -290}, label);
    next.Bind(dialog, &fight::SurvivalModeEndPopup::ContinueButtonAction);
    Localize(*label).originalKey = "UI.Button.Continue";
    // Only the continue button's object is stored. The retreat button needs no field, because it
    // is bound here and not touched again.
    dialog.continueButton = &next.gameObject();
    dialog.refusalText = &AddLabel(*panel, "Refusal", {0, -360}, {1000, 50}, "", 32);
    // The refusal line starts switched off, so an opened dialog does not show an empty line; its
    // object has to be activated along with setting a text.
    dialog.refusalText->gameObject().SetActive(false);
}

void BuildPause(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<fight::PauseGamePopup>(root, panel);
    Localize(AddLabel(*panel, "Title", {0, 250}, {1000, 100}, "", 64)).originalKey = "Popup.Pause.Title";
    engine::Text* label = nullptr;
    // The resume button has no binding here. It is handed over as closeButton, so closing, and
    // with it resuming, is left to the dialog.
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

// Each name goes in twice, once with its builder and once in the popup list. The two spellings
// must match exactly, or the listed popup would have no template behind it.
void RegisterFightDialogTemplates() {
    engine::TemplateRegistry::Register("VersusModeEndPopup", BuildVersusEnd);
    engine::TemplateRegistry::Register("StoryModeEndPopup", BuildStoryEnd);
    engine::TemplateRegistry::Register("SurvivalModeEndPopup", BuildSurvivalEnd);
    engine::TemplateRegistry::Register("PauseGamePopup", BuildPause);
    RegisterPopupTemplate("VersusModeEndPopup");
    RegisterPopupTemplate("StoryModeEndPopup");
    RegisterPopupTemplate("SurvivalModeEndPopup");
    RegisterPopupTemplate("PauseGamePopup");
}

}  // namespace content
