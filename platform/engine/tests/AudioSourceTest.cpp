/*
 * Checks how an AudioSource keeps its place in a clip while a TestEngine is stepped by hand, with
 * no need to listen to anything. The Playing fixture registers two clip lengths, spawns one source
 * and advances time in fixed frames, so the tests can compare play time with exact sums. Further
 * tests cover one-shot objects, the ranges of the setters, the table of clip lengths and the audio
 * section of the UiDriver dump.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioClipLengths.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/UiDriver.h"
#include "testsupport/TestEngine.h"

using engine::AudioClip;
using engine::AudioClipLengths;
using engine::AudioSource;
using testsupport::TestEngine;

namespace {

// Frames of a power of two, so that the clock adds up exactly.
constexpr float Frame = 1.0f / 16.0f;

// A source on its own object, with two clips of known length.
class Playing : public ::testing::Test {
protected:
    // The lengths go into a static table that outlives the fixture, which is why the destructor
    // removes them again.
    Playing() {
        AudioClipLengths::Register("Beep", 0.5f);
        AudioClipLengths::Register("Theme", 2.0f);
        source = &engine.Spawn<AudioSource>();
    }
    ~Playing() override {
        AudioClipLengths::Remove("Beep");
        AudioClipLengths::Remove("Theme");
    }

    // Steps whole frames until the given time is reached: 0.4375 s is 7 frames of 0.0625 s. A time
    // that is no multiple of Frame would be rounded up to the next frame.
    void Run(float seconds) {
        for (float passed = 0; passed < seconds; passed += Frame) engine.Step(Frame);
    }

    TestEngine engine;
    // Points to a component spawned in the engine above, so it must not be used once that engine
    // is gone.
    AudioSource* source = nullptr;
};

TEST_F(Playing, AClipThatDoesNotLoopEndsAfterItsLength) {
    source->SetClip(AudioClip("Beep"));
    source->Play();
    Run(0.4375f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.4375f);
    // The eighth frame brings the time to 8 * 0.0625 = 0.5 s, the length of the beep. The time
    // then stays at the end of the clip and does not jump back to 0.
    Run(Frame);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
}

TEST_F(Playing, ALoopingClipPlaysOnAndItsTimeWraps) {
    source->SetClip(AudioClip("Theme"));
    source->SetLoop(true);
    source->Play();
    // 2.5 s of a 2 s clip is one full pass and 0.5 s of the next.
    Run(2.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
}

TEST_F(Playing, AClipOfUnknownLengthCountsAsTheDefaultLength) {
    source->SetClip(AudioClip("Unlisted"));
    source->Play();
    // Stops one frame short of the default length, so that the next frame decides the test.
    Run(AudioClipLengths::DefaultSeconds - Frame);
    EXPECT_TRUE(source->isPlaying());
    Run(Frame);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Playing, PauseKeepsThePlaceAndUnPauseGoesOnFromIt) {
    source->SetClip(AudioClip("Theme"));
    source->Play();
    Run(0.5f);
    source->Pause();
    // A second passes while paused and must not count; after UnPause the time goes on from 0.5 to
    // 0.75. Stop, unlike Pause, gives up the place and returns to 0.
    Run(1.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->UnPause();
    Run(0.25f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(Playing, PlayStartsTheClipAgainFromItsStart) {
    source->SetClip(AudioClip("Theme"));
    source->Play();
    Run(1.0f);
    // Play on a source that is already playing is a restart, not a no-op, and counts as a second
    // play.
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(source->playCount(), 2);
}

TEST_F(Playing, SoundRunsOnRealTimeWhateverTheTimeScale) {
    // A time scale of 0 freezes scaled game time, so the clip can reach 1 s only by the unscaled
    // clock.
    engine.time().timeScale = 0;
    source->SetClip(AudioClip("Theme"));
    source->Play();
    Run(1.0f);
    EXPECT_FLOAT_EQ(source->time(), 1.0f);
}

TEST_F(Playing, APitchOfTwoPlaysTheClipInHalfTheTime) {
    source->SetClip(AudioClip("Theme"));
    source->Play();
    Run(0.5f);
    // The new pitch applies from here on and leaves the place alone: 0.5 s at pitch 1 plus 0.5 s
    // at pitch 2 gives 1.5. Another 0.25 s adds 0.5 and reaches the end at 2.
    source->SetPitch(2.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(source->time(), 1.5f);
    Run(0.25f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Playing, AMutedSourceGoesOnPlaying) {
    source->SetClip(AudioClip("Theme"));
    source->SetMute(true);
    source->Play();
    Run(0.5f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(Playing, ANewClipStopsTheSource) {
    source->SetClip(AudioClip("Theme"));
    source->Play();
    source->SetClip(AudioClip("Beep"));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Playing, NothingPlaysWithoutAClipOrOnAnInactiveObject) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // A refused Play is not counted either.
    EXPECT_EQ(source->playCount(), 0);
    source->SetClip(AudioClip("Theme"));
    source->gameObject().SetActive(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Playing, DeactivatingTheObjectStopsItsSound) {
    source->SetClip(AudioClip("Theme"));
    source->SetLoop(true);
    source->Play();
    source->gameObject().SetActive(false);
    // Activating the object again must not resume the sound, even for a looping clip.
    source->gameObject().SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Playing, AOneShotAtAPointPlaysThereAndGoesWhenItsClipHasPlayed) {
    AudioSource::PlayClipAtPoint(AudioClip("Beep"), {1, 2, 3}, 0.5f);
    engine::GameObject* shot = engine.Find(AudioSource::OneShotObjectName);
    ASSERT_NE(shot, nullptr);
    // The raw pointer would dangle once the object is destroyed. The Ref turns false instead, so
    // it can be tested after the end.
    const engine::Ref<engine::GameObject> held(shot);
    const AudioSource& sound = *shot->GetComponent<AudioSource>();
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_EQ(sound.clip().Name(), "Beep");
    EXPECT_EQ(sound.volume(), 0.5f);
    EXPECT_EQ(sound.spatialBlend(), 1.0f);
    EXPECT_EQ(shot->transform().position(), (engine::Vector3{1, 2, 3}));
    Run(0.4375f);
    EXPECT_TRUE(held);
    // The first of these two frames completes the 0.5 s clip, and by the end of the second the
    // object has to be gone.
    Run(2 * Frame);
    EXPECT_FALSE(held);
}

TEST_F(Playing, AOneShotWithoutAClipMakesNothing) {
    AudioSource::PlayClipAtPoint(AudioClip(), {0, 0, 0});
    EXPECT_EQ(engine.Find(AudioSource::OneShotObjectName), nullptr);
}

// One setter call: the getter and setter as member pointers, the value passed in and the value
// that must be read back.
struct SetterCase {
    const char* name;
    float (AudioSource::*read)() const;
    void (AudioSource::*write)(float);
    float given;
    float kept;
};

class SourceSetters : public ::testing::TestWithParam<SetterCase> {};

TEST_P(SourceSetters, KeepValuesWithinTheirRange) {
    const SetterCase& c = GetParam();
    TestEngine engine;
    AudioSource& source = engine.Spawn<AudioSource>();
    (source.*c.write)(c.given);
    EXPECT_EQ((source.*c.read)(), c.kept);
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// The NaN cases need their own rule, since NaN compares false with both bounds and would slip
// through a plain clamp. Volume and blend fall back to 0, pitch to 1. The names become test names,
// so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SourceSetters,
    ::testing::Values(
        SetterCase{"VolumeAboveOne", &AudioSource::volume, &AudioSource::SetVolume, 1.5f, 1.0f},
        SetterCase{"VolumeBelowZero", &AudioSource::volume, &AudioSource::SetVolume, -1.0f, 0.0f},
        SetterCase{"VolumeNaN", &AudioSource::volume, &AudioSource::SetVolume, NaN, 0.0f},
        SetterCase{"VolumeWithin", &AudioSource::volume, &AudioSource::SetVolume, 0.3f, 0.3f},
        SetterCase{"PitchAboveThree", &AudioSource::pitch, &AudioSource::SetPitch, 5.0f, 3.0f},
        SetterCase{"PitchBelowMinusThree", &AudioSource::pitch, &AudioSource::SetPitch, -4.0f, -3.0f},
        SetterCase{"PitchNaN", &AudioSource::pitch, &AudioSource::SetPitch, NaN, 1.0f},
        SetterCase{"BlendAboveOne", &AudioSource::spatialBlend, &AudioSource::SetSpatialBlend, 2.0f, 1.0f},
        SetterCase{"BlendNaN", &AudioSource::spatialBlend, &AudioSource::SetSpatialBlend, NaN, 0.0f}),
    [](const ::testing::TestParamInfo<SetterCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(SourcePriority, IsClampedToTheEnginesRange) {
    TestEngine engine;
    AudioSource& source = engine.Spawn<AudioSource>();
    // Larger numbers mean lower priority, so 300 ends at LowestPriority and -5 at HighestPriority.
    source.SetPriority(300);
    EXPECT_EQ(source.priority(), AudioSource::LowestPriority);
    source.SetPriority(-5);
    EXPECT_EQ(source.priority(), AudioSource::HighestPriority);
}

TEST(AudioClipLengths, RefusesALengthThatIsNotAPositiveNumber) {
    AudioClipLengths::Register("Broken", -1.0f);
    AudioClipLengths::Register("Endless", std::numeric_limits<float>::infinity());
    // A refused length leaves the clip unlisted, so it gets the default. An empty clip is a
    // different case and has length 0.
    EXPECT_EQ(AudioClipLengths::Of(AudioClip("Broken")), AudioClipLengths::DefaultSeconds);
    EXPECT_EQ(AudioClipLengths::Of(AudioClip("Endless")), AudioClipLengths::DefaultSeconds);
    EXPECT_EQ(AudioClipLengths::Of(AudioClip()), 0.0f);
}

TEST_F(Playing, TheDumpTellsWhatEverySourceWouldPlay) {
    engine::GameObject& root = engine.CreateGameObject("Speakers");
    auto& music = root.AddComponent<AudioSource>();
    music.SetMixerGroup("Music");
    music.SetClip(AudioClip("Theme"));
    music.SetLoop(true);
    music.SetVolume(0.25f);
    music.Play();
    auto& effect = root.AddComponent<AudioSource>();
    effect.SetMixerGroup("Effects");
    effect.SetClip(AudioClip("Beep"));
    effect.SetMute(true);
    effect.SetPitch(1.5f);
    effect.Play();
    Run(0.5f);  // the beep has ended
    // Made after the run, so it is still playing when the dump is taken.
    AudioSource::PlayClipAtPoint(AudioClip("Beep"), {1, 2, 0}, 0.5f);
    source->gameObject().SetActive(false);  // an inactive object's source is left out

    const std::string dump = engine::UiDriver(engine).Dump();
    // Takes everything from the heading to the end, so the comparison also fails if another
    // section follows the audio one.
    const std::string audio = dump.substr(dump.find("[audio]"));
    EXPECT_EQ(audio,
              "[audio]\n"
              "audio Speakers Music \"Theme\" playing volume 0.25 loop\n"
              "audio Speakers Effects \"Beep\" stopped volume 1 muted pitch 1.5\n"
              "audio One shot audio \"Beep\" playing volume 0.5 at (1, 2, 0)\n");
}

TEST(AudioDump, IsLeftOutWithoutAnySource) {
    TestEngine engine;
    engine.CreateGameObject("Canvas");
    EXPECT_EQ(engine::UiDriver(engine).Dump().find("[audio]"), std::string::npos);
}

}  // namespace
