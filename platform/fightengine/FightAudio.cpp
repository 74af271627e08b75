/*
 * Creates the fight's audio sources in Awake, then subscribes to the shared engine's two sound
 * events, so that each announcement sets a clip on a source and plays it. Update copies the shared
 * volumes to the sources every frame. OnDestroy disconnects the handlers, because both capture
 * this.
 */
#include "platform/fightengine/FightAudio.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fightengine/FightEngine.h"

namespace fightengine {

engine::AudioSource* FightAudio::EffectVoice(int index) const {
    if (index < 0 || index >= EffectVoiceCount) return nullptr;
    return voices[static_cast<size_t>(index)].Get();
}

void FightAudio::Awake() {
    auto& musicSource = gameObject().AddComponent<engine::AudioSource>();
    musicSource.SetLoop(true);
    musicSource.SetPriority(engine::AudioSource::HighestPriority);
    musicSource.SetMixerGroup(MusicGroup);
    music = &musicSource;
    for (auto& voice : voices) {
        auto& source = gameObject().AddComponent<engine::AudioSource>();
        source.SetMixerGroup(EffectsGroup);
        voice = &source;
    }
    // Subscribed last, once the sources that the handlers play on exist.
    FightEngine& shared = engine().Service<FightEngine>();
    onMusic =
        shared.OnMusic.Subscribe([this](const std::string& clip, float volume) { PlayMusic(clip, volume); });
    onSoundEffect = shared.OnSoundEffect.Subscribe(
        [this](const std::string& clip, float volume) { PlayEffect(clip, volume); });
}

void FightAudio::Update() {
    const FightEngine& shared = engine().Service<FightEngine>();
    if (engine::AudioSource* source = music.Get()) source->SetVolume(shared.MusicVolume());
    for (const auto& voice : voices)
        if (engine::AudioSource* source = voice.Get()) source->SetVolume(shared.SoundVolume());
}

void FightAudio::OnDestroy() {
    onMusic.Disconnect();
    onSoundEffect.Disconnect();
}

void FightAudio::PlayMusic(const std::string& clip, float volume) {
    engine::AudioSource* source = music.Get();
    if (!source) return;
    source->SetClip(engine::AudioClip(clip));
    source->SetVolume(volume);
    source->Play();
}

void FightAudio::PlayEffect(const std::string& clip, float volume) {
    engine::AudioSource* source = EffectVoice(nextVoice);
    // Moves on even when the voice is gone, so one missing source costs a single effect. After
    // voices 0 to 7 the ninth effect takes voice 0 again and replaces its clip, finished or not.
    nextVoice = (nextVoice + 1) % EffectVoiceCount;
    if (!source) return;
    source->SetClip(engine::AudioClip(clip));
    source->SetVolume(volume);
    source->Play();
}

}  // namespace fightengine
