/*
 * Builds the developer's fight launcher as one canvas. A TestingSelectionScreen component is made
 * first and then given pointers to the panels, buttons, portraits and labels created around it,
 * while the buttons are bound to its methods. The mode panel starts shown and the hero and stage
 * panels start hidden, so the launcher moves between them by switching their groups. For LAN play
 * it receives a function that creates the host or the client, whose finished exchange loads the
 * fight scene.
 */
#include "content/dev/DevFightScene.h"

#include <string>
#include <vector>

#include "content/fight/FightScene.h"
#include "content/ui/UiBuilders.h"
#include "core/GameManager.h"
#include "core/catalog/StageManager.h"
#include "core/lan/CustomNetworkDiscovery.h"
#include "fight/hud/CharacterPortrait.h"
#include "fight/lan/CustomClient.h"
#include "fight/lan/CustomHost.h"
#include "fight/launch/TestingSelectionScreen.h"
#include "interface/widgets/CharacterButton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/CanvasGroupExtensions.h"

namespace content {

namespace {

using engine::GameObject;
using fight::TestingSelectionScreen;

// The panels made with this fill the same canvas, so those not in use must start hidden and
// inactive. The returned group is what the launcher keeps; its gameObject() is the parent for the
// panel's contents.
engine::CanvasGroup& Panel(GameObject& canvas, const char* name, bool shown) {
    GameObject& panel = canvas.AddChild(name);
    Stretch(panel);
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    if (shown)
        ui::CanvasGroupExtensions::ShowAndActivate(group);
    else
        ui::CanvasGroupExtensions::HideAndDeactivate(group);
    return group;
}

// The character image is created without a sprite name. It is 180 wide in a 200 wide frame with
// the same centre, which leaves a border of 10 on each side.
fight::CharacterPortrait& Portrait(GameObject& canvas, const char* name, engine::Vector2 position) {
    GameObject& object = canvas.AddChild(name);
    Place(object, position, {200, 200});
    auto& portrait = object.AddComponent<fight::CharacterPortrait>();
    portrait.backgroundImage = &AddImage(object, "Background", {0, 0}, {200, 200}, "UI/PortraitFrame");
    portrait.characterImage = &AddImage(object, "Character", {0, 0}, {180, 180}, nullptr);
    return portrait;
}

// The LAN prototype beside its discovery. Both sides open the fight scene when their exchange
// ends; its launcher then hosts or joins the fight engine's network game.
void StartLanPrototype(bool host) {
    // The role is captured by value. openFight captures nothing, so it can be called when the
    // exchange ends, long after this function has returned.
    engine::Engine::Current().Instantiate(
        [host](GameObject& root) {
            root.AddComponent<core::CustomNetworkDiscovery>();
            auto openFight = [] { engine::Engine::Current().LoadScene(FightSceneBuildIndex); };
            if (host)
                root.AddComponent<fight::CustomHost>().onExchangeDone = openFight;
            else
                root.AddComponent<fight::CustomClient>().onExchangeDone = openFight;
        },
        host ? "CustomHost" : "CustomClient");
}

void BuildDevFightScene() {
    engine::Engine::Current().Instantiate(
        [](GameObject& canvasObject) {
            canvasObject.AddComponent<engine::RectTransform>().SetSizeDelta({1920, 1080});
            canvasObject.AddComponent<engine::Canvas>();
            // The launcher has to exist before the widgets below, because their buttons bind to it
            // by reference and its fields are filled in as they are made.
            auto& launcher =
                canvasObject.AddChild("TestingSelectionScreen").AddComponent<TestingSelectionScreen>();
            launcher.fightSceneBuildIndex = FightSceneBuildIndex;

            engine::CanvasGroup& modes = Panel(canvasObject, "OnlineScreen", true);
            launcher.onlineScreen = &modes;
            // AddButton and AddToggle hand their caption back through this one pointer,
            // overwriting the previous value. The stage buttons and the toggle use it at once; for
            // the three mode buttons it is ignored.
            engine::Text* label = nullptr;
            // Stored as a callback: true creates the host object, false the client.
            launcher.startLanPrototype = StartLanPrototype;
            AddButton(modes.gameObject(), "VersusButton", {-400, 0}, "Versus", &label)
                .Bind(launcher, &TestingSelectionScreen::NormalButton);
            AddButton(modes.gameObject(), "HostButton", {0, 0}, "LAN host", &label)
                .Bind(launcher, &TestingSelectionScreen::HostOnlineButton);
            AddButton(modes.gameObject(), "JoinButton", {400, 0}, "LAN client", &label)
                .Bind(launcher, &TestingSelectionScreen::JoinOnlineButton);

            engine::CanvasGroup& heroes = Panel(canvasObject, "CharacterSelectionScreen", false);
            launcher.characterSelectionScreen = &heroes;
            // The hero buttons are not made here. The launcher gets this empty holder and the name
            // of the button template to fill it with.
            GameObject& holder = heroes.gameObject().AddChild("Heroes");
            Place(holder, {0, -100}, {1800, 700});
            launcher.selectionButtonHolder = &holder;
            launcher.selectionButtonTemplate = interface::CharacterButton::TemplateName;

            engine::CanvasGroup& stages = Panel(canvasObject, "StageSelectionScreen", false);
            launcher.stageSelectionScreen = &stages;
            // Without a hub or a stage catalogue the list of names is empty, so the loop adds no
            // buttons and the scene still builds.
            core::GameManager* hub = core::GameManager::Instance();
            const core::StageManager* catalogue = hub != nullptr ? hub->StageManager() : nullptr;
            const std::vector<std::string> names =
                catalogue != nullptr ? catalogue->StageNames() : std::vector<std::string>{};
            for (std::size_t i = 0; i < names.size(); ++i) {
                const std::string name = "Stage" + std::to_string(i);
                // Four buttons to a row, 400 apart across and 150 down. For i = 5 the column is 1
                // and the row is 1, giving x = -200 and y = -50. The row relies on the integer
                // division happening before the cast.
                const float x = -600.0f + 400.0f * static_cast<float>(i % 4);
                const float y = 100.0f - 150.0f * static_cast<float>(i / 4);
                engine::Button& button = AddButton(stages.gameObject(), name.c_str(), {x, y}, "", &label);
                label->SetText(names[i]);
                // The bound number is the stage's place in StageNames. The button is appended to
                // stageButtons in the same order, so the caption, the argument and the list entry
                // share one index; skipping a name would break that.
                button.Bind(launcher, &TestingSelectionScreen::StageButtonPressed, static_cast<int>(i));
                launcher.stageButtons.emplace_back(&button);
            }

            launcher.playerOneLabel =
                &AddLabel(canvasObject, "PlayerOneLabel", {-700, 420}, {300, 60}, "Player 1", 36)
                     .gameObject();
            // Player one's label and portrait sit at x = -700 and player two's at 700, mirrored
            // about the middle of the canvas.
            launcher.playerOne = &Portrait(canvasObject, "PlayerOne", {-700, 280});
            launcher.playerTwoLabel =
                &AddLabel(canvasObject, "PlayerTwoLabel", {700, 420}, {300, 60}, "Player 2", 36).gameObject();
            launcher.playerTwo = &Portrait(canvasObject, "PlayerTwo", {700, 280});
            // Lit in LAN play.
            engine::Toggle& online = AddToggle(canvasObject, "OnlineActive", {0, 420}, &label);
            label->SetText("LAN");
            // Sets the starting state without raising the toggle's change event. With interaction
            // switched off as well, the toggle is an indicator that code has to light through
            // onlineActive.
            online.SetIsOnWithoutNotify(false);
            online.SetInteractable(false);
            launcher.onlineActive = &online;
        },
        "Canvas");
}

}  // namespace

void RegisterDevFightScene() {
    // The canvas is built when the engine loads this scene; registering it creates no objects.
    engine::SceneRegistry::Register(DevFightSceneName, DevFightSceneBuildIndex,
                                    [](engine::Scene&) { BuildDevFightScene(); });
}

}  // namespace content
