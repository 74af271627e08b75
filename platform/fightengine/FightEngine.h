#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/fightengine/CharacterRecord.h"
#include "platform/fightengine/GlobalConfig.h"
#include "platform/fightengine/MoveInfo.h"
#include "utility/Event.h"

namespace fightengine {

class FightRoot;

// A press of an on-screen (or keyboard) fight button that no fight step has taken yet.
struct SynchronisedAction {
    int button = 0;
};

// The part of the fight engine that exists before, between and after fights: the configuration
// the game writes into, the events it listens to, the volumes and the pending actions. A service
// of the engine (engine.Service<FightEngine>()), so each engine starts with a fresh configuration,
// no subscribers, full volumes and nothing pending. Main thread only.
class FightEngine {
public:
    GlobalConfig config;

    // Raised by the running fight after the battle display's own handler.
    utility::Event<const CharacterRecord& /*player1*/, const CharacterRecord& /*player2*/, const StageSlot&>
        OnGameBegin;
    utility::Event<const CharacterRecord& /*winner*/, const CharacterRecord& /*loser*/> OnGameEnd;
    utility::Event<const HitBox&, const MoveInfo&, const CharacterRecord& /*attacker*/> OnHit;
    utility::Event<const HitBox&, const MoveInfo&, const CharacterRecord& /*blocker*/> OnBlock;
    utility::Event<const MoveInfo&, const CharacterRecord& /*performer*/> OnMove;
    utility::Event<const MoveInfo&, const CharacterRecord& /*performer*/> OnIntroMove;
    utility::Event<BasicMoveKind, const CharacterRecord&> OnBasicMove;
    // What an audio layer would play, with the volume it would play it at; nothing is raised at
    // volume 0.
    utility::Event<const std::string& /*clip*/, float /*volume*/> OnSoundEffect;
    utility::Event<const std::string& /*clip*/, float /*volume*/> OnMusic;

    float MusicVolume() const { return musicVolume; }
    float SoundVolume() const { return soundVolume; }
    // Clamped to 0..1.
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    void PlaySoundEffect(const std::string& clip);
    void PlayMusic(const std::string& clip);

    // Filled by the touch controls, emptied by the next fight step; the menu empties it so that a
    // press made as a fight was left never reaches the next one.
    std::vector<SynchronisedAction>& PendingSynchronisedActions() { return pendingActions; }
    void ClearPendingSynchronisedActions() { pendingActions.clear(); }

    // The fight of the loaded fight scene; nullptr outside one.
    FightRoot* CurrentFight() const { return currentFight.Get(); }

private:
    friend class FightRoot;

    float musicVolume = 1.0f;
    float soundVolume = 1.0f;
    std::vector<SynchronisedAction> pendingActions;
    engine::Ref<FightRoot> currentFight;
};

}  // namespace fightengine
