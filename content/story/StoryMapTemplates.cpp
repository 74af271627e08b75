/*
 * Builds the chapter map in code: two node button templates and the screen that uses them. Each
 * template is registered as a name with a builder function, and the screen receives the same two
 * names, so it can have node buttons made without knowing how they are put together. The builders
 * create the child objects and store pointers to them in the component's fields, through which the
 * widgets reach their images and buttons. The templates have to be registered before a button is
 * instantiated by name.
 */
#include "content/story/StoryMapTemplates.h"

#include "content/ui/UiBuilders.h"
#include "interface/screens/StoryChapterProgressScreen.h"
#include "interface/widgets/StoryCombatButton.h"
#include "interface/widgets/StoryRewardButton.h"
#include "interface/widgets/TeamPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace content {

namespace {

using engine::GameObject;
using interface::StoryCombatButton;
using interface::StoryRewardButton;

// Both the registration and the screen's template fields read these constants; a name that
// differed between the two would leave the screen asking for an unregistered template.
constexpr const char* CombatButtonTemplate = "StoryCombatButton";
constexpr const char* RewardButtonTemplate = "StoryRewardButton";

constexpr engine::Color NodeBackground{0.16f, 0.18f, 0.24f, 1};
constexpr engine::Color ChosenNodeBackground{0.95f, 0.72f, 0.2f, 1};
constexpr engine::Color NodeBorder{0.45f, 0.5f, 0.6f, 1};
constexpr engine::Color ChosenNodeBorder{1, 1, 1, 1};

// A 120 x 140 node: frame images under the opponent's portrait, the cross over it, and the arrow
// above it that points at the chosen combat.
void BuildCombatButton(GameObject& root) {
    Place(root, {0, 0}, {120, 140});
    auto& node = root.AddComponent<StoryCombatButton>();
    node.backgroundImage = &AddImage(root, "Background", {0, 0}, {120, 140}, "UI/TileBackground");
    // No sprite yet, since the opponent differs per node. At 108 x 128 the portrait is 12 units
    // smaller each way than the 120 x 140 frame.
    node.portraitImage = &AddImage(root, "Portrait", {0, 0}, {108, 128}, nullptr);
    node.borderImage = &AddImage(root, "Border", {0, 0}, {120, 140}, "UI/TileBorder");
    engine::Image& cross = AddImage(root, "CrossOut", {0, 0}, {120, 140}, "UI/Story/CrossOut");
    // Cross and arrow start hidden. The node keeps their game objects, not the images, so each can
    // be switched on and off as a whole.
    cross.gameObject().SetActive(false);
    node.crossOutImage = &cross.gameObject();
    engine::Image& arrow = AddImage(root, "Arrow", {0, 100}, {60, 50}, "UI/Story/Arrow");
    arrow.gameObject().SetActive(false);
    node.arrowImage = &arrow.gameObject();
    // The plain colour comes first and the chosen one second, in both lists alike.
    node.backgroundColors = {NodeBackground, ChosenNodeBackground};
    node.borderColors = {NodeBorder, ChosenNodeBorder};
    auto& button = root.AddComponent<engine::Button>();
    button.Bind(node, &StoryCombatButton::StoryCombatButtonAction);
    node.buttonReference = &button;
    // Comes last, once the images, colours and button it may need are in place, so that a new node
    // starts out unchosen.
    node.SetSelected(false);
}

// A chest of 100 x 100 on the node; its button's press gives the reward.
void BuildRewardButton(GameObject& root) {
    Place(root, {0, 0}, {100, 100});
    root.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/Story/RewardChest"));
    auto& button = root.AddComponent<engine::Button>();
    root.AddComponent<StoryRewardButton>().button = &button;
}

}  // namespace

void RegisterStoryMapTemplates() {
    engine::TemplateRegistry::Register(CombatButtonTemplate, BuildCombatButton);
    engine::TemplateRegistry::Register(RewardButtonTemplate, BuildRewardButton);
}

interface::StoryChapterProgressScreen& BuildStoryChapterMap(GameObject& canvas) {
    using interface::StoryChapterProgressScreen;
    auto& screen = AddScreen<StoryChapterProgressScreen>(canvas, "StoryChapterProgressScreen");
    GameObject& root = screen.gameObject();
    screen.storyCombatButtonTemplate = CombatButtonTemplate;
    screen.storyRewardButtonTemplate = RewardButtonTemplate;
    // The team down the left side, a slot over each bar.
    GameObject* team = engine::Engine::Current().Instantiate(interface::TeamPanel::TemplateName, &root);
    // A panel that could not be instantiated is tolerated: the map is still built, and the
    // screen's teamPanel is not set here.
    if (team) {
        team->SetName("TeamPanel");
        if (auto* rect = team->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({-700, -10});
        screen.teamPanel = team->GetComponent<interface::TeamPanel>();
    }
    // The shipped chapters lay their nodes out over about 720 x 320 units from their first node.
    GameObject& area = root.AddChild("MapArea");
    // 1000 x 700 leaves 280 units of width and 380 of height beyond the 720 x 320 the nodes take,
    // room for the buttons' own size.
    Place(area, {-200, -20}, {1000, 700});
    screen.mapArea = &area;
    AddLocalizedButton(root, "ReturnButton", {-720, -420}, "UI.Button.Back")
        .Bind(screen, &StoryChapterProgressScreen::ReturnButtonAction);
    engine::Button& battle = AddLocalizedButton(root, "BattleButton", {720, -420}, "MainMenu.Story.Battle");
    battle.Bind(screen, &StoryChapterProgressScreen::BattleButtonAction);
    screen.battleButton = &battle;
    return screen;
}

}  // namespace content
