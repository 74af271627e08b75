#include "content/ui/WidgetTemplates.h"

#include <string>

#include "content/ui/UiBuilders.h"
#include "core/services/AudioManager.h"
#include "interface/widgets/CharacterButton.h"
#include "interface/widgets/MainMenuBackButton.h"
#include "interface/widgets/UpperBarDecoration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/EventTrigger.h"

namespace content {

namespace {

using interface::CharacterButton;
using interface::UpperBarDecoration;

constexpr int StarCount = 5;
constexpr engine::Color TileBackground{0.16f, 0.18f, 0.24f, 1};
constexpr engine::Color PickedTileBackground{0.95f, 0.72f, 0.2f, 1};
constexpr engine::Color TileBorder{0.45f, 0.5f, 0.6f, 1};
constexpr engine::Color PickedTileBorder{1, 1, 1, 1};

// A 200 x 260 tile: frame images under the portrait, five stars along the bottom.
CharacterButton& BuildTile(engine::GameObject& root) {
    Place(root, {0, 0}, {200, 260});
    auto& tile = root.AddComponent<CharacterButton>();
    tile.backgroundImage = &AddImage(root, "Background", {0, 0}, {200, 260}, "UI/TileBackground");
    tile.linesImage = &AddImage(root, "Lines", {0, 0}, {200, 260}, "UI/TileLines");
    tile.characterImage = &AddImage(root, "Portrait", {0, 20}, {180, 200}, nullptr);
    tile.borderImage = &AddImage(root, "Border", {0, 0}, {200, 260}, "UI/TileBorder");
    engine::GameObject& stars = root.AddChild("Stars");
    tile.starHolder = &Place(stars, {0, -105}, {190, 36});
    for (int i = 0; i < StarCount; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        AddImage(stars, name.c_str(), {-76.0f + 38.0f * static_cast<float>(i), 0}, {34, 34},
                 "UI/StarUnobtained");
    }
    tile.obtainedStar = engine::Sprite::Named("UI/StarObtained");
    tile.unobtainedStar = engine::Sprite::Named("UI/StarUnobtained");
    tile.backgroundColors = {TileBackground, PickedTileBackground};
    tile.borderColors = {TileBorder, PickedTileBorder};
    tile.SetToggled(false);
    return tile;
}

void BuildCharacterButton(engine::GameObject& root) {
    CharacterButton& tile = BuildTile(root);
    // The tile's pointer-up is bound to CallEvent.
    root.AddComponent<engine::EventTrigger>().onPointerUp += [ref = engine::Ref(&tile)] {
        if (CharacterButton* live = ref.Get()) live->CallEvent();
    };
}

// The same tile as a plain picture of a hero: nothing is bound to its pointer-up and it is not
// responsive, so a press on it never reaches the screens that list heroes.
void BuildCharacterPicture(engine::GameObject& root) {
    BuildTile(root).SetResponsive(false);
}

// One resource element of the top bar: an icon and a count, pressed as a whole.
engine::Text& AddResource(engine::GameObject& bar, UpperBarDecoration& decoration, const char* name, float x,
                          const char* icon, int index) {
    engine::GameObject& element = bar.AddChild(name);
    Place(element, {x, 0}, {300, 90});
    element.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/BarElementFrame"));
    element.AddComponent<engine::Button>().Bind(decoration, &UpperBarDecoration::BarElementButtonAction,
                                                index);
    AddImage(element, "Icon", {-105, 0}, {70, 70}, icon);
    return AddLabel(element, "Amount", {35, 0}, {200, 80}, "", 44);
}

// The bar across the top of a 1920 x 1080 canvas: energy, gems, heal and revive capsules (the
// elements 0 to 3), then the shop and settings buttons.
void BuildUpperBar(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 110});
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<engine::Animator>().SetBool("Shown", true);
    auto& bar = root.AddComponent<UpperBarDecoration>();

    engine::GameObject& energy = root.AddChild("Energy");
    Place(energy, {-640, 0}, {480, 90});
    energy.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/BarElementFrame"));
    energy.AddComponent<engine::Button>().Bind(bar, &UpperBarDecoration::BarElementButtonAction, 0);
    AddImage(energy, "Icon", {-195, 0}, {70, 70}, "UI/EnergyIcon");
    engine::GameObject& track = energy.AddChild("Bar");
    Place(track, {-20, 0}, {240, 40});
    track.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/EnergyBarTrack"));
    engine::GameObject& fill = track.AddChild("Fill");
    engine::RectTransform& fillRect = Stretch(fill);
    fill.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/EnergyBarFill"));
    bar.energyBarFill = &fillRect;
    bar.energyBarText = &AddLabel(track, "Count", {0, 0}, {240, 40}, "", 32);
    bar.energyBarTime = &AddLabel(energy, "Time", {175, 0}, {110, 60}, "", 32);

    bar.gemDisplayText = &AddResource(root, bar, "Gems", -250, "UI/GemIcon", 1);
    bar.healAmountText = &AddResource(root, bar, "Heals", 70, "UI/HealCapsuleIcon", 2);
    bar.reviveAmountText = &AddResource(root, bar, "Revives", 390, "UI/ReviveCapsuleIcon", 3);

    engine::GameObject& shop = root.AddChild("ShopButton");
    Place(shop, {680, 0}, {140, 90});
    shop.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/ShopButton"));
    shop.AddComponent<engine::Button>().Bind(bar, &UpperBarDecoration::ShopButtonAction);
    engine::GameObject& settings = root.AddChild("SettingsButton");
    Place(settings, {860, 0}, {90, 90});
    settings.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/SettingsButton"));
    settings.AddComponent<engine::Button>().Bind(bar, &UpperBarDecoration::SettingsButtonAction);
}

// The back button in the top-left corner, hidden until the navigator shows a screen it serves.
// What its press does is bound by the scene that holds it.
void BuildBackButton(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetAnchoredPosition({90, -170});
    rect.SetSizeDelta({140, 110});
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<engine::Animator>().SetBool("Shown", false);
    root.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/BackButton"));
    root.AddComponent<engine::Button>();
    root.AddComponent<interface::MainMenuBackButton>();
}

}  // namespace

void RegisterWidgetTemplates() {
    engine::TemplateRegistry::Register(CharacterButton::TemplateName, BuildCharacterButton);
    engine::TemplateRegistry::Register(CharacterButton::PictureTemplateName, BuildCharacterPicture);
    engine::TemplateRegistry::Register(UpperBarDecoration::TemplateName, BuildUpperBar);
    engine::TemplateRegistry::Register(interface::MainMenuBackButton::TemplateName, BuildBackButton);
    engine::TemplateRegistry::Register(
        std::string(core::AudioManager::Template.Name),
        [](engine::GameObject& root) { root.AddComponent<core::AudioManager>(); });
}

}  // namespace content
