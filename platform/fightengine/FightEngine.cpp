#include "platform/fightengine/FightEngine.h"

#include <algorithm>

#include "platform/fightengine/FightRoot.h"

namespace fightengine {

namespace {
float ClampVolume(float volume) {
    return volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
}  // NaN too
}  // namespace

FightEngine& FightEngine::Instance() {
    static FightEngine instance;
    return instance;
}

void FightEngine::ResetForTests() {
    FightEngine& engine = Instance();
    engine.config = GlobalConfig();
    engine.OnGameBegin.Clear();
    engine.OnGameEnd.Clear();
    engine.OnHit.Clear();
    engine.OnBlock.Clear();
    engine.OnMove.Clear();
    engine.OnBasicMove.Clear();
    engine.OnSoundEffect.Clear();
    engine.OnMusic.Clear();
    engine.musicVolume = 1.0f;
    engine.soundVolume = 1.0f;
    engine.pendingActions.clear();
    engine.currentFight.Reset();
}

void FightEngine::SetMusicVolume(float volume) {
    musicVolume = ClampVolume(volume);
}

void FightEngine::SetSoundVolume(float volume) {
    soundVolume = ClampVolume(volume);
}

void FightEngine::PlaySoundEffect(const std::string& clip) {
    if (!clip.empty() && soundVolume > 0.0f) OnSoundEffect.Raise(clip, soundVolume);
}

void FightEngine::PlayMusic(const std::string& clip) {
    if (!clip.empty() && musicVolume > 0.0f) OnMusic.Raise(clip, musicVolume);
}

}  // namespace fightengine
