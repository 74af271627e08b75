/*
 * Connects the game's scenes, object templates and a few cross-layer hooks to the engine at
 * start-up. RegisterAll hands builder functions to the registries, and a scene's objects are made
 * when its builder is run. The builder for the preloader scene first makes the framework root,
 * then a canvas with the loading label and the preloader that is given this label. The hooks let
 * core, framework and dialog code reach types that are named together only here, such as the
 * record storage, the frame counter, the top bar and the shop screen.
 */
#include "content/Scenes.h"

#include <memory>

#include "content/dev/DevFightScene.h"
#include "content/dev/DevTemplates.h"
#include "content/fight/FightScene.h"
#include "content/framework/FrameworkRoot.h"
#include "content/framework/SwitchToAuthTemplates.h"
#include "content/hub/HubTemplates.h"
#include "content/lan/LobbyContent.h"
#include "content/menu/MenuContent.h"
#include "content/story/ChapterListTemplates.h"
#include "content/story/StoryMapTemplates.h"
#include "content/ui/MenuDialogTemplates.h"
#include "content/ui/RewardDialogTemplates.h"
#include "content/ui/ShopTemplates.h"
#include "content/ui/TeamTemplates.h"
#include "content/ui/UiTemplates.h"
#include "content/ui/WidgetTemplates.h"
#include "core/GameManager.h"
#include "core/startup/BundleDownloader.h"
#include "core/startup/FendrelPreloader.h"
#include "core/startup/Preloader.h"
#include "framework/ads/AdsManager.h"
#include "framework/services/AchievementsManager.h"
#include "framework/services/FrameworkStartupServices.h"
#include "framework/services/GooglePlayAchievementsAdapter.h"
#include "framework/services/PlayerRecordStorage.h"
#include "interface/devtools/FPSManager.h"
#include "interface/dialogs/InsufficientEnergyPopup.h"
#include "interface/screens/ShopScreen.h"
#include "interface/widgets/UpperBarDecoration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace content {
namespace {

// Builds the scene in two parts: the framework root with its achievements adapter, and the loading
// canvas. The adapter is added to the very object that holds the AchievementsManager, which may be
// a child of the root. A root without that manager gets no adapter.
void BuildPreloaderScene() {
    engine::GameObject& root = BuildFrameworkRoot();
    // The games-services achievements sit beside their manager; a root that already brings them
    // keeps its own.
    if (VorquelEntity::AchievementsManager* achievements =
            root.GetComponentInChildren<VorquelEntity::AchievementsManager>())
        if (!achievements->gameObject().GetComponent<VorquelEntity::GooglePlayAchievementsAdapter>())
            achievements->gameObject().AddComponent<VorquelEntity::GooglePlayAchievementsAdapter>();

    // The label is made before the preloader because the controller is given its address. Both are
    // children of this canvas.
    engine::Engine::Current().Instantiate(
        [](engine::GameObject& canvasObject) {
            canvasObject.AddComponent<engine::RectTransform>().SetSizeDelta({1920, 1080});
            canvasObject.AddComponent<engine::Canvas>();
            engine::GameObject& label = canvasObject.AddChild("LoadingText");
            label.AddComponent<engine::RectTransform>().SetSizeDelta({1200, 120});
            engine::Text& text = label.AddComponent<engine::Text>();

            engine::GameObject& preloader = canvasObject.AddChild("Preloader");
            // The start-up services are passed in as an owning pointer, so the preloader decides
            // how long they live, and the framework's implementation is chosen here.
            auto& controller = preloader.AddComponent<core::Preloader>(
                std::make_unique<VorquelEntity::FrameworkStartupServices>());
            controller.loadingText = &text;
            preloader.AddComponent<core::BundleDownloader>();
        },
        "Canvas");
}

}  // namespace

// Stores builders and hooks without building a scene. It has to run before a scene is loaded or a
// template is instantiated by name.
void RegisterAll() {
    // The hub saves through the player record storage beside the framework's storage manager.
    core::GameManager::SetRecordSaver(&VorquelEntity::PlayerRecordStorage::SaveRecord);
    // The counter's instance is requested for its effect and the result is dropped. Passing a
    // function lets the preloader choose the moment, while the interface type is named here.
    core::Preloader::SetFrameCounterMaker([] { interface::FPSManager::Instance(); });
    // A scene is registered with a name, a build index and a builder. Indices 0, 1 and 4 are given
    // out here; further scenes bring their own through functions called below, such as the
    // developer's launcher with 10. A new scene needs an index that none of them uses.
    engine::SceneRegistry::Register("Preloader", 0, [](engine::Scene&) { BuildPreloaderScene(); });
    engine::SceneRegistry::Register(LogoSceneName, 1, [](engine::Scene&) { BuildLogoScene(); });
    engine::SceneRegistry::Register("FendrelPreloader", 4, [](engine::Scene&) {
        // This scene needs no canvas or template: one object carrying the component is all it
        // holds.
        engine::Engine::Current().CreateGameObject("FendrelPreloader").AddComponent<core::FendrelPreloader>();
    });
    RegisterFightScene();
    RegisterUiTemplates();
    RegisterWidgetTemplates();
    RegisterTeamTemplates();
    RegisterRewardDialogTemplates();
    // A watched video's grant redraws the menu's top bar.
    VorquelEntity::AdsManager::UseTopBar<interface::UpperBarDecoration>();
    // A fight refused for want of energy offers the shop.
    interface::InsufficientEnergyPopup::UseShopScreen<interface::ShopScreen>();
    RegisterShopTemplates();
    RegisterMenuContent();
    RegisterStoryMapTemplates();
    RegisterLobbyContent();
    RegisterMenuDialogTemplates();
    RegisterHubTemplates();
    RegisterChapterListTemplates();  // after the story's chapters, whose previews it makes
    RegisterFrameworkTemplates();
    RegisterDevTemplates();
    RegisterDevFightScene();
    RegisterSwitchToAuthTemplates();
}

}  // namespace content
