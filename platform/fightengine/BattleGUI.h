#pragma once

#include <string>

#include "platform/fightengine/CharacterRecord.h"
#include "platform/fightengine/GlobalConfig.h"
#include "platform/fightengine/Screen.h"

namespace fightengine {

// The battle display: it shows for the whole of a game, under the pause screen too, and receives
// the game's course. Every handler is empty here, so a subclass overrides only what it draws.
class BattleGUI : public Screen {
public:
    // The display's fighters: the running game's records, or nullptr before one has been loaded.
    const CharacterRecord* Player1() const;
    const CharacterRecord* Player2() const;

    // The display's pause button: the game pauses, then the pause screen of the configuration
    // shows over the display. Pausing comes first, so a pause screen that resumes the game as it
    // shows leaves it running. Nothing happens while no game can be paused.
    virtual void ShowPauseScreen();

protected:
    virtual void OnGameBegin(const CharacterRecord& /*player1*/, const CharacterRecord& /*player2*/,
                             const StageSlot& /*stage*/) {}
    virtual void OnGameEnd(const CharacterRecord& /*winner*/, const CharacterRecord& /*loser*/) {}
    virtual void OnRoundBegin(int /*roundNumber*/) {}
    virtual void OnRoundEnd(const CharacterRecord& /*winner*/, const CharacterRecord& /*loser*/) {}
    virtual void OnLifePointsChange(float /*newFloat*/, const CharacterRecord& /*player*/) {}
    // Seconds left in the round; infinity without a time limit.
    virtual void OnTimer(float /*time*/) {}
    // player is nullptr for an alert of no one in particular.
    virtual void OnNewAlert(const std::string& /*msg*/, const CharacterRecord* /*player*/) {}
    virtual void OnTimeOver() {}
    virtual void OnGamePaused(bool /*isPaused*/) {}

private:
    friend class FightRoot;
};

}  // namespace fightengine
