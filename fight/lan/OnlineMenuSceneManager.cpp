/*
 * Leads the LAN lobby from searching through the hero and stage picks to the fight, on the host's
 * or the client's side as the hub's isNetworkHost says. Subscriptions made in Awake turn network,
 * screen and fight manager events into steps; after its last pick each side sends its ready
 * message and a routine waits for the other's before RequestFight. Two flags guard the flow:
 * leaving, set once the lobby is on its way out, blocks later steps, and fightRequested tells the
 * lobby's own fight preparation from other people's. Errors end in NotifyAndReturnToMainMenu, a
 * cancel goes straight to ReturnToMainMenu.
 */
#include "fight/lan/OnlineMenuSceneManager.h"

#include "core/GameManager.h"
#include "core/fight/FightManager.h"
#include "core/lan/GameClient.h"
#include "core/lan/GameHost.h"
#include "core/services/Localization.h"
#include "fight/lan/SyncScreen.h"
#include "interface/screens/CharacterPickScreen.h"
#include "interface/screens/StagePickScreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/YesNoPopup.h"

namespace fight {

namespace {

core::GameManager* Hub() {
    return core::GameManager::Instance();
}

}  // namespace

ui::ScreenManager* OnlineMenuSceneManager::Navigator() {
    return ui::ScreenManager::Instance();
}

// Gives nullptr without a navigator or without the screen, so callers test the result and the
// lobby goes on without its time-out display.
SyncScreen* OnlineMenuSceneManager::Sync() const {
    ui::ScreenManager* navigator = Navigator();
    return navigator ? navigator->GetScreenOfType<SyncScreen>() : nullptr;
}

// The network side is set up first and does not depend on the screens: without a navigator the
// method returns after it, with neither screen nor fight manager events connected.
void OnlineMenuSceneManager::Awake() {
    InitializeNetworkAdapter();

    ui::ScreenManager* navigator = Navigator();
    if (navigator == nullptr) {
        engine::Log::Error("[OnlineMenuSceneManager] The lobby has no screen navigator.");
        return;
    }
    if (SyncScreen* sync = navigator->GetScreenOfType<SyncScreen>()) {
        connections.push_back(sync->OnSyncCancel.Subscribe([this] { SyncScreen_OnSyncCancel(); }));
        connections.push_back(sync->OnSyncTimeOut.Subscribe([this] { SyncScreen_OnSyncTimeOut(); }));
    }
    if (auto* pick = navigator->GetScreenOfType<interface::CharacterPickScreen>()) {
        connections.push_back(
            pick->OnBackButtonPress.Subscribe([this] { CharacterPickScreen_OnBackButtonPress(); }));
        connections.push_back(pick->OnContinueButtonPress.Subscribe(
            [this](std::int32_t hero) { CharacterPickScreen_OnContinueButtonPress(hero); }));
    }
    if (auto* stage = navigator->GetScreenOfType<interface::StagePickScreen>()) {
        connections.push_back(
            stage->OnBackButtonPress.Subscribe([this] { StagePickScreen_OnBackButtonPress(); }));
        connections.push_back(stage->OnContinueButtonPress.Subscribe(
            [this](std::int32_t stageId) { StagePickScreen_OnContinueButtonPress(stageId); }));
    }

    navigator->SetInitialScreen<SyncScreen>();
    if (SyncScreen* sync = navigator->GetScreenOfType<SyncScreen>()) {
        sync->SetTitleText(core::Localization::GetString("OnlineMenu.Searching"));
        // This limit covers the search for the other side. OnConnected stops it, and the picks
        // later start a new one with pickTimeOut.
        sync->StartTimeOut();
    }

    if (core::GameManager* hub = Hub())
        if (core::FightManager* fights = hub->FightManager()) {
            connections.push_back(
                fights->OnFightPreparationReady.Subscribe([this] { OnFightPreparationReadied(); }));
            connections.push_back(fights->OnFightPreparationFail.Subscribe(
                [this](const std::string& message) { OnFightPreparationFailed(message); }));
        }
}

void OnlineMenuSceneManager::OnDestroy() {
    // The connections go with the lobby, so that a lobby entered again is the only one the host,
    // the client and the fight manager call.
    connections.clear();
}

// Takes references to both the host and the client but initializes only the one for this side's
// role. ShutDownNetwork later deinitializes whichever of them exist.
void OnlineMenuSceneManager::InitializeNetworkAdapter() {
    core::GameManager* hub = Hub();
    if (hub == nullptr) {
        engine::Log::Error("[OnlineMenuSceneManager] There is no game hub: the lobby cannot start.");
        return;
    }
    gameHost = hub->GameHost();
    gameClient = hub->GameClient();
    if (hub->isNetworkHost)
        InitializeHost();
    else
        InitializeClient();
}

void OnlineMenuSceneManager::InitializeHost() {
    core::GameHost* host = gameHost.Get();
    if (host == nullptr) {
        engine::Log::Error("[OnlineMenuSceneManager] The hub has no LAN host.");
        return;
    }
    host->Initialize();
    engine::Log::Info("Host initialized.");
    connections.push_back(host->OnClientConnected.Subscribe([this] { GameHost_OnClientConnected(); }));
    connections.push_back(host->OnClientDisconnected.Subscribe([this] { GameHost_OnClientDisconnected(); }));
    connections.push_back(host->OnClientReady.Subscribe([this] { GameHost_OnClientReady(); }));
}

void OnlineMenuSceneManager::InitializeClient() {
    core::GameClient* client = gameClient.Get();
    if (client == nullptr) {
        engine::Log::Error("[OnlineMenuSceneManager] The hub has no LAN client.");
        return;
    }
    client->Initialize();
    engine::Log::Info("Client initialized.");
    connections.push_back(client->OnHostConnect.Subscribe([this] { GameClient_OnHostConnect(); }));
    connections.push_back(client->OnHostDisconnect.Subscribe([this] { GameClient_OnHostDisconnect(); }));
    connections.push_back(client->OnHostReady.Subscribe([this] { GameClient_OnHostReadyReceive(); }));
}

void OnlineMenuSceneManager::NotifyAndReturnToMainMenu(const std::string& title, const std::string& caption) {
    // The first reason to leave is the one shown: a time-out and a lost connection in one frame
    // give one message.
    if (leaving) return;
    // Set before the network goes down: if closing raises a disconnect event, OnConnectionLost
    // ends at the check above and shows no second message.
    leaving = true;
    ShutDownNetwork();
    // Stopped so that the search or pick limit does not run out behind the message.
    if (SyncScreen* sync = Sync()) sync->StopTimeOut();
    ui::PopupManager* popups = ui::PopupManager::Instance();
    ui::MessageBoxPopup* message = popups ? popups->ShowPopup<ui::MessageBoxPopup>() : nullptr;
    // Without a popup nobody could confirm, so the lobby leaves straight away.
    if (message == nullptr) {
        ReturnToMainMenu();
        return;
    }
    message->SetTitleText(title);
    message->SetCaptionText(caption);
    message->SetButtonText(core::Localization::GetString("UI.Button.ReturnToMain"));
    // The popup may outlive the lobby, so the handler holds a reference that turns empty and not a
    // bare pointer.
    message->OnPopupClose += [self = engine::Ref<OnlineMenuSceneManager>(this)] {
        if (OnlineMenuSceneManager* lobby = self.Get()) lobby->ReturnToMainMenu();
    };
}

// Has no check of leaving, because the message popup arrives here with the flag already set. On
// that path ShutDownNetwork runs a second time, so Deinitialize has to bear repeated calls.
void OnlineMenuSceneManager::ReturnToMainMenu() {
    leaving = true;
    ShutDownNetwork();
    if (core::GameManager* hub = Hub()) hub->mainMenuInitialScreen = core::GameScreen::Main;
    engine().LoadScene(MainMenuScene);
}

void OnlineMenuSceneManager::ShutDownNetwork() {
    if (core::GameHost* host = gameHost.Get()) host->Deinitialize();
    if (core::GameClient* client = gameClient.Get()) client->Deinitialize();
}

void OnlineMenuSceneManager::SyncScreen_OnSyncCancel() {
    ReturnToMainMenu();
}

void OnlineMenuSceneManager::SyncScreen_OnSyncTimeOut() {
    NotifyAndReturnToMainMenu(TimeOutTitle, TimeOutCaption);
}

// Moves from searching to the hero pick. A connection that comes after the lobby has begun to
// leave is ignored, or it would switch screens under the farewell message.
void OnlineMenuSceneManager::OnConnected() {
    if (leaving) return;
    if (SyncScreen* sync = Sync()) {
        sync->SetTitleText("");
        sync->StopTimeOut();
    }
    SwitchTo<interface::CharacterPickScreen>();
}

void OnlineMenuSceneManager::OnConnectionLost() {
    NotifyAndReturnToMainMenu(core::Localization::GetString("Popup.ConnectionLost.Title"),
                              core::Localization::GetString("Popup.ConnectionLost.Caption"));
}

// Asks before leaving and keeps the network running meanwhile. Leave is the negative answer and
// the only one handled here; Stay needs no handler, as the pick screen is still there. If no popup
// can be shown, the press does nothing.
void OnlineMenuSceneManager::CharacterPickScreen_OnBackButtonPress() {
    ui::PopupManager* popups = ui::PopupManager::Instance();
    ui::YesNoPopup* question = popups ? popups->ShowPopup<ui::YesNoPopup>() : nullptr;
    if (question == nullptr) return;
    question->SetTitleText(core::Localization::GetString("Popup.LeaveOnline.Title"));
    question->SetCaptionText(core::Localization::GetString("Popup.LeaveOnline.Caption"));
    question->SetNegativeButtonText(core::Localization::GetString("UI.Button.Leave"));
    question->SetPositiveButtonText(core::Localization::GetString("UI.Button.Stay"));
    question->OnNegativeResponse += [self = engine::Ref<OnlineMenuSceneManager>(this)] {
        if (OnlineMenuSceneManager* lobby = self.Get()) lobby->Popup_OnNegativeResponse();
    };
}

void OnlineMenuSceneManager::CharacterPickScreen_OnContinueButtonPress(std::int32_t characterIdentifier) {
    if (leaving) return;
    core::GameManager* hub = Hub();
    if (hub != nullptr && hub->isNetworkHost) {
        // The host only stores its hero here; its ready message waits for the stage. Coming back
        // from the stage pick and choosing again simply replaces the id.
        if (core::GameHost* host = gameHost.Get()) host->SetLocalCharacterId(characterIdentifier);
        SwitchTo<interface::StagePickScreen>();
        return;
    }
    core::GameClient* client = gameClient.Get();
    if (client == nullptr) return;
    // The hero must be set before the ready message is sent. The client has no stage to pick, so
    // this is its last step before waiting.
    client->SetLocalCharacterId(characterIdentifier);
    client->SendReadyMessage();
    SwitchTo<SyncScreen>();
    if (SyncScreen* sync = Sync()) sync->StartTimeOut(pickTimeOut);
    // Started even if the host's ready message is already in; the routine then goes straight on.
    StartCoroutine(StartWaitingForHost());
}

void OnlineMenuSceneManager::StagePickScreen_OnBackButtonPress() {
    SwitchTo<interface::CharacterPickScreen>();
}

void OnlineMenuSceneManager::StagePickScreen_OnContinueButtonPress(std::int32_t stageIdentifier) {
    if (leaving) return;
    core::GameHost* host = gameHost.Get();
    core::GameManager* hub = Hub();
    // Only a host has a stage to decide, so on a client this press changes nothing.
    if (host == nullptr || hub == nullptr || !hub->isNetworkHost) return;
    // The stage, like the hero before it, must be set before the ready message goes out.
    host->SetStageId(stageIdentifier);
    host->SendReadyMessage();
    SwitchTo<SyncScreen>();
    if (SyncScreen* sync = Sync()) sync->StartTimeOut(pickTimeOut);
    StartCoroutine(StartWaitingForClient());
}

// Waits for the client's ready message, then requests the fight from the ids the host object
// holds.
engine::Routine OnlineMenuSceneManager::StartWaitingForClient() {
    // A hero that came before the stage was picked ends the wait at once.
    if (!isClientReady) co_await engine::WaitUntil([this] { return isClientReady || leaving; });
    if (leaving) co_return;
    // Looked up again after the wait, since the host object may have gone in the meantime.
    core::GameHost* host = gameHost.Get();
    if (host == nullptr) co_return;
    RequestFight(host->LocalCharacterId(), host->RemoteCharacterId(), host->StageId());
}

// The client's mirror of StartWaitingForClient, with the ids swapped so both sides ask for the
// same fight. With host hero 3, client hero 5 and stage 2, the host passes its local 3 and remote
// 5, the client its remote 3 and local 5, and both request (3, 5, 2).
engine::Routine OnlineMenuSceneManager::StartWaitingForHost() {
    if (!isHostReady) co_await engine::WaitUntil([this] { return isHostReady || leaving; });
    if (leaving) co_return;
    core::GameClient* client = gameClient.Get();
    if (client == nullptr) co_return;
    RequestFight(client->RemoteCharacterId(), client->LocalCharacterId(), client->StageId());
}

void OnlineMenuSceneManager::RequestFight(std::int32_t player, std::int32_t foe, std::int32_t stage) {
    // The wait is over; what follows is this side's own preparation.
    if (SyncScreen* sync = Sync()) sync->StopTimeOut();
    // Must be set before anything can answer: both preparation handlers ignore events while it is
    // false, including the direct call below for a missing fight manager.
    fightRequested = true;
    core::GameManager* hub = Hub();
    core::FightManager* fights = hub ? hub->FightManager() : nullptr;
    if (fights == nullptr) {
        OnFightPreparationFailed("There is no fight manager.");
        return;
    }
    fights->RequestFight(player, foe, stage);
}

void OnlineMenuSceneManager::OnFightPreparationReadied() {
    // The fight manager's events reach every listener: only the lobby's own request counts.
    if (!fightRequested || leaving) return;
    // Cleared so that a second ready event does not load the scene again. This path leaves the
    // network running: unlike the ways back to the main menu, it does not call ShutDownNetwork.
    fightRequested = false;
    engine().LoadScene(FightLoaderScene);
}

void OnlineMenuSceneManager::OnFightPreparationFailed(const std::string& message) {
    // A failed preview load in the pick screen reaches here too; only the lobby's own request
    // ends the lobby.
    if (!fightRequested) return;
    // If the lobby is already leaving, the flag is still cleared but NotifyAndReturnToMainMenu
    // shows nothing more.
    fightRequested = false;
    NotifyAndReturnToMainMenu(ErrorTitle, message);
}

// Switches at once when the navigator is free, otherwise hands over to a routine. The caller
// cannot assume that the new screen is showing on return; a connection made while the first screen
// is still moving in, for instance, shows the hero pick only later.
template <class T>
void OnlineMenuSceneManager::SwitchTo() {
    ui::ScreenManager* navigator = Navigator();
    if (navigator == nullptr) return;
    if (!navigator->IsTransitioning()) {
        navigator->SwitchToScreen<T>();
        return;
    }
    StartCoroutine(SwitchWhenFree<T>());
}

template <class T>
engine::Routine OnlineMenuSceneManager::SwitchWhenFree() {
    // The navigator is looked up on each check, not kept, because it may disappear during the
    // wait. If it does, the wait ends and the switch is dropped.
    co_await engine::WaitWhile([] {
        ui::ScreenManager* navigator = Navigator();
        return navigator != nullptr && navigator->IsTransitioning();
    });
    if (ui::ScreenManager* navigator = Navigator()) navigator->SwitchToScreen<T>();
}

}  // namespace fight
