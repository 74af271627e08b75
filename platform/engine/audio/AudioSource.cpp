/*
 * Works out how far a clip has played from a mark, which is a clip position paired with the
 * unscaled time it was taken. While playing, the position is the marked one plus the time since
 * then at the pitch's speed; otherwise it is the marked one alone. Whatever changes the speed or
 * halts the play must therefore deal with the mark first. Reaching the end of a clip changes no
 * state: isPlaying works it out when asked.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioClipLengths.h"

namespace engine {

namespace {
float ClampOr(float value, float low, float high, float whenNaN) {
    // std::clamp would let NaN through, since comparisons with it are false.
    if (std::isnan(value)) return whenNaN;
    return std::clamp(value, low, high);
}
}  // namespace

void AudioSource::SetClip(AudioClip value) {
    Stop();
    clipValue = std::move(value);
}

void AudioSource::SetPriority(int value) {
    priorityValue = std::clamp(value, HighestPriority, LowestPriority);
}

void AudioSource::SetVolume(float value) {
    volumeValue = ClampOr(value, 0.0f, 1.0f, 0.0f);
}

void AudioSource::SetPitch(float value) {
    // Folds in the time so far at the old pitch: 2 s at pitch 1, then 3 s at pitch 2, gives 2 + 6
    // = 8 s. Changing the pitch first would count all 5 s at double speed and give 10.
    Mark();
    pitchValue = ClampOr(value, MinimumPitch, MaximumPitch, 1.0f);
}

void AudioSource::SetSpatialBlend(float value) {
    spatialBlendValue = ClampOr(value, 0.0f, 1.0f, 0.0f);
}

void AudioSource::Play() {
    // On a source already playing, Play starts the clip over and counts once more.
    if (!clipValue || !isActiveAndEnabled()) return;
    state = State::Playing;
    markTime = Now();
    markPosition = 0;
    ++plays;
}

void AudioSource::Pause() {
    if (state != State::Playing) return;
    // Must run while the state is still Playing; once paused, Position returns the old mark and
    // the time played since would be lost.
    Mark();
    state = State::Paused;
}

void AudioSource::UnPause() {
    if (state != State::Paused) return;
    state = State::Playing;
    // Only the mark's time moves, so the length of the pause is not counted as play.
    markTime = Now();
}

void AudioSource::Stop() {
    state = State::Stopped;
    markPosition = 0;
}

bool AudioSource::isPlaying() const {
    if (state != State::Playing) return false;
    return loopValue || Position() < AudioClipLengths::Of(clipValue);
}

float AudioSource::time() const {
    if (state == State::Stopped) return 0;
    const double length = AudioClipLengths::Of(clipValue);
    const double position = Position();
    // Returning here keeps fmod from a zero length, which would give NaN.
    if (length <= 0) return 0;
    // With a 3 s clip, 7.5 s of play is 1.5 s into the third round.
    if (loopValue) return static_cast<float>(std::fmod(position, length));
    return static_cast<float>(std::min(position, length));
}

void AudioSource::PlayClipAtPoint(const AudioClip& clip, Vector3 position, float volume) {
    Engine* engine = Engine::TryCurrent();
    if (!clip || !engine) return;
    GameObject& object = engine->CreateGameObject(OneShotObjectName);
    object.transform().SetPosition(position);
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(clip);
    source.SetSpatialBlend(1);
    source.SetVolume(volume);
    source.Play();
    // The object's end is counted in game time while the sound runs in real time: at a tiny time
    // scale it stays a little longer than the sound, never forever.
    const float scale = std::max(engine->time().timeScale, 0.01f);
    // A 2 s clip at time scale 0.5 gets 1 s of game time, which takes 2 s of real time to pass.
    engine->Destroy(&object, AudioClipLengths::Of(clip) * scale);
}

void AudioSource::OnDisable() {
    Stop();
}

double AudioSource::Now() const {
    return gameObject().engine().time().unscaledTime;
}

double AudioSource::Position() const {
    if (state != State::Playing) return markPosition;
    // A negative pitch moves forward too: -2 advances the position 2 s for each second.
    return markPosition + (Now() - markTime) * std::fabs(static_cast<double>(pitchValue));
}

void AudioSource::Mark() {
    markPosition = Position();
    markTime = Now();
}

}  // namespace engine
