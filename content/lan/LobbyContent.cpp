/*
 * Builds the LAN lobby: one canvas with a navigator over three screens, a controller, and a holder
 * for the hero preview. Only the search screen is made here; the hero and stage pick screens come
 * from the menu's builders, so a change to those affects both scenes. RegisterLobbyContent stores
 * the builder under the lobby's name and index.
 */
#include "content/lan/LobbyContent.h"

#include "content/menu/MenuContent.h"
#include "content/ui/UiBuilders.h"
#include "fight/lan/OnlineMenuSceneManager.h"
#include "fight/lan/SyncScreen.h"
#include "interface/screens/CharacterPickScreen.h"
#include "interface/screens/HeroRosterScreen.h"
#include "interface/screens/StagePickScreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/ScreenManager.h"

namespace content {

namespace {

using engine::GameObject;

// The title starts empty because its text changes with the search, while the button's caption is a
// fixed key. AddScreen creates the object, so the children hang on the one the component reports.
fight::SyncScreen& BuildSyncScreen(GameObject& canvas) {
    auto& screen = AddScreen<fight::SyncScreen>(canvas, "SyncScreen");
    GameObject& root = screen.gameObject();
    screen.titleText = &AddLabel(root, "Title", {0, 120}, {1400, 160}, "", 72);
    AddLocalizedButton(root, "CancelButton", {0, -300}, "UI.Button.Leave")
        .Bind(screen, &fight::SyncScreen::CancelButtonAction);
    return screen;
}

void BuildLobbyScene() {
    engine::Engine::Current().Instantiate(
        [](GameObject& canvasObject) {
            canvasObject.AddComponent<engine::RectTransform>().SetSizeDelta({1920, 1080});
            canvasObject.AddComponent<engine::Canvas>();
            // The navigator exists before its screens but holds none until the list below is
            // assigned. A braced list is evaluated left to right, so the search screen is made
            // first and gets index 0, heroes 1 and stages 2.
            auto& navigator = canvasObject.AddChild("ScreenManager").AddComponent<ui::ScreenManager>();
            navigator.screens = {
                &BuildSyncScreen(canvasObject),
                &BuildCharacterPickScreen(canvasObject),
                &BuildStagePickScreen(canvasObject),
            };
            // Made last: it finds the screens and picks the first one before the navigator starts.
            canvasObject.AddChild("OnlineMenuSceneManager").AddComponent<fight::OnlineMenuSceneManager>();
        },
        "Canvas");
    // The holder is a separate object outside the canvas. It carries the tag that HeroRosterScreen
    // declares, so it is identified by tag rather than by a pointer.
    engine::Engine::Current()
        .CreateGameObject("CharacterPreview")
        .SetTag(interface::HeroRosterScreen::PreviewHolderTag);
}

}  // namespace

void RegisterLobbyContent() {
    engine::SceneRegistry::Register(LobbySceneName, LobbyBuildIndex,
                                    [](engine::Scene&) { BuildLobbyScene(); });
}

}  // namespace content
