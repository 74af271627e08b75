#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "utility/Event.h"

namespace core {
class GameClient;
class GameHost;
}  // namespace core

namespace ui {
class ScreenManager;
}  // namespace ui

namespace fight {

class SyncScreen;

// The LAN lobby's controller ("OnlineMenu"): it starts the hub's host or client, shows the search
// screen until the other player connects, lets the host pick its hero and the stage and the client
// its hero, exchanges the picks and, once both sides know them, asks the fight manager for the
// fight with the host's hero as player 1. Every failure ends in a message and the way back to the
// main menu.
//
// Every wait has a time-out: the search (the search screen's own), and the wait for the other
// player's pick (pickTimeOut). Once the lobby is given up (a lost connection, a time-out, a
// refused fight) the host or client is shut down at once, so that the other side learns it then
// and not only when this player closes the message.
class OnlineMenuSceneManager : public engine::Component {
public:
    static constexpr const char* MainMenuScene = "MainMenu";
    static constexpr const char* FightLoaderScene = "FendrelPreloader";
    static constexpr const char* TimeOutTitle = "Time out error";
    static constexpr const char* TimeOutCaption = "The waiting time has been exceeded.";
    static constexpr const char* ErrorTitle = "Error";
    static constexpr float DefaultPickTimeOut = 60.0f;

    // Editor data. Nothing in the lobby consults the two flags.
    bool forceHost = false;
    bool forceClient = false;
    // Seconds of game time to wait on the search screen for the other player's pick.
    float pickTimeOut = DefaultPickTimeOut;

    bool IsModeForced() const { return forceHost || forceClient; }
    bool IsHostReady() const { return isHostReady; }
    bool IsClientReady() const { return isClientReady; }
    // The lobby has been given up and is on its way back to the main menu.
    bool IsLeaving() const { return leaving; }

    void InitializeNetworkAdapter();
    void InitializeHost();
    void InitializeClient();
    // A message box with the button "UI.Button.ReturnToMain"; closing it returns to the main menu.
    void NotifyAndReturnToMainMenu(const std::string& title, const std::string& caption);
    void ReturnToMainMenu();

    void SyncScreen_OnSyncCancel();
    void SyncScreen_OnSyncTimeOut();
    void CharacterPickScreen_OnBackButtonPress();
    void CharacterPickScreen_OnContinueButtonPress(std::int32_t characterIdentifier);
    void StagePickScreen_OnBackButtonPress();
    void StagePickScreen_OnContinueButtonPress(std::int32_t stageIdentifier);
    void Popup_OnNegativeResponse() { ReturnToMainMenu(); }
    void GameHost_OnClientConnected() { OnConnected(); }
    void GameHost_OnClientDisconnected() { OnConnectionLost(); }
    void GameHost_OnClientReady() { isClientReady = true; }
    void GameClient_OnHostConnect() { OnConnected(); }
    void GameClient_OnHostDisconnect() { OnConnectionLost(); }
    void GameClient_OnHostReadyReceive() { isHostReady = true; }
    void OnFightPreparationReadied();
    void OnFightPreparationFailed(const std::string& message);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine StartWaitingForClient();
    engine::Routine StartWaitingForHost();
    void OnConnected();
    void OnConnectionLost();
    void RequestFight(std::int32_t player, std::int32_t foe, std::int32_t stage);
    void ShutDownNetwork();
    // Switches now, or as soon as a switch under way has ended: a switch the navigator drops
    // would leave the lobby on the wrong screen for good.
    template <class T>
    void SwitchTo();
    template <class T>
    engine::Routine SwitchWhenFree();
    SyncScreen* Sync() const;
    static ui::ScreenManager* Navigator();

    engine::Ref<core::GameHost> gameHost;
    engine::Ref<core::GameClient> gameClient;
    bool isHostReady = false;
    bool isClientReady = false;
    bool fightRequested = false;
    bool leaving = false;
    std::vector<utility::Connection> connections;
};

}  // namespace fight
