/*
 * Builds the menu's dialogs in code and registers each under its popup name. A builder gets an
 * empty root object, puts the dialog component and its panel on it, adds labels, images and
 * buttons, and stores in the dialog's fields the controls that the dialog works with later. Some
 * buttons are bound to a dialog method right here; others are only handed over as the accept or
 * close button. Visible wording is mostly set by key, so it follows the language. Registration
 * also connects two dialogs to the fight code through callbacks.
 */
#include "content/ui/MenuDialogTemplates.h"

#include <string>
#include <utility>

#include "content/ui/UiBuilders.h"
#include "content/ui/UiTemplates.h"
#include "core/fight/FightManager.h"
#include "core/services/LocalizedText.h"
#include "fight/hud/PauseGamePopup.h"
#include "interface/dialogs/InsufficientEnergyPopup.h"
#include "interface/dialogs/LevelUpPopup.h"
#include "interface/dialogs/RateMePopup.h"
#include "interface/dialogs/SettingsPopup.h"
#include "interface/dialogs/TrainingOccupiedPopup.h"
#include "interface/dialogs/TrainingSkipPopup.h"
#include "interface/widgets/CharacterButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace content {
namespace {

// A label that follows the current language.
core::LocalizedText& Keyed(engine::Text& label, const char* key) {
    // The label is created with empty text by the callers; the added component fills it in from
    // the key, so no wording is fixed here.
    auto& text = label.gameObject().AddComponent<core::LocalizedText>();
    text.originalKey = key;
    return text;
}

void AddTitle(engine::GameObject& panel, const char* key) {
    Keyed(AddLabel(panel, "Title", {0, 260}, {1000, 100}, "", 60), key);
}

// The default position suits a dialog with text only. Dialogs that show a picture in the upper
// half pass a lower one, such as -20 or -70.
void AddCaption(engine::GameObject& panel, const char* key, engine::Vector2 position = {0, 130}) {
    Keyed(AddLabel(panel, "Caption", position, {1000, 140}, "", 38), key);
}

engine::Button& AddKeyedButton(engine::GameObject& panel, const char* name, engine::Vector2 position,
                               const char* key) {
    // AddButton hands its label back through this pointer, so the key can be put on it without
    // searching for the child.
    engine::Text* label = nullptr;
    engine::Button& button = AddButton(panel, name, position, "", &label);
    Keyed(*label, key);
    return button;
}

// The cross in the panel's corner that closes a dialog without accepting it.
engine::Button& AddCloseCross(engine::GameObject& panel) {
    engine::GameObject& object = panel.AddChild("CloseButton");
    // Upper right of a panel whose coordinates start at its centre, with y growing upwards.
    Place(object, {500, 300}, {90, 90});
    object.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/CloseCross"));
    return object.AddComponent<engine::Button>();
}

void BuildTrainingSkip(engine::GameObject& root) {
    // DialogRoot sets this pointer, so it must run before anything is added to the panel. The
    // other builders follow the same order.
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<interface::TrainingSkipPopup>(root, panel);
    AddTitle(*panel, "Popup.TrainingSkip.Title");
    AddCaption(*panel, "Popup.TrainingSkip.Caption");
    engine::Button& full = AddKeyedButton(*panel, "SkipFullButton", {-220, -120}, "Popup.TrainingSkip.Full");
    full.Bind(dialog, &interface::TrainingSkipPopup::SkipFullRequestAction);
    // The button is bound and also stored: the binding handles the press, while the field lets the
    // dialog reach the button itself.
    dialog.skipFullButton = &full;
    engine::GameObject& price = panel->AddChild("Price");
    Place(price, {-220, -220}, {320, 70});
    AddImage(price, "GemIcon", {-60, 0}, {60, 60}, "UI/GemIcon");
    // The price is read from the dialog's own cost field, so a new default cost shows up here
    // without a second edit. It is a plain number and needs no key.
    AddLabel(price, "Amount", {40, 0}, {160, 60}, std::to_string(dialog.trainingSkipCost).c_str(), 40);
    AddKeyedButton(*panel, "SkipPartialButton", {220, -120}, "Popup.TrainingSkip.Video")
        .Bind(dialog, &interface::TrainingSkipPopup::SkipPartialButtonAction);
    engine::GameObject& video = panel->AddChild("VideoGain");
    Place(video, {220, -220}, {320, 70});
    AddImage(video, "VideoIcon", {-60, 0}, {60, 60}, "UI/VideoIcon");
    Keyed(AddLabel(video, "Amount", {40, 0}, {200, 60}, "", 40), "Popup.TrainingSkip.VideoGain");
    dialog.closeButton = &AddCloseCross(*panel);
}

void BuildInsufficientEnergy(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<interface::InsufficientEnergyPopup>(root, panel);
    AddTitle(*panel, "Popup.InsufficientEnergy.Title");
    AddImage(*panel, "EnergyIcon", {0, 120}, {140, 140}, "UI/EnergyIcon");
    AddCaption(*panel, "Popup.InsufficientEnergy.Caption", {0, -20});
    AddKeyedButton(*panel, "VideoButton", {-220, -220}, "Popup.InsufficientEnergy.Video")
        .Bind(dialog, &interface::InsufficientEnergyPopup::VideoButtonAction);
    // No action is bound to the shop button here; as the accept button it is left to the dialog to
    // handle. The video button above has an action of its own and is not stored.
    dialog.acceptButton = &AddKeyedButton(*panel, "ShopButton", {220, -220}, "UI.Button.Shop");
    dialog.closeButton = &AddCloseCross(*panel);
}

void BuildTrainingOccupied(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<interface::TrainingOccupiedPopup>(root, panel);
    AddTitle(*panel, "Popup.TrainingOccupied.Title");
    dialog.characterImage = &AddImage(*panel, "CharacterImage", {0, 100}, {200, 200}, "UI/TrainingHero");
    AddCaption(*panel, "Popup.TrainingOccupied.Caption", {0, -70});
    // There is nothing to choose in this dialog, so it gets a single button and no cross in the
    // corner.
    dialog.acceptButton = &AddKeyedButton(*panel, "OkButton", {0, -240}, "UI.Button.OK");
}

void BuildRateMe(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<interface::RateMePopup>(root, panel);
    AddTitle(*panel, "Popup.RateMe.Title");
    AddCaption(*panel, "Popup.RateMe.Caption");
    dialog.enabledStarGraphic = engine::Sprite::Named("UI/RateStarOn");
    dialog.disabledStarGraphic = engine::Sprite::Named("UI/RateStarOff");
    engine::GameObject& stars = panel->AddChild("Stars");
    Place(stars, {0, -20}, {800, 140});
    // The dialog is given the parent of the stars rather than five separate fields. The children
    // are added from Star1 to Star5, so their order matches the rating they stand for.
    dialog.starHolder = &stars.transform();
    // Counts from 1 because the number is also the rating passed on: a press on the third star
    // calls SetActiveStarCount(3). The x position is -320 + 160 * (count - 1), so star 1 sits at
    // -320, star 3 at 0 and star 5 at 320, which centres the row.
    for (int count = 1; count <= 5; ++count) {
        const std::string name = "Star" + std::to_string(count);
        engine::Image& star =
            AddImage(stars, name.c_str(), {-320.0f + 160.0f * static_cast<float>(count - 1), 0}, {130, 130},
                     "UI/RateStarOn");
        star.gameObject().AddComponent<engine::Button>().Bind(
            dialog, &interface::RateMePopup::SetActiveStarCount, count);
    }
    // Putting the rating off counts as closing, so this button takes the place of the corner
    // cross.
    dialog.closeButton = &AddKeyedButton(*panel, "LaterButton", {-220, -230}, "UI.Button.Later");
    dialog.acceptButton = &AddKeyedButton(*panel, "RateButton", {220, -230}, "UI.Button.Rate");
}

void BuildSettings(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<interface::SettingsPopup>(root, panel);
    AddTitle(*panel, "Popup.Settings.Title");
    engine::Text* label = nullptr;
    engine::Toggle& music = AddToggle(*panel, "MusicToggle", {-250, 120}, &label);
    Keyed(*label, "Popup.Settings.Music");
    // The toggle hands over its new state, which the handler passes on to the dialog. The handler
    // holds a Ref and looks the dialog up on each change, so a change that comes after the dialog
    // is gone does nothing.
    music.onValueChanged += [ref = engine::Ref<interface::SettingsPopup>(&dialog)](bool on) {
        if (interface::SettingsPopup* live = ref.Get()) live->MusicSwitch(on);
    };
    dialog.musicToggle = &music;
    // The label pointer is used again: this call points it at the second toggle's label, so the
    // music label had to get its key before this line.
    engine::Toggle& sound = AddToggle(*panel, "SoundToggle", {250, 120}, &label);
    Keyed(*label, "Popup.Settings.Sound");
    sound.onValueChanged += [ref = engine::Ref<interface::SettingsPopup>(&dialog)](bool on) {
        if (interface::SettingsPopup* live = ref.Get()) live->SoundSwitch(on);
    };
    dialog.soundToggle = &sound;

    engine::Button& language =
        AddKeyedButton(*panel, "LanguageButton", {-250, -40}, "Popup.Settings.Language");
    language.Bind(dialog, &interface::SettingsPopup::SwitchLanguage);
    // The English flag is only the starting picture. Both flags are stored below so that the
    // dialog can swap the icon when the language changes.
    dialog.languageIcon = &AddImage(language.gameObject(), "Icon", {-190, 0}, {80, 80}, "UI/FlagEn");
    dialog.enIcon = engine::Sprite::Named("UI/FlagEn");
    dialog.esIcon = engine::Sprite::Named("UI/FlagEs");

    // The button starts with the text for "not connected", using the dialog's own key so that both
    // sides agree on it.
    engine::Button& connect =
        AddKeyedButton(*panel, "ConnectButton", {250, -40}, interface::SettingsPopup::NotConnectedKey);
    connect.Bind(dialog, &interface::SettingsPopup::Connect);
    dialog.buttonConnect = &connect;
    // The dialog keeps the localized text, not the plain label, so it can change the key when the
    // connection changes. This relies on AddButton naming its label child "Label" and on
    // AddKeyedButton having already added the component.
    dialog.buttonConnectText = connect.gameObject().Find("Label")->GetComponent<core::LocalizedText>();

    dialog.acceptButton = &AddKeyedButton(*panel, "OkButton", {0, -230}, "UI.Button.OK");
    // The developers' way in: an unmarked spot in the panel's corner.
    engine::GameObject& cheats = panel->AddChild("CheatsEntry");
    Place(cheats, {-500, -300}, {100, 100});
    cheats.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
    cheats.AddComponent<engine::Button>().Bind(dialog, &interface::SettingsPopup::SearchAndOpenCheatsPanel);
}

// The hero tile as a picture: portrait, frame, lines, border and a row of five stars.
interface::CharacterButton& AddHeroPicture(engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& object = parent.AddChild("CharacterButton");
    Place(object, position, {260, 260});
    auto& button = object.AddComponent<interface::CharacterButton>();
    button.backgroundImage = &AddImage(object, "Background", {0, 0}, {260, 260}, "UI/HeroTileBackground");
    // No sprite yet: the portrait depends on the hero, who is not known when the template is
    // built.
    button.characterImage = &AddImage(object, "Character", {0, 10}, {230, 230}, nullptr);
    button.linesImage = &AddImage(object, "Lines", {0, 0}, {260, 260}, "UI/HeroTileLines");
    button.borderImage = &AddImage(object, "Border", {0, 0}, {260, 260}, "UI/HeroTileBorder");
    // The first colour of each pair is for the plain tile, the second for the toggled one; the
    // order matters because the tile picks them by index.
    button.backgroundColors = {engine::Color{0.2f, 0.2f, 0.25f, 1}, engine::Color{0.95f, 0.75f, 0.2f, 1}};
    button.borderColors = {engine::Color{0.8f, 0.8f, 0.85f, 1}, engine::Color{1, 0.9f, 0.4f, 1}};
    button.obtainedStar = engine::Sprite::Named("UI/StarObtained");
    button.unobtainedStar = engine::Sprite::Named("UI/StarUnobtained");
    engine::GameObject& stars = object.AddChild("Stars");
    Place(stars, {0, -110}, {240, 44});
    // Names run from Star1 to Star5 while i runs from 0 to 4. The x position is -96 + 48 * i, so
    // the row goes from -96 through 0 to 96 and is centred under the portrait. Each star starts
    // unlit until a level is set.
    for (int i = 0; i < 5; ++i)
        AddImage(stars, ("Star" + std::to_string(i + 1)).c_str(), {-96.0f + 48.0f * static_cast<float>(i), 0},
                 {40, 40}, "UI/StarUnobtained");
    button.starHolder = &stars.transform();
    // The tile class normally reacts to touches; switched off here, it only serves as a picture
    // inside the dialog.
    button.SetResponsive(false);
    return button;
}

void BuildLevelUp(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<interface::LevelUpPopup>(root, panel);
    AddTitle(*panel, "Popup.LevelUp.Header");
    dialog.characterButton = &AddHeroPicture(*panel, {0, 60});
    // This label gets neither text nor key, unlike the title, because its words depend on the
    // level reached and are left to the dialog.
    dialog.levelText = &AddLabel(*panel, "LevelText", {0, -140}, {1000, 90}, "", 44);
    dialog.acceptButton = &AddKeyedButton(*panel, "OkButton", {0, -260}, "UI.Button.OK");
}

}  // namespace

void RegisterMenuDialogTemplates() {
    // The names are what the popups are looked up by, so a renamed entry must be changed wherever
    // that popup is asked for. The builders are plain functions without state of their own, so one
    // can run again for each new copy of its dialog.
    const std::pair<const char*, void (*)(engine::GameObject&)> templates[] = {
        {"TrainingSkipPopup", BuildTrainingSkip},
        {"InsufficientEnergyPopup", BuildInsufficientEnergy},
        {"TrainingOccupiedPopup", BuildTrainingOccupied},
        {"RateMePopup", BuildRateMe},
        {"SettingsPopup", BuildSettings},
        {"LevelUpPopup", BuildLevelUp},
    };
    for (const auto& [name, build] : templates) {
        engine::TemplateRegistry::Register(name, build);
        RegisterPopupTemplate(name);
    }
    // The fight manager and the pause popup are given callbacks, so neither has to know the dialog
    // classes. The lambdas capture nothing and can be kept for any length of time. This function
    // has to run before a refused fight or the pause menu's options can open these dialogs.
    core::FightManager::SetInsufficientEnergyDialog(
        [] { interface::InsufficientEnergyPopup::ShowForRefusedFight(); });
    fight::PauseGamePopup::SetOptionsDialog([] { interface::SettingsPopup::ShowSavingOnClose(); });
}

}  // namespace content
