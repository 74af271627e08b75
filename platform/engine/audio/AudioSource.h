#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/resources/NamedHandle.h"
#include "platform/engine/ui/Vector.h"

namespace engine {

// A sound player on an object. There is no sound device: a source plays silently but keeps all a
// device would read (its clip, how far it is into it, volume, mute, pitch, priority), so that
// tests and the screen dump can tell what would be heard. A muted source goes on playing, unheard.
//
// Sound runs on unscaled time: the game's time scale never slows it. A clip that does not loop
// ends after its length (AudioClipLengths) at the source's pitch; a looping one plays until it is
// stopped. Disabling the source, or its object, stops it.
class AudioSource : public Component {
public:
    static constexpr int HighestPriority = 0;
    static constexpr int LowestPriority = 256;
    static constexpr float MinimumPitch = -3.0f;
    static constexpr float MaximumPitch = 3.0f;
    // The object PlayClipAtPoint makes for each sound.
    static constexpr const char* OneShotObjectName = "One shot audio";

    const AudioClip& clip() const { return clipValue; }
    // A new clip stops the source.
    void SetClip(AudioClip value);
    bool loop() const { return loopValue; }
    void SetLoop(bool value) { loopValue = value; }
    // 0 (highest) to 256 (lowest); outside values are clamped.
    int priority() const { return priorityValue; }
    void SetPriority(int value);
    // 0 to 1; outside values are clamped and NaN counts as 0.
    float volume() const { return volumeValue; }
    void SetVolume(float value);
    bool mute() const { return muteValue; }
    void SetMute(bool value) { muteValue = value; }
    // -3 to 3; outside values are clamped and NaN counts as 1. The clip runs at the pitch's size
    // times the real speed (2: an octave up and twice as fast).
    float pitch() const { return pitchValue; }
    void SetPitch(float value);
    // 0 plays flat (menu sounds), 1 fully at the object's position; clamped, NaN counts as 0.
    float spatialBlend() const { return spatialBlendValue; }
    void SetSpatialBlend(float value);
    // The mixer group the source plays through, by name ("Music", "Effects"); empty: the master.
    const std::string& mixerGroup() const { return mixerGroupValue; }
    void SetMixerGroup(std::string value) { mixerGroupValue = std::move(value); }

    // From the start of the clip; nothing plays without a clip or on an inactive source.
    void Play();
    // Keeps the place in the clip; UnPause goes on from there.
    void Pause();
    void UnPause();
    // Back to the start of the clip.
    void Stop();

    // Playing now: started, neither paused nor stopped, and not past the end of a clip that does
    // not loop.
    bool isPlaying() const;
    bool isPaused() const { return state == State::Paused; }
    // Seconds into the clip (of a looping clip, into the current round).
    float time() const;
    // How many times Play has started the clip, for tests and tools.
    int playCount() const { return plays; }

    // Plays the clip once at a place in the world: a new object "One shot audio" there carries a
    // fully positional source at `volume` and is destroyed when the clip has played. Nothing
    // without a clip or without a running engine.
    static void PlayClipAtPoint(const AudioClip& clip, Vector3 position, float volume = 1.0f);

protected:
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    double Now() const;
    // Seconds played since the last mark, at the pitch's speed.
    double Position() const;
    // Folds the time played so far into the mark (before the speed changes or the play pauses).
    void Mark();

    AudioClip clipValue;
    bool loopValue = false;
    int priorityValue = 128;
    float volumeValue = 1;
    bool muteValue = false;
    float pitchValue = 1;
    float spatialBlendValue = 0;
    std::string mixerGroupValue;

    State state = State::Stopped;
    double markTime = 0;      // unscaled time of the mark
    double markPosition = 0;  // seconds into the clip at the mark
    int plays = 0;
};

}  // namespace engine
