/*
 * Plays music, ambient sound and effects through audio sources that Awake adds to the manager's
 * own object. The static calls look up the instance and do nothing, or give a default, when there
 * is none. Music and ambient sound share one set of helpers, which work on a Channel: references
 * to that channel's source, kept volume and fade handle. Starting, pausing or stopping a channel
 * ends its running fade first, so at most one fade drives a source at a time. Effects skip this
 * path and take the voices in rotation, with their own volume and mute flag.
 */
#include "core/services/AudioManager.h"

#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "utility/FloatExtensions.h"

namespace core {

namespace {

// A volume the manager can keep: a number, clamped to 0..1.
bool Acceptable(float volume, const char* channel) {
    // Infinite values pass here because the setters clamp them afterwards; only NaN has no place
    // in the range.
    if (!std::isnan(volume)) return true;
    engine::Log::Warning(std::string("[AudioManager] A volume that is not a number was refused for the ") +
                         channel + " channel.");
    return false;
}

}  // namespace

// --- Creation -------------------------------------------------------------------------------------

void AudioManager::Awake() {
    // Each source starts from the kept volume of its channel, so source and field agree from the
    // beginning. Effect voices do not loop, so a voice falls silent when its clip ends.
    ambientSoundAudioSource = MakeSource(true, AmbientPriority, ambientSoundVolume, AmbientGroup);
    for (auto& voice : effectSoundAudioSourceList)
        voice = MakeSource(false, EffectPriority, effectSoundVolume, EffectsGroup);
    musicAudioSource = MakeSource(true, MusicPriority, musicVolume, MusicGroup);
}

// The source belongs to the game object; the manager keeps only a Ref to it. That is why the other
// methods test Get() before using a source.
engine::Ref<engine::AudioSource> AudioManager::MakeSource(bool loop, int priority, float volume,
                                                          const char* group) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.SetLoop(loop);
    source.SetPriority(priority);
    source.SetVolume(volume);
    source.SetSpatialBlend(0);
    source.SetMute(false);
    source.SetMixerGroup(group);
    return &source;
}

engine::AudioSource* AudioManager::EffectVoice(int index) const {
    // The range is checked on the signed value, before the cast would turn a negative index into a
    // huge one.
    if (index < 0 || index >= EffectVoiceCount) return nullptr;
    return effectSoundAudioSourceList[static_cast<size_t>(index)].Get();
}

// A fade that finishes by itself leaves its handle set, since only EndFade clears it. The handle
// alone therefore does not prove that a fade is running.
bool AudioManager::IsMusicFading() const {
    return musicFade && engine().IsRoutineRunning(musicFade);
}

bool AudioManager::IsAmbientSoundFading() const {
    return ambientFade && engine().IsRoutineRunning(ambientFade);
}

// --- Channels -------------------------------------------------------------------------------------

void AudioManager::EndFade(Channel channel) {
    // The channel is passed by value but holds references, so the changes below reach the
    // manager's own fields.
    if (!channel.fade) return;
    if (engine().IsRoutineRunning(channel.fade)) {
        StopCoroutine(channel.fade);
        // A stopped fade leaves the source at a partial volume. With a kept volume of 0.8 and the
        // fade-out 30% done, the source stands at 0.56 and returns to 0.8 here. The clip is not
        // changed: before the halfway point the old one stays on.
        if (engine::AudioSource* source = channel.source.Get()) source->SetVolume(channel.volume);
    }
    channel.fade = {};
}

// Restarts whatever clip the source holds, so a fade cut short in its first half brings back the
// old clip.
void AudioManager::Play(Channel channel) {
    EndFade(channel);
    if (engine::AudioSource* source = channel.source.Get()) source->Play();
}

void AudioManager::Play(Channel channel, const engine::AudioClip& clip) {
    EndFade(channel);
    if (engine::AudioSource* source = channel.source.Get()) {
        source->SetClip(clip);
        source->Play();
    }
}

void AudioManager::CrossFade(Channel channel, const engine::AudioClip& clip, float crossFadeTime) {
    // A fade already running is dropped rather than blended, so its channel jumps back to the kept
    // volume before the new fade starts going down.
    EndFade(channel);
    // A time of 0 or less would never bring the fade's progress to its end (a negative one even
    // runs it backwards), and an infinite one would not move it: such a fade is a switch.
    if (!(crossFadeTime > 0) || !std::isfinite(crossFadeTime)) {
        Play(channel, clip);
        // Brings the source in line with the kept volume, so the switch ends in the same state as
        // a completed fade.
        if (engine::AudioSource* source = channel.source.Get()) source->SetVolume(channel.volume);
        return;
    }
    // The handle is stored in the manager's field, through the reference, so that EndFade can find
    // and stop this fade later.
    channel.fade = StartCoroutine(CrossFadeRoutine(channel, clip, crossFadeTime));
}

// Each half takes half the time of real time: the old clip goes down to silence, the new one
// comes up from it. The volume is read from the channel every frame, so a change of the channel's
// volume during the fade is followed.
engine::Routine AudioManager::CrossFadeRoutine(Channel channel, engine::AudioClip clip, float crossFadeTime) {
    // Progress per second for one half. A fade of 4 seconds gives 0.5, so each half takes about 2
    // seconds, rounded up to whole frames.
    const float speed = 1.0f / (crossFadeTime * 0.5f);
    float progress = 0;
    while (progress < 1) {
        // The source is looked up again in each frame, because it may have gone while the routine
        // was waiting.
        if (engine::AudioSource* source = channel.source.Get())
            source->SetVolume((1 - progress) * channel.volume);
        // Unscaled time keeps the fade moving at its normal pace when the game is slowed or paused
        // through the time scale.
        progress += engine::Time::unscaledDeltaTime() * speed;
        co_await engine::NextFrame();
    }
    // The clip is swapped only after the fade-out loop ends, so CurrentMusic and
    // CurrentAmbientSound report the old clip during the first half.
    if (engine::AudioSource* source = channel.source.Get()) {
        source->SetClip(clip);
        source->Play();
    }
    // The first pass of the next loop sets the volume to 0 before the routine waits, so the new
    // clip is silent in the frame it starts.
    progress = 0;
    while (progress < 1) {
        if (engine::AudioSource* source = channel.source.Get()) source->SetVolume(progress * channel.volume);
        progress += engine::Time::unscaledDeltaTime() * speed;
        co_await engine::NextFrame();
    }
    // The last step above stops short of the channel's volume; the fade ends at it.
    if (engine::AudioSource* source = channel.source.Get()) source->SetVolume(channel.volume);
}

// The kept volume changes along with the source. During a fade, the next frame replaces the
// source's volume with the fade's share of the new value: halfway up with 0.6 kept gives 0.3.
void AudioManager::SetVolume(Channel channel, float volume) {
    channel.volume = utility::FloatExtensions::ClampToUnit(volume);
    if (engine::AudioSource* source = channel.source.Get()) source->SetVolume(channel.volume);
}

// The mute flag lives on the source itself, so without a source there is nothing to remember it
// and the call has no effect.
void AudioManager::SetMuted(Channel channel, bool muted) {
    engine::AudioSource* source = channel.source.Get();
    if (!source) return;
    source->SetMute(muted);
    // During a fade this sets the full kept volume for a moment; the fade's next step takes over
    // again.
    if (!muted) source->SetVolume(channel.volume);
}

// --- Music ----------------------------------------------------------------------------------------

void AudioManager::PlayMusic() {
    // Unlike PlayAmbientSound, no check is made that the source has a clip, and a running fade is
    // ended either way.
    if (AudioManager* self = Instance()) self->Play(self->Music());
}

void AudioManager::PlayMusic(const engine::AudioClip& clip) {
    if (AudioManager* self = Instance()) self->Play(self->Music(), clip);
}

void AudioManager::PlayMusic(const engine::AudioClip& clip, float crossFadeTime) {
    if (AudioManager* self = Instance()) self->CrossFade(self->Music(), clip, crossFadeTime);
}

void AudioManager::PauseMusic() {
    if (AudioManager* self = Instance()) {
        // The fade has to end before the pause: at its halfway point it would call Play and the
        // music would sound again.
        self->EndFade(self->Music());
        if (engine::AudioSource* source = self->MusicSource()) source->Pause();
    }
}

void AudioManager::StopMusic() {
    if (AudioManager* self = Instance()) {
        // The same order as in PauseMusic. A new clip that has not yet been swapped in is dropped
        // with its fade.
        self->EndFade(self->Music());
        if (engine::AudioSource* source = self->MusicSource()) source->Stop();
    }
}

engine::AudioClip AudioManager::CurrentMusic() {
    const AudioManager* self = Instance();
    const engine::AudioSource* source = self ? self->MusicSource() : nullptr;
    return source ? source->clip() : engine::AudioClip();
}

bool AudioManager::MusicLoop() {
    const AudioManager* self = Instance();
    const engine::AudioSource* source = self ? self->MusicSource() : nullptr;
    // The default matches the looping source that Awake makes.
    return source ? source->loop() : true;
}

void AudioManager::SetMusicLoop(bool loop) {
    const AudioManager* self = Instance();
    if (engine::AudioSource* source = self ? self->MusicSource() : nullptr) source->SetLoop(loop);
}

float AudioManager::MusicVolume() {
    const AudioManager* self = Instance();
    const engine::AudioSource* source = self ? self->MusicSource() : nullptr;
    // Reads the source, not the kept volume, so a settings slider filled from here during a fade
    // would show a passing value.
    return source ? source->volume() : 1.0f;
}

void AudioManager::SetMusicVolume(float volume) {
    // The check comes before Instance(), so a refused value does not cause the manager to be
    // created.
    if (!Acceptable(volume, "music")) return;
    if (AudioManager* self = Instance()) SetVolume(self->Music(), volume);
}

bool AudioManager::MusicMuted() {
    const AudioManager* self = Instance();
    const engine::AudioSource* source = self ? self->MusicSource() : nullptr;
    return source && source->mute();
}

void AudioManager::SetMusicMuted(bool muted) {
    if (AudioManager* self = Instance()) SetMuted(self->Music(), muted);
}

// --- Ambient sound --------------------------------------------------------------------------------

void AudioManager::PlayAmbientSound() {
    AudioManager* self = Instance();
    const engine::AudioSource* source = self ? self->AmbientSource() : nullptr;
    // With no current clip the call returns before Play, so a first cross-fade from silence
    // carries on undisturbed.
    if (source && source->clip()) self->Play(self->Ambient());
}

void AudioManager::PlayAmbientSound(const engine::AudioClip& clip) {
    // An empty clip leaves the channel and any running fade alone; silencing the channel takes
    // StopAmbientSound.
    if (!clip) return;
    if (AudioManager* self = Instance()) self->Play(self->Ambient(), clip);
}

void AudioManager::PlayAmbientSound(const engine::AudioClip& clip, float crossFadeTime) {
    if (!clip) return;
    // Replaces an ambient fade already running; the music channel has its own handle and is not
    // touched.
    if (AudioManager* self = Instance()) self->CrossFade(self->Ambient(), clip, crossFadeTime);
}

void AudioManager::PauseAmbientSound() {
    if (AudioManager* self = Instance()) {
        // As with music, a fade left running would start its new clip after the pause.
        self->EndFade(self->Ambient());
        if (engine::AudioSource* source = self->AmbientSource()) source->Pause();
    }
}

void AudioManager::StopAmbientSound() {
    if (AudioManager* self = Instance()) {
        // Ending the fade also restores the kept volume, so a later play does not start at a
        // half-faded level.
        self->EndFade(self->Ambient());
        if (engine::AudioSource* source = self->AmbientSource()) source->Stop();
    }
}

engine::AudioClip AudioManager::CurrentAmbientSound() {
    const AudioManager* self = Instance();
    const engine::AudioSource* source = self ? self->AmbientSource() : nullptr;
    return source ? source->clip() : engine::AudioClip();
}

bool AudioManager::AmbientSoundLoop() {
    const AudioManager* self = Instance();
    const engine::AudioSource* source = self ? self->AmbientSource() : nullptr;
    return source ? source->loop() : true;
}

void AudioManager::SetAmbientSoundLoop(bool loop) {
    const AudioManager* self = Instance();
    if (engine::AudioSource* source = self ? self->AmbientSource() : nullptr) source->SetLoop(loop);
}

float AudioManager::AmbientSoundVolume() {
    const AudioManager* self = Instance();
    const engine::AudioSource* source = self ? self->AmbientSource() : nullptr;
    // Like the music reading, this follows the fade; the default equals the initial kept volume.
    return source ? source->volume() : 1.0f;
}

void AudioManager::SetAmbientSoundVolume(float volume) {
    if (!Acceptable(volume, "ambient")) return;
    // Channels keep separate volumes, so this leaves music and effects as they are.
    if (AudioManager* self = Instance()) SetVolume(self->Ambient(), volume);
}

bool AudioManager::AmbientSoundMuted() {
    const AudioManager* self = Instance();
    const engine::AudioSource* source = self ? self->AmbientSource() : nullptr;
    return source && source->mute();
}

void AudioManager::SetAmbientSoundMuted(bool muted) {
    if (AudioManager* self = Instance()) SetMuted(self->Ambient(), muted);
}

// --- Effects --------------------------------------------------------------------------------------

void AudioManager::PlayEffect(const engine::AudioClip& clip, float pitch) {
    // Returning here leaves the pointer in place, so a muted or empty effect does not use up a
    // voice.
    if (effectSoundMuted || !clip) return;
    if (engine::AudioSource* voice = EffectVoice(effectSoundAudioSourcePointer)) {
        voice->SetClip(clip);
        // A voice keeps the pitch of its last effect, so it is set every time. The overload
        // without a pitch passes 1 for this reason.
        voice->SetPitch(pitch);
        voice->Play();
    }
    // Advances even when the voice is missing, so one lost source cannot block the rotation. After
    // voice 3 comes (3 + 1) % 4 = 0.
    effectSoundAudioSourcePointer = (effectSoundAudioSourcePointer + 1) % EffectVoiceCount;
}

void AudioManager::PlaySoundEffect(const engine::AudioClip& clip) {
    if (AudioManager* self = Instance()) self->PlayEffect(clip, 1.0f);
}

void AudioManager::PlaySoundEffect(const engine::AudioClip& clip, float pitch) {
    if (AudioManager* self = Instance()) self->PlayEffect(clip, pitch);
}

void AudioManager::PlaySoundEffect(const engine::AudioClip& clip, const engine::GameObject& sceneObject) {
    // The position is read once, at the call; the sound does not follow the object if it moves.
    PlaySoundEffect(clip, sceneObject.transform().position());
}

void AudioManager::PlaySoundEffect(const engine::AudioClip& clip, engine::Vector3 position) {
    const AudioManager* self = Instance();
    if (!self || self->effectSoundMuted || !clip) return;
    // The volume is handed over at the start. SetEffectSoundVolume updates only the rotating
    // voices, so a one-shot already playing is not adjusted by it.
    engine::AudioSource::PlayClipAtPoint(clip, position, self->effectSoundVolume);
}

float AudioManager::EffectSoundVolume() {
    const AudioManager* self = Instance();
    // Effects have no fade, so the kept value is returned directly instead of asking a voice.
    return self ? self->effectSoundVolume : 1.0f;
}

void AudioManager::SetEffectSoundVolume(float volume) {
    if (!Acceptable(volume, "effects")) return;
    AudioManager* self = Instance();
    if (!self) return;
    // Kept as well as applied, because positional one-shots read the field when they start.
    self->effectSoundVolume = utility::FloatExtensions::ClampToUnit(volume);
    for (const auto& voice : self->effectSoundAudioSourceList)
        if (engine::AudioSource* source = voice.Get()) source->SetVolume(self->effectSoundVolume);
}

bool AudioManager::EffectSoundMuted() {
    const AudioManager* self = Instance();
    return self && self->effectSoundMuted;
}

void AudioManager::SetEffectSoundMuted(bool muted) {
    // The flag is tested only when an effect starts, and no source is muted, so unmuting has no
    // volume to restore.
    if (AudioManager* self = Instance()) self->effectSoundMuted = muted;
}

}  // namespace core
