/*
 * Builds the shop screen from tables: Tabs describes the categories, and one Offer array per
 * category describes its cards. RegisterShopTemplates registers BuildShopScreen, which creates the
 * ShopScreen component first because the buttons bind to it, then the tab buttons, the coloured
 * panel and one group of cards per tab. A tab is known by its position, so the order of Tabs, of
 * the colours given to the screen and of the AddTab calls must agree. The switcher is added last,
 * once the tabs it works on exist.
 */
#include "content/ui/ShopTemplates.h"

#include <string>

#include "content/ui/UiBuilders.h"
#include "interface/screens/ShopScreen.h"
#include "interface/widgets/CanvasGroupSwitcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;
using interface::ShopScreen;

constexpr float CrossfadeSeconds = 0.3f;
// Cards stand 360 apart across and 420 apart down, which leaves gaps of 40 both ways. The
// outermost, at x 540, reaches 700 and so stays inside the panel's half width of 730.
constexpr Vector2 CardSize{320, 380};

// One offer: a card pressed as a whole, with its name, picture, what it gives and its price in
// gems (0: a rewarded video).
struct Offer {
    // Becomes the name of the card's object in the tab.
    const char* name;
    const char* titleKey;
    const char* icon;
    const char* amount;  // a plain count, or the key of a line on the contents
    // Chooses how amount is shown: true looks it up as a text key in a small font, false prints it
    // as it stands in a large one.
    bool amountIsKey;
    // Only printed on the card. The action takes no arguments, so neither price nor amount reaches
    // it, and a change here must be matched in the ShopScreen method.
    int price;
    void (ShopScreen::*action)();
    Vector2 position;
};

constexpr Offer CapsuleOffers[] = {
    {"GemsVideo",
     "MainMenu.Shop.FreeGems",
     "UI/GemIcon",
     "+100",
     false,
     0,
     &ShopScreen::GemsTinyButtonAction,
     {-540, 60}},
    {"CapsuleSmall",
     "MainMenu.Shop.ItemCapsule",
     "UI/CapsuleSmall",
     "MainMenu.Shop.ItemCapsule.Contents",
     true,
     200,
     &ShopScreen::CapsulePackSmallButtonAction,
     {-180, 60}},
    {"CapsuleMedium",
     "MainMenu.Shop.HeroCapsule",
     "UI/CapsuleMedium",
     "MainMenu.Shop.HeroCapsule.Contents",
     true,
     500,
     &ShopScreen::CapsulePackMediumButtonAction,
     {180, 60}},
    {"CapsuleBig",
     "MainMenu.Shop.SpecialHeroCapsule",
     "UI/CapsuleBig",
     "MainMenu.Shop.SpecialHeroCapsule.Contents",
     true,
     1500,
     &ShopScreen::CapsulePackBigButtonAction,
     {540, 60}},
};

// The row sits higher than the capsules' to make room for the limit line below: the cards end at y
// -90 and that label begins at -210.
constexpr Offer EnergyOffers[] = {
    {"EnergyVideo",
     "MainMenu.Shop.Energy",
     "UI/EnergyIcon",
     "+2",
     false,
     0,
     &ShopScreen::EnergyPackSmallButtonAction,
     {-360, 100}},
    {"EnergyMedium",
     "MainMenu.Shop.Energy",
     "UI/EnergyIcon",
     "+5",
     false,
     150,
     &ShopScreen::EnergyPackMediumButtonAction,
     {0, 100}},
    {"EnergyBig",
     "MainMenu.Shop.Energy",
     "UI/EnergyIcon",
     "+10",
     false,
     250,
     &ShopScreen::EnergyPackBigButtonAction,
     {360, 100}},
};

// Two rows of four, heal capsules above and revive capsules below, each starting with the rewarded
// video.
constexpr Offer ItemOffers[] = {
    {"HealVideo",
     "MainMenu.Shop.HealCapsules",
     "UI/HealCapsuleIcon",
     "x1",
     false,
     0,
     &ShopScreen::ItemHeal01Video,
     {-540, 210}},
    {"Heal01",
     "MainMenu.Shop.HealCapsules",
     "UI/HealCapsuleIcon",
     "x1",
     false,
     100,
     &ShopScreen::ItemHeal01Purchase,
     {-180, 210}},
    {"Heal05",
     "MainMenu.Shop.HealCapsules",
     "UI/HealCapsuleIcon",
     "x5",
     false,
     300,
     &ShopScreen::ItemHeal05Purchase,
     {180, 210}},
    {"Heal10",
     "MainMenu.Shop.HealCapsules",
     "UI/HealCapsuleIcon",
     "x10",
     false,
     500,
     &ShopScreen::ItemHeal10Purchase,
     {540, 210}},
    {"ReviveVideo",
     "MainMenu.Shop.ReviveCapsules",
     "UI/ReviveCapsuleIcon",
     "x1",
     false,
     0,
     &ShopScreen::ItemRevive01Video,
     {-540, -210}},
    {"Revive01",
     "MainMenu.Shop.ReviveCapsules",
     "UI/ReviveCapsuleIcon",
     "x1",
     false,
     100,
     &ShopScreen::ItemRevive01Purchase,
     {-180, -210}},
    {"Revive05",
     "MainMenu.Shop.ReviveCapsules",
     "UI/ReviveCapsuleIcon",
     "x5",
     false,
     300,
     &ShopScreen::ItemRevive05Purchase,
     {180, -210}},
    {"Revive10",
     "MainMenu.Shop.ReviveCapsules",
     "UI/ReviveCapsuleIcon",
     "x10",
     false,
     500,
     &ShopScreen::ItetRevive10Purchase,
     {540, -210}},
};

// The tabs in their index order, with the panel's colour for each.
struct Tab {
    const char* name;
    const char* buttonKey;
    engine::Color color;
};
// A new row here adds a button and a colour but no cards: BuildShopScreen also needs an AddTab
// call for it, in the same position.
constexpr Tab Tabs[] = {
    {"Capsules", "MainMenu.Shop.Tab.Capsules", {0.36f, 0.25f, 0.55f, 1}},
    {"Energy", "MainMenu.Shop.Tab.Energy", {0.78f, 0.52f, 0.14f, 1}},
    {"Items", "MainMenu.Shop.Tab.Items", {0.13f, 0.48f, 0.48f, 1}},
};

// Turns one table row into a card. Image and Button sit on the card itself, so a press anywhere on
// it runs the offer's action.
void AddOffer(GameObject& tab, ShopScreen& screen, const Offer& offer) {
    GameObject& card = tab.AddChild(offer.name);
    Place(card, offer.position, CardSize);
    card.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/OfferFrame"));
    card.AddComponent<engine::Button>().Bind(screen, offer.action);
    LocalizeLabel(AddLabel(card, "Title", {0, 140}, {300, 70}, "", 34), offer.titleKey);
    AddImage(card, "Icon", {0, 30}, {140, 140}, offer.icon);
    if (offer.amountIsKey)
        LocalizeLabel(AddLabel(card, "Amount", {0, -80}, {300, 70}, "", 28), offer.amount);
    else
        AddLabel(card, "Amount", {0, -80}, {300, 70}, offer.amount, 48);
    // A price of 200 gives a gem icon and the text "200"; a price of 0 gives the video icon and a
    // localized invitation to watch, with a wider label for the longer text.
    if (offer.price > 0) {
        AddImage(card, "PriceIcon", {-80, -150}, {50, 50}, "UI/GemIcon");
        // The string made by to_string lives only until this statement ends, so its c_str()
        // pointer must not be kept for later.
        AddLabel(card, "Price", {30, -150}, {180, 60}, std::to_string(offer.price).c_str(), 40);
    } else {
        AddImage(card, "PriceIcon", {-110, -150}, {50, 50}, "UI/VideoIcon");
        LocalizeLabel(AddLabel(card, "Price", {30, -150}, {240, 60}, "", 32), "MainMenu.Shop.WatchVideo");
    }
}

// Taking the array by reference lets the compiler deduce its length, so tables of four, three and
// eight offers need no separate count.
template <std::size_t Count>
GameObject& AddTab(GameObject& tabs, ShopScreen& screen, const char* name, const Offer (&offers)[Count]) {
    GameObject& tab = tabs.AddChild(name);
    Stretch(tab);
    // Gives the tab a group of its own, so its cards can be shown, hidden or faded as one.
    tab.AddComponent<engine::CanvasGroup>();
    for (const Offer& offer : offers) AddOffer(tab, screen, offer);
    return tab;
}

// The menu screen over a 1920 x 1080 canvas, below the top bar: the title, the tab buttons and
// back on the left, the panel of offers on the right.
void BuildShopScreen(GameObject& root) {
    Stretch(root);
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<engine::Animator>();
    auto& screen = root.AddComponent<ShopScreen>();
    screen.crossfadeTime = CrossfadeSeconds;

    LocalizeLabel(AddLabel(root, "Title", {-760, 330}, {320, 90}, "", 64), "MainMenu.Button.Shop");
    GameObject& categories = root.AddChild("Categories");
    Place(categories, {-760, 50}, {320, 400});
    for (int index = 0; index < static_cast<int>(std::size(Tabs)); ++index) {
        const Tab& tab = Tabs[index];
        const std::string name = std::string(tab.name) + "Tab";
        // The buttons run downwards at y 130, 0 and -130. Each passes its own index to
        // CategoryButtonClick.
        AddLocalizedButton(categories, name.c_str(), {0, 130.0f - 130.0f * static_cast<float>(index)},
                           tab.buttonKey)
            .Bind(screen, &ShopScreen::CategoryButtonClick, index);
        // Pushed in the same loop, so the colour at an index belongs to the button that sends that
        // index.
        screen.rightPanelColorMap.push_back(tab.color);
    }
    AddLocalizedButton(root, "BackButton", {-760, -420}, "UI.Button.Back")
        .Bind(screen, &ShopScreen::BackButtonAction);

    GameObject& panel = root.AddChild("Panel");
    // Spans x -560 to 900, clear of the left column, which ends at -600.
    Place(panel, {170, -60}, {1460, 860});
    auto& background = panel.AddComponent<engine::Image>();
    background.SetSprite(engine::Sprite::Named("UI/ShopPanel"));
    // The first tab's colour, to match the tab that is shown first.
    background.SetColor(Tabs[0].color);
    screen.rightPanelBackground = &background;

    GameObject& tabs = panel.AddChild("Tabs");
    Stretch(tabs);
    AddTab(tabs, screen, Tabs[0].name, CapsuleOffers);
    // The returned tab is kept so that the limit line can be added inside it and come and go with
    // the energy cards.
    GameObject& energy = AddTab(tabs, screen, Tabs[1].name, EnergyOffers);
    LocalizeLabel(AddLabel(energy, "Limit", {0, -250}, {1200, 80}, "", 40), "MainMenu.Shop.EnergyLimit");
    AddTab(tabs, screen, Tabs[2].name, ItemOffers);
    // Made after its tabs: it shows the first one when it wakes.
    screen.canvasGroupSwitcher = &tabs.AddComponent<interface::CanvasGroupSwitcher>();
}

}  // namespace

void RegisterShopTemplates() {
    engine::TemplateRegistry::Register(ShopScreen::TemplateName, BuildShopScreen);
}

}  // namespace content
