#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/fightengine/BattleGUI.h"
#include "platform/fightengine/HitBoxesScript.h"
#include "platform/fightengine/Match.h"
#include "platform/fightengine/Screen.h"
#include "platform/fightengine/TouchControlsRig.h"
#include "platform/fightengine/net/NetworkGame.h"

namespace fightengine {

class FightEngine;

enum class ScreenKind { MainMenu, CharacterSelection, Pause, ConnectionLost, AfterBattle };

// The fight of one fight scene: made with the scene, gone with it. It shows the engine's screens
// (the main menu first), runs the game the launcher starts one fixed step at a time, and reports
// the game to the battle display and to the events of its engine's FightEngine.
class FightRoot : public engine::Component, private MatchListener {
public:
    // Which configuration slots the next game is made from (player 1 from slot 0, player 2 from
    // slot 1 and the first stage until set).
    void SetPlayer1(int characterSlot) { player1Slot = characterSlot; }
    void SetPlayer2(int characterSlot) { player2Slot = characterSlot; }
    void SetStage(int slot) { stageSlot = slot; }
    // Computer control of player 1 or 2, for the next game and the running one.
    void SetCPU(int player, bool on);
    bool IsCPU(int player) const;

    // Starts a game from the configuration: the screen showing goes, the battle display comes and
    // round 1 begins. A running game is dropped. False, with an error in the log, when a slot is
    // missing.
    bool StartGame();
    // How well the computer plays, from 0 to 1, read as each game starts; without it (or with a
    // value out of range) the configuration's difficulty holds.
    static constexpr const char* DifficultySetting = "FightEngine.Difficulty";
    // Set from 0 to 1, the computer plays the first player too, that well (scripted runs and
    // soaks play whole fights so); -1, the default, or a value out of range leaves the first
    // player to the player. Never in a network game.
    static constexpr const char* Player1ComputerSetting = "FightEngine.Player1Computer";
    bool IsGameRunning() const { return match.IsRunning(); }

    // A network game: the host serves player 1, the client joins the host's address as player 2.
    // The game starts by itself once both are there, with the host's seed, and is stepped in
    // lockstep with the other side; a lost connection (a time-out, a peer gone, games that differ)
    // shows the connection-lost screen. False, with an error in the log, when it cannot begin.
    bool HostNetworkGame(const NetworkGameOptions& options);
    bool JoinNetworkGame(const std::string& address, const NetworkGameOptions& options);
    // The network game of this fight (running, or the last one lost); nullptr when none.
    const NetworkGame* CurrentNetworkGame() const { return network.get(); }

    // Hides and destroys the screen showing, then shows the one in that slot. The battle display
    // stays under the pause screen; the other screens replace it.
    void ShowScreen(ScreenKind kind);
    Screen* CurrentScreen() const { return currentScreen.Get(); }
    BattleGUI* BattleDisplay() const { return battleDisplay.Get(); }

    // Stops the simulation and the timer; the screens' fixed-step hooks still run. Resuming also
    // takes the pause screen away.
    void PauseGame(bool pause);
    bool IsPaused() const { return paused; }

    // The running (or last) game's fighters; nullptr before the first game.
    CharacterRecord* GetPlayer1();
    CharacterRecord* GetPlayer2();
    const CharacterRecord* GetPlayer1() const;
    const CharacterRecord* GetPlayer2() const;
    // A player's control state (its combo count, its opponent); nullptr before the first game.
    const Fighter* GetControls(int player) const;
    int CurrentRound() const { return match.CurrentRound(); }
    // The running (or last) game's body of a player in the scene, made from its character slot's
    // model template (a plain body when none is registered); nullptr before the first game.
    HitBoxesScript* GetBody(int player) const;

    // The local controls as sampled this step; while a game runs their presses go to the fight.
    const InputState& ControlsInput() const { return controlsInput; }
    // The rig that feeds the local player; found in the scene when not given.
    void SetTouchControls(TouchControlsRig* rig) { touchControls = rig; }
    TouchControlsRig* TouchControls() const { return touchControls.Get(); }

    // The simulation itself, for tests and tools (scripts, test hooks, the trace).
    Match& GetMatch() { return match; }
    const Match& GetMatch() const { return match; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // The fight engine of this fight's engine, which the fight reads its configuration from and
    // reports to.
    FightEngine& Shared() const;
    void HideCurrentScreen();
    void DropBattleDisplay();
    void SampleControls();
    void MakeBodies(const MatchSetup& setup);
    void PlaceBodies();
    int LocalPlayer() const;
    void FinishGame();
    // One fixed step of a network game; true when it took the step (the local path is skipped).
    bool StepNetworkGame();

    void OnGameBegin(const CharacterRecord& player1, const CharacterRecord& player2,
                     const StageSlot& stage) override;
    void OnGameEnd(const CharacterRecord& winner, const CharacterRecord& loser) override;
    void OnRoundBegin(int roundNumber) override;
    void OnRoundEnd(const CharacterRecord& winner, const CharacterRecord& loser) override;
    void OnLifePointsChange(float newFloat, const CharacterRecord& player) override;
    void OnTimer(float time) override;
    void OnNewAlert(const std::string& msg, const CharacterRecord* player) override;
    void OnTimeOver() override;
    void OnHit(const HitBox& hitBox, const MoveInfo& move, const CharacterRecord& attacker) override;
    void OnBlock(const HitBox& hitBox, const MoveInfo& move, const CharacterRecord& blocker) override;
    void OnMove(const MoveInfo& move, const CharacterRecord& performer) override;
    void OnIntroMove(const MoveInfo& move, const CharacterRecord& performer) override;
    float ComputerDifficulty(float fallback);
    std::optional<float> Player1ComputerDifficulty();
    void OnBasicMove(BasicMoveKind kind, const CharacterRecord& character) override;

    Match match;
    int player1Slot = 0;
    int player2Slot = 1;
    int stageSlot = 0;
    std::array<bool, 2> computer = {false, true};
    bool gameActive = false;  // the game shows in this scene and is stepped
    bool paused = false;
    bool finishHandled = false;
    bool startRequested = false;  // asked for from inside a step
    InputState controlsInput;
    engine::Ref<Screen> currentScreen;
    ScreenKind currentKind = ScreenKind::MainMenu;
    engine::Ref<BattleGUI> battleDisplay;
    engine::Ref<TouchControlsRig> touchControls;
    std::array<engine::Ref<HitBoxesScript>, 2> bodies;
    std::unique_ptr<NetworkGame> network;
    bool networkGameStarted = false;
};

}  // namespace fightengine
