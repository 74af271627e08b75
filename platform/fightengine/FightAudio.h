#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/audio/AudioSource.h"
#include "utility/Event.h"

namespace fightengine {

// The fight's own speakers, beside the fight's root: the stage's music on a looping source and the
// fight's sound effects on voices used in turn, all played as the fight engine announces them
// (FightEngine::OnMusic, OnSoundEffect). The sources follow the engine's music and sound-effect
// volumes every frame, so a switch turned off in the pause screen silences what already plays.
class FightAudio : public engine::Component {
public:
    static constexpr int EffectVoiceCount = 8;
    static constexpr const char* MusicGroup = "Music";
    static constexpr const char* EffectsGroup = "Effects";

    engine::AudioSource* MusicSource() const { return music.Get(); }
    // Voice 0..7; none outside.
    engine::AudioSource* EffectVoice(int index) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayMusic(const std::string& clip, float volume);
    void PlayEffect(const std::string& clip, float volume);

    engine::Ref<engine::AudioSource> music;
    std::array<engine::Ref<engine::AudioSource>, EffectVoiceCount> voices;
    int nextVoice = 0;
    utility::Connection onMusic;
    utility::Connection onSoundEffect;
};

}  // namespace fightengine
