/*
 * Builds the interface for choosing and treating a team: the member slot, health bar and team
 * panel, the heal, revive and no-items dialogs, the team pick screen and the scene holders for the
 * team's previews. RegisterTeamTemplates ties the first six to template names, while
 * BuildTeamPickScreen and BuildTeamPreviewHolders create their objects at once. The pieces find
 * each other by name: the pick screen instantiates the panel's template, and the panel is given
 * the names of the slot and bar templates. Registration therefore has to come before the pick
 * screen is built.
 */
#include "content/ui/TeamTemplates.h"

#include <string>

#include "content/ui/UiBuilders.h"
#include "content/ui/UiTemplates.h"
#include "interface/dialogs/HealPopup.h"
#include "interface/dialogs/NoItemsPopup.h"
#include "interface/dialogs/RevivePopup.h"
#include "interface/screens/TeamPickScreen.h"
#include "interface/widgets/CharacterButton.h"
#include "interface/widgets/TeamCharacterDisplay.h"
#include "interface/widgets/TeamCharacterHealthBar.h"
#include "interface/widgets/TeamPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Gradient.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"

namespace content {

namespace {

using interface::TeamCharacterDisplay;
using interface::TeamCharacterHealthBar;
using interface::TeamPanel;

// Slot and bar names are used both for registration and in BuildPanel, so the panel asks for
// exactly what was registered.
constexpr const char* SlotTemplate = "TeamCharacterDisplay";
constexpr const char* BarTemplate = "TeamCharacterHealthBar";
constexpr int StarCount = 5;
constexpr engine::Color SlotBackground{0.16f, 0.18f, 0.24f, 1};
constexpr engine::Color SelectedSlotBackground{0.95f, 0.72f, 0.2f, 1};
constexpr engine::Color SlotBorder{0.45f, 0.5f, 0.6f, 1};
constexpr engine::Color SelectedSlotBorder{1, 1, 1, 1};

// A 180 x 200 slot: frame images under the portrait, five stars along the bottom and the arrow
// that points at the selected member from the right, hidden until the slot is toggled.
void BuildSlot(engine::GameObject& root) {
    Place(root, {0, 0}, {180, 200});
    auto& slot = root.AddComponent<TeamCharacterDisplay>();
    slot.backgroundImage = &AddImage(root, "Background", {0, 0}, {180, 200}, "UI/TileBackground");
    slot.linesImage = &AddImage(root, "Lines", {0, 0}, {180, 200}, "UI/TileLines");
    slot.characterImage = &AddImage(root, "Portrait", {0, 15}, {160, 160}, nullptr);
    // The portrait has no sprite yet, so it is made fully transparent and an empty slot shows no
    // picture. Code that sets a sprite must raise the alpha too, or the hero stays invisible.
    slot.characterImage->SetColor({1, 1, 1, 0});
    slot.borderImage = &AddImage(root, "Border", {0, 0}, {180, 200}, "UI/TileBorder");
    engine::GameObject& stars = root.AddChild("Stars");
    // Place returns the object's RectTransform, which is what the slot keeps as the holder of its
    // stars.
    slot.starHolder = &Place(stars, {0, -80}, {170, 30});
    for (int i = 0; i < StarCount; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        // Stars are 32 apart and 28 wide, at x -64, -32, 0, 32 and 64. The row spans -78 to 78 and
        // fits the 170 wide holder; a sixth star would not. All start as unobtained.
        AddImage(stars, name.c_str(), {-64.0f + 32.0f * static_cast<float>(i), 0}, {28, 28},
                 "UI/StarUnobtained");
    }
    slot.obtainedStar = engine::Sprite::Named("UI/StarObtained");
    slot.unobtainedStar = engine::Sprite::Named("UI/StarUnobtained");
    engine::Image& arrow = AddImage(root, "Arrow", {0, 0}, {60, 60}, "UI/SelectionArrow");
    engine::RectTransform& arrowRect = *arrow.GetComponent<engine::RectTransform>();
    // Anchored on the slot's right edge: the swing moves it from there outwards.
    arrowRect.SetAnchorMin({1, 0.5f});
    // With both anchors on the same point the arrow keeps its 60 x 60 size instead of stretching
    // with the slot.
    arrowRect.SetAnchorMax({1, 0.5f});
    slot.arrowRect = &arrowRect;
    // Both colour lists hold the normal colour first and the selected one second; keep that order
    // the same in the two.
    slot.backgroundColors = {SlotBackground, SelectedSlotBackground};
    slot.borderColors = {SlotBorder, SelectedSlotBorder};
    // Called after the images, arrow and colours are assigned, so the starting state is applied to
    // a complete slot.
    slot.SetToggled(false);
    root.AddComponent<engine::Button>().Bind(slot, &TeamCharacterDisplay::CallEvent);
}

// A 320 x 64 bar: the overlay behind, the fill from the left, the state label over both. The fill
// goes from red through amber to green as the member heals.
void BuildBar(engine::GameObject& root) {
    Place(root, {0, 0}, {320, 64});
    auto& bar = root.AddComponent<TeamCharacterHealthBar>();
    engine::Image& overlay = AddImage(root, "Overlay", {0, 0}, {320, 64}, "UI/HealthBarTrack");
    bar.overlay = &overlay;
    // The fill is a child of the overlay and stretched over it, so it follows the track's size
    // without numbers of its own.
    engine::GameObject& fill = overlay.gameObject().AddChild("Fill");
    Stretch(fill);
    engine::Image& fillImage = fill.AddComponent<engine::Image>();
    fillImage.SetSprite(engine::Sprite::Named("UI/HealthBarFill"));
    bar.fill = &fillImage;
    bar.text = &AddLabel(root, "Label", {0, 0}, {300, 56}, "", 30);
    // Colour keys come first, then alpha keys, each with its position from 0 (empty) to 1 (full).
    // A quarter of the way, between red and amber, the blend is about 0.9, 0.45, 0.15. Both alpha
    // keys are 1, so the bar stays opaque throughout.
    bar.fillColorOverRange.SetKeys(
        {{{0.85f, 0.2f, 0.15f, 1}, 0}, {{0.95f, 0.7f, 0.15f, 1}, 0.5f}, {{0.3f, 0.8f, 0.3f, 1}, 1}},
        {{1, 0}, {1, 1}});
    bar.overlayColorOverRange.SetKeys({{{0.45f, 0.1f, 0.1f, 1}, 0}, {{0.15f, 0.2f, 0.15f, 1}, 1}},
                                      {{1, 0}, {1, 1}});
    // Text keys for the three states, not words to display. The label gets no fixed key when it is
    // made, because its text changes with the state.
    bar.fullText = "UI.HealthBar.Full";
    bar.curableText = "UI.HealthBar.Curable";
    bar.emptyText = "UI.HealthBar.Empty";
    root.AddComponent<engine::Button>().Bind(bar, &TeamCharacterHealthBar::PressAction);
}

// A column of the slots (and their bars), its controls made by CreateControls.
void BuildPanel(engine::GameObject& root) {
    Place(root, {0, 0}, {420, 800});
    root.AddComponent<engine::VerticalLayoutGroup>().SetSpacing(12);
    auto& panel = root.AddComponent<TeamPanel>();
    // Only names are stored; no slot or bar exists yet. Both templates must be registered by the
    // time the panel makes its controls.
    panel.teamCharacterDisplayTemplate = SlotTemplate;
    panel.teamCharacterHealthBarTemplate = BarTemplate;
}

// The cross in the panel's corner that closes a dialog without accepting it.
engine::Button& AddCloseCross(engine::GameObject& panel) {
    // The button is returned without an action bound; the callers store it in the dialog's
    // closeButton field.
    engine::GameObject& object = panel.AddChild("CloseButton");
    Place(object, {500, 300}, {90, 90});
    object.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/CloseCross"));
    return object.AddComponent<engine::Button>();
}

// The heal and revive questions: a title, the member's hero as a picture, what the capsule does,
// the accept button and the close cross.
template <class Dialog>
void BuildCapsuleQuestion(engine::GameObject& root, const char* titleKey, const char* captionKey,
                          const char* acceptKey) {
    // Works for any Dialog type with characterImage, acceptButton and closeButton fields that
    // accept these pointers. DialogRoot sets panel, which the lines after it use unchecked.
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<Dialog>(root, panel);
    LocalizeLabel(AddLabel(*panel, "Title", {0, 260}, {1000, 100}, "", 60), titleKey);
    engine::GameObject* picture =
        engine::Engine::Current().Instantiate(interface::CharacterButton::PictureTemplateName, panel);
    // Without a picture the dialog is still built with its texts and buttons, and characterImage
    // is left as it was.
    if (picture) {
        picture->SetName("CharacterImage");
        picture->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 70});
        dialog.characterImage = picture->GetComponent<interface::CharacterButton>();
    }
    LocalizeLabel(AddLabel(*panel, "Caption", {0, -120}, {1000, 120}, "", 38), captionKey);
    dialog.acceptButton = &AddLocalizedButton(*panel, "AcceptButton", {0, -250}, acceptKey);
    dialog.closeButton = &AddCloseCross(*panel);
}

void BuildNoItems(engine::GameObject& root) {
    using interface::NoItemsPopup;
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<NoItemsPopup>(root, panel);
    LocalizeLabel(AddLabel(*panel, "Title", {0, 260}, {1000, 100}, "", 60), "Popup.NoItems.Title");
    AddImage(*panel, "VideoIcon", {0, 110}, {140, 140}, "UI/VideoIcon");
    // Left empty and without a key: the dialog gets the label itself, so the wording can depend on
    // what has run out.
    dialog.caption = &AddLabel(*panel, "Caption", {0, -40}, {1000, 160}, "", 40);
    AddLocalizedButton(*panel, "VideoButton", {0, -240}, "Popup.NoItems.Video")
        .Bind(dialog, &NoItemsPopup::GoToShopButtonAction);
    dialog.closeButton = &AddCloseCross(*panel);
}

}  // namespace

interface::TeamPickScreen& BuildTeamPickScreen(engine::GameObject& canvas) {
    using interface::TeamPickScreen;
    // The component is created first, since the buttons below bind to it and the holders are
    // stored in it. Its object belongs to the canvas, and the caller only gets a reference.
    auto& screen = AddScreen<TeamPickScreen>(canvas, "TeamPickScreen");
    engine::GameObject& root = screen.gameObject();
    LocalizeLabel(AddLabel(root, "Title", {0, 380}, {1200, 90}, "", 64), "MainMenu.Label.PickATeam");
    screen.characterSelectionButtonTemplate = interface::CharacterButton::TemplateName;
    engine::GameObject& tiles = root.AddChild("Tiles");
    Place(tiles, {-240, -20}, {1100, 640});
    auto& layout = tiles.AddComponent<engine::GridLayoutGroup>();
    // Six columns of 160 with five gaps of 12 take 1020 of the 1100 available. Three rows take 564
    // of 640, so 18 tiles fit and a fourth row would run past the holder.
    layout.SetCellSize({160, 180});
    layout.SetSpacing({12, 12});
    layout.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(6);
    screen.characterSelectionButtonHolder = &tiles;
    // The panel is made before the screen wakes, so the screen's creation step finds it ready to
    // make its slots.
    engine::GameObject* panel = engine::Engine::Current().Instantiate(TeamPanel::TemplateName, &root);
    // If there is no panel, teamPanel is left unset here and the screen still gets its two
    // buttons.
    if (panel) {
        panel->SetName("Team");
        panel->GetComponent<engine::RectTransform>()->SetAnchoredPosition({720, 60});
        screen.teamPanel = panel->GetComponent<TeamPanel>();
    }
    AddLocalizedButton(root, "BackButton", {-720, -420}, "UI.Button.Back")
        .Bind(screen, &TeamPickScreen::BackButtonAction);
    AddLocalizedButton(root, "ContinueButton", {720, -420}, "UI.Button.Continue")
        .Bind(screen, &TeamPickScreen::ContinueButtonAction);
    return screen;
}

void BuildTeamPreviewHolders() {
    // A plain scene object, not part of a canvas. It is marked with the tag that TeamPickScreen
    // declares, and each call creates another such object.
    engine::GameObject& holders = engine::Engine::Current().CreateGameObject("TeamPreviews");
    holders.SetTag(interface::TeamPickScreen::HoldersTag);
    // Three holders in a row, 1.6 units apart and centred on the parent: x -1.6, 0 and 1.6.
    for (int i = 0; i < 3; ++i)
        holders.AddChild("Holder" + std::to_string(i + 1))
            .transform()
            .SetLocalPosition({-1.6f + 1.6f * static_cast<float>(i), 0, 0});
}

void RegisterTeamTemplates() {
    engine::TemplateRegistry::Register(SlotTemplate, BuildSlot);
    engine::TemplateRegistry::Register(BarTemplate, BuildBar);
    engine::TemplateRegistry::Register(TeamPanel::TemplateName, BuildPanel);
    // A registered builder receives only the root, so the lambda supplies the dialog type and text
    // keys that the shared function needs.
    engine::TemplateRegistry::Register("HealPopup", [](engine::GameObject& root) {
        BuildCapsuleQuestion<interface::HealPopup>(root, "Popup.Heal.Title", "Popup.Heal.Caption",
                                                   "Popup.Heal.Accept");
    });
    engine::TemplateRegistry::Register("RevivePopup", [](engine::GameObject& root) {
        BuildCapsuleQuestion<interface::RevivePopup>(root, "Popup.Revive.Title", "Popup.Revive.Caption",
                                                     "Popup.Revive.Accept");
    });
    engine::TemplateRegistry::Register("NoItemsPopup", BuildNoItems);
    // Only the dialogs go on the factory's list; slot, bar and panel are parts of other layouts.
    // The names must equal those registered above.
    for (const char* name : {"HealPopup", "RevivePopup", "NoItemsPopup"}) RegisterPopupTemplate(name);
}

}  // namespace content
