/*
 * Keeps both volumes within 0..1 and announces clips to subscribers; an empty name or a volume of
 * 0 raises nothing.
 */
#include "platform/fightengine/FightEngine.h"

#include <algorithm>

#include "platform/fightengine/FightRoot.h"

namespace fightengine {

namespace {
float ClampVolume(float volume) {
    // Any comparison with NaN is false, so it becomes 0; std::min alone would let it through.
    return volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
}  // NaN too
}  // namespace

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
