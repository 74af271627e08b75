#pragma once

#include <array>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/resources/NamedHandle.h"
#include "platform/engine/ui/Vector.h"
#include "ui/Singleton.h"

namespace engine {
class GameObject;
}

namespace core {

// The game's sound outside the fight (the fight engine plays its own): one looping music channel,
// one looping ambient channel and four effect voices used in turn, each channel with its volume
// and mute, plus positional one-shots and cross-fades between clips on real time.
//
// Every member acts on the one instance, made from the template "AudioManager" on first use and
// kept across scene loads; without an instance (the application quitting) the calls do nothing
// and the readings give the defaults. The sources sit on the manager's own object, made when it
// is created. Main thread only.
class AudioManager final : public ui::Singleton<AudioManager> {
public:
    static constexpr ui::TemplateAttribute Template{"AudioManager", true};

    static constexpr int EffectVoiceCount = 4;
    static constexpr int MusicPriority = 0;
    static constexpr int AmbientPriority = 8;
    static constexpr int EffectPriority = 16;
    // The mixer groups the channels play through (the screen dump names them).
    static constexpr const char* MusicGroup = "Music";
    static constexpr const char* AmbientGroup = "Ambient";
    static constexpr const char* EffectsGroup = "Effects";

    // --- Music --------------------------------------------------------------------------------
    // The current clip, from its start.
    static void PlayMusic();
    static void PlayMusic(const engine::AudioClip& clip);
    // Fades the playing clip out over half the time and the new one in over the other half, on
    // real time. A time of 0 or less (or not a number) switches at once.
    static void PlayMusic(const engine::AudioClip& clip, float crossFadeTime);
    static void PauseMusic();
    static void StopMusic();
    static engine::AudioClip CurrentMusic();
    static bool MusicLoop();
    static void SetMusicLoop(bool loop);
    // The channel's present volume, which differs from the one set during a fade.
    static float MusicVolume();
    // Clamped to 0..1, kept, and given to the channel at once; NaN is refused.
    static void SetMusicVolume(float volume);
    static bool MusicMuted();
    // Unmuting also gives the channel back its volume.
    static void SetMusicMuted(bool muted);

    // --- Ambient sound ------------------------------------------------------------------------
    // Each of these plays only when there is a clip (the current one, or the one given).
    static void PlayAmbientSound();
    static void PlayAmbientSound(const engine::AudioClip& clip);
    static void PlayAmbientSound(const engine::AudioClip& clip, float crossFadeTime);
    static void PauseAmbientSound();
    static void StopAmbientSound();
    static engine::AudioClip CurrentAmbientSound();
    static bool AmbientSoundLoop();
    static void SetAmbientSoundLoop(bool loop);
    static float AmbientSoundVolume();
    static void SetAmbientSoundVolume(float volume);
    static bool AmbientSoundMuted();
    static void SetAmbientSoundMuted(bool muted);

    // --- Effects ------------------------------------------------------------------------------
    // On the next of the four voices, from the start (a fifth effect cuts the oldest); nothing, and
    // the voices stay as they are, while effects are muted or without a clip.
    static void PlaySoundEffect(const engine::AudioClip& clip);
    static void PlaySoundEffect(const engine::AudioClip& clip, float pitch);
    // Once at the object's world position, or at the given one, at the effect volume, outside the
    // four voices.
    static void PlaySoundEffect(const engine::AudioClip& clip, const engine::GameObject& sceneObject);
    static void PlaySoundEffect(const engine::AudioClip& clip, engine::Vector3 position);
    // The volume set (the voices follow it at once).
    static float EffectSoundVolume();
    static void SetEffectSoundVolume(float volume);
    // A switch only: effects already playing go on.
    static bool EffectSoundMuted();
    static void SetEffectSoundMuted(bool muted);

    // --- State, for tests and tools -----------------------------------------------------------
    engine::AudioSource* MusicSource() const { return musicAudioSource.Get(); }
    engine::AudioSource* AmbientSource() const { return ambientSoundAudioSource.Get(); }
    // Voice 0..3; none outside.
    engine::AudioSource* EffectVoice(int index) const;
    // The voice the next effect takes.
    int EffectVoicePointer() const { return effectSoundAudioSourcePointer; }
    bool IsMusicFading() const;
    bool IsAmbientSoundFading() const;

protected:
    void Awake() override;

private:
    // Music and ambient sound work alike; a channel is one of them.
    struct Channel {
        engine::Ref<engine::AudioSource>& source;
        float& volume;
        engine::Coroutine& fade;
    };
    Channel Music() { return {musicAudioSource, musicVolume, musicFade}; }
    Channel Ambient() { return {ambientSoundAudioSource, ambientSoundVolume, ambientFade}; }

    engine::Ref<engine::AudioSource> MakeSource(bool loop, int priority, float volume, const char* group);
    // A direct play, pause or stop of a channel ends its fade, which would otherwise put its own
    // clip on later; the channel gets its volume back.
    void EndFade(Channel channel);
    void Play(Channel channel);
    void Play(Channel channel, const engine::AudioClip& clip);
    void CrossFade(Channel channel, const engine::AudioClip& clip, float crossFadeTime);
    engine::Routine CrossFadeRoutine(Channel channel, engine::AudioClip clip, float crossFadeTime);
    static void SetVolume(Channel channel, float volume);
    static void SetMuted(Channel channel, bool muted);
    void PlayEffect(const engine::AudioClip& clip, float pitch);

    engine::Ref<engine::AudioSource> ambientSoundAudioSource;
    std::array<engine::Ref<engine::AudioSource>, EffectVoiceCount> effectSoundAudioSourceList;
    engine::Ref<engine::AudioSource> musicAudioSource;
    int effectSoundAudioSourcePointer = 0;
    float ambientSoundVolume = 1;
    float effectSoundVolume = 1;
    float musicVolume = 1;
    bool effectSoundMuted = false;
    engine::Coroutine musicFade;
    engine::Coroutine ambientFade;
};

}  // namespace core
