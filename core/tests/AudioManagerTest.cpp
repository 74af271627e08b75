/*
 * Drives the static AudioManager calls against a test engine and checks the audio sources behind
 * them. The fixture registers a template, the first call that needs the manager builds it from
 * there, and the calls after it act on that same object, so volumes, mutes and the voice pointer
 * carry over from one call to the next within a test. Time moves when a test steps the engine, so
 * a fade's volume can be predicted frame by frame. The last test takes the template away and
 * checks what the calls answer when no manager can be made.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/services/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/audio/AudioClipLengths.h"
#include "platform/engine/audio/AudioSource.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

using core::AudioManager;
using engine::AudioClip;
using engine::AudioSource;

namespace {

// Frames of a power of two, so that the clock adds up exactly.
constexpr float Frame = 1.0f / 16.0f;

const AudioClip Beep("UI/Beep");
const AudioClip Back("UI/Back");
const AudioClip MenuTheme("Music/MainMenu");
const AudioClip FightTheme("Music/CinderDocks");

// The manager made from its template, as the menu's first call makes it.
class Audio : public ::testing::Test {
protected:
    // The members below are built before this body runs, so the engine is there to be stepped. The
    // template has to be registered before a test first asks for the manager, because without one
    // the calls do nothing.
    Audio() {
        engine::TemplateRegistry::Register(
            "AudioManager", [](engine::GameObject& root) { root.AddComponent<AudioManager>(); });
        // A length of 0.25 seconds is four frames of 1/16.
        engine::AudioClipLengths::Register(Beep.Name(), 0.25f);
        engine.Step(Frame);  // a frame has passed, as in a running game
    }
    // Both registries are static and so outlive this fixture's engine; what the constructor put in
    // is taken out again for the next test.
    ~Audio() override {
        engine::TemplateRegistry::Remove("AudioManager");
        engine::AudioClipLengths::Remove(Beep.Name());
    }

    // Dereferences the instance unchecked, which relies on the registered template. Music() and
    // Voice() go through here too, so whichever comes first creates the manager. Voice() takes 0
    // to 3, since index 4 gives a null voice.
    AudioManager& Manager() { return *AudioManager::Instance(); }
    AudioSource& Music() { return *Manager().MusicSource(); }
    AudioSource& Voice(int index) { return *Manager().EffectVoice(index); }
    // Eight frames are half a second and sixteen are one second, the numbers the fade tests count
    // in.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(Frame);
    }

    // Declared before the engine, so it is built first and destroyed last and spans the engine's
    // whole life.
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
};

// Six sources are one for music, one for ambient sound and four effect voices. The test loads no
// scene itself: being kept is checked through the persistent scene that the manager's object
// belongs to.
TEST_F(Audio, IsMadeFromItsTemplateWithItsChannelsAndKeptAcrossSceneLoads) {
    AudioManager* manager = AudioManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().name(), "AudioManager");
    EXPECT_EQ(manager->gameObject().scene(), &engine.persistentScene());
    EXPECT_EQ(manager->gameObject().GetComponents<AudioSource>().size(), 6u);

    struct Expected {
        const AudioSource* source;
        bool loop;
        int priority;
    };
    // Voices 0 and 3, the first and the last, stand for the four.
    const Expected channels[] = {{manager->MusicSource(), true, 0},
                                 {manager->AmbientSource(), true, 8},
                                 {manager->EffectVoice(0), false, 16},
                                 {manager->EffectVoice(3), false, 16}};
    for (const Expected& channel : channels) {
        ASSERT_NE(channel.source, nullptr);
        EXPECT_EQ(&channel.source->gameObject(), &manager->gameObject());
        EXPECT_EQ(channel.source->loop(), channel.loop);
        EXPECT_EQ(channel.source->priority(), channel.priority);
        EXPECT_EQ(channel.source->volume(), 1.0f);
        EXPECT_EQ(channel.source->spatialBlend(), 0.0f);
        EXPECT_FALSE(channel.source->mute());
        EXPECT_FALSE(channel.source->isPlaying());
    }
    // One past the last voice gives null and does not wrap round to voice 0.
    EXPECT_EQ(manager->EffectVoice(4), nullptr);
}

// The pointer runs 0, 1, 2, 3 and back to 0, so clip E lands on voice 0, where A was still
// playing. That voice has then played twice, and the pointer, which names the next voice to use,
// stands at 1.
TEST_F(Audio, FiveEffectsInARowUseTheVoicesInTurnAndTheFifthCutsTheOldest) {
    const AudioClip clips[] = {AudioClip("A"), AudioClip("B"), AudioClip("C"), AudioClip("D"),
                               AudioClip("E")};
    for (const AudioClip& clip : clips) AudioManager::PlaySoundEffect(clip);
    EXPECT_EQ(Voice(0).clip().Name(), "E");
    EXPECT_EQ(Voice(0).playCount(), 2);
    EXPECT_EQ(Voice(1).clip().Name(), "B");
    EXPECT_EQ(Voice(2).clip().Name(), "C");
    EXPECT_EQ(Voice(3).clip().Name(), "D");
    EXPECT_EQ(Manager().EffectVoicePointer(), 1);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Voice(i).isPlaying()) << i;
}

// The pitch belongs to one play: the first effect keeps 1.5 on voice 0 while the second starts on
// voice 1 at 1.0.
TEST_F(Audio, AnEffectTakesThePitchItIsGivenAndTheNextOneTheUsualPitch) {
    AudioManager::PlaySoundEffect(Beep, 1.5f);
    AudioManager::PlaySoundEffect(Beep);
    EXPECT_EQ(Voice(0).pitch(), 1.5f);
    EXPECT_EQ(Voice(1).pitch(), 1.0f);
}

// Tries both ways of playing. The pointer still at 0 shows that no voice was used up, and the
// missing one-shot object shows that the positional call made nothing.
TEST_F(Audio, MutedEffectsNeitherPlayNorMoveTheVoicePointer) {
    AudioManager::SetEffectSoundMuted(true);
    AudioManager::PlaySoundEffect(Beep);
    AudioManager::PlaySoundEffect(Beep, engine::Vector3{1, 0, 0});
    EXPECT_FALSE(Voice(0).isPlaying());
    EXPECT_EQ(Manager().EffectVoicePointer(), 0);
    EXPECT_EQ(engine.Find(AudioSource::OneShotObjectName), nullptr);
    EXPECT_TRUE(AudioManager::EffectSoundMuted());
}

// Muting effects holds back new plays and leaves the sources' own mute flag alone, unlike the
// ambient channel, whose source is muted directly.
TEST_F(Audio, MutingEffectsLetsThosePlayingGoOn) {
    AudioManager::PlaySoundEffect(Beep);
    AudioManager::SetEffectSoundMuted(true);
    EXPECT_TRUE(Voice(0).isPlaying());
    EXPECT_FALSE(Voice(0).mute());
}

// A default-made clip is the empty one; it must not use up a voice either.
TEST_F(Audio, AnEffectWithoutAClipPlaysNothing) {
    AudioManager::PlaySoundEffect(AudioClip());
    EXPECT_EQ(Manager().EffectVoicePointer(), 0);
}

// A positional effect gets an object of its own, placed where the speaker stands and carrying its
// own source. It therefore has to be given the effect volume separately from the four voices.
TEST_F(Audio, APositionalEffectPlaysOnceThereAtTheEffectVolume) {
    AudioManager::SetEffectSoundVolume(0.5f);
    engine::GameObject& speaker = engine.CreateGameObject("Speaker");
    speaker.transform().SetPosition({4, 5, 6});
    AudioManager::PlaySoundEffect(Beep, speaker);
    engine::GameObject* shot = engine.Find(AudioSource::OneShotObjectName);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->transform().position(), (engine::Vector3{4, 5, 6}));
    const AudioSource& sound = *shot->GetComponent<AudioSource>();
    EXPECT_EQ(sound.volume(), 0.5f);
    EXPECT_EQ(sound.clip(), Beep);
    EXPECT_EQ(Manager().EffectVoicePointer(), 0);  // not through the voices
}

// Holds a channel's static setter and getter as function pointers, so one test body serves all
// channels. `given` goes in and `kept` must be read back.
struct VolumeCase {
    const char* name;
    void (*set)(float);
    float (*present)();
    float given;
    float kept;
};

class ChannelVolumes : public Audio, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(ChannelVolumes, AreClampedKeptAndGivenToTheSourcesAtOnce) {
    const VolumeCase& c = GetParam();
    c.set(c.given);
    // Exact comparison is right here: the result is a bound (0 or 1) or the given number
    // unchanged, as with 0.3.
    EXPECT_EQ(c.present(), c.kept);
}

// The NaN case expects 1.0 because that is the volume a new manager starts with. The lambda's
// result becomes part of the test's name, so each name must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelVolumes,
    ::testing::Values(
        VolumeCase{"MusicAboveOne", &AudioManager::SetMusicVolume, &AudioManager::MusicVolume, 1.5f, 1.0f},
        VolumeCase{"MusicBelowZero", &AudioManager::SetMusicVolume, &AudioManager::MusicVolume, -1.0f, 0.0f},
        VolumeCase{"MusicWithin", &AudioManager::SetMusicVolume, &AudioManager::MusicVolume, 0.3f, 0.3f},
        VolumeCase{"AmbientAboveOne", &AudioManager::SetAmbientSoundVolume, &AudioManager::AmbientSoundVolume,
                   1.5f, 1.0f},
        VolumeCase{"AmbientBelowZero", &AudioManager::SetAmbientSoundVolume,
                   &AudioManager::AmbientSoundVolume, -1.0f, 0.0f},
        VolumeCase{"EffectsAboveOne", &AudioManager::SetEffectSoundVolume, &AudioManager::EffectSoundVolume,
                   1.5f, 1.0f},
        VolumeCase{"EffectsBelowZero", &AudioManager::SetEffectSoundVolume, &AudioManager::EffectSoundVolume,
                   -1.0f, 0.0f},
        VolumeCase{"MusicNaNKeepsTheOldVolume", &AudioManager::SetMusicVolume, &AudioManager::MusicVolume,
                   std::numeric_limits<float>::quiet_NaN(), 1.0f}),
    [](const ::testing::TestParamInfo<VolumeCase>& caseInfo) { return std::string(caseInfo.param.name); });

// No effect is played first, so idle voices must take the volume as well.
TEST_F(Audio, TheEffectVolumeGoesToEveryVoice) {
    AudioManager::SetEffectSoundVolume(0.25f);
    for (int i = 0; i < AudioManager::EffectVoiceCount; ++i) EXPECT_EQ(Voice(i).volume(), 0.25f) << i;
}

// Two volumes are in play: the channel's own, 0.3, and the one on the source, put to 0 while
// muted. Unmuting has to bring back the channel's.
TEST_F(Audio, UnmutingTheMusicGivesItBackItsVolume) {
    AudioManager::SetMusicVolume(0.3f);
    AudioManager::SetMusicMuted(true);
    EXPECT_TRUE(AudioManager::MusicMuted());
    Music().SetVolume(0);  // as a fade would leave it
    AudioManager::SetMusicMuted(false);
    EXPECT_FALSE(AudioManager::MusicMuted());
    EXPECT_EQ(AudioManager::MusicVolume(), 0.3f);
}

// Silence comes from the source's mute flag, not from stopping it, so the clip runs on underneath.
TEST_F(Audio, AMutedChannelGoesOnPlayingUnheard) {
    AudioManager::PlayMusic(MenuTheme);
    AudioManager::SetMusicMuted(true);
    AudioManager::SetAmbientSoundMuted(true);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_TRUE(Manager().AmbientSource()->mute());
}

TEST_F(Audio, MusicPlaysPausesAndStops) {
    AudioManager::PlayMusic(MenuTheme);
    EXPECT_EQ(AudioManager::CurrentMusic(), MenuTheme);
    EXPECT_TRUE(Music().isPlaying());
    // Lets a quarter of a second pass, so that a time of 0 after the next play means a restart and
    // not a resumed pause.
    Frames(4);
    AudioManager::PauseMusic();
    EXPECT_TRUE(Music().isPaused());
    AudioManager::PlayMusic();
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(Music().time(), 0.0f);  // from the start
    AudioManager::StopMusic();
    EXPECT_FALSE(Music().isPlaying());
    AudioManager::SetMusicLoop(false);
    EXPECT_FALSE(AudioManager::MusicLoop());
}

// Covers three ways to have no clip: none set yet, an empty one, and an empty one with a fade
// time. The last must not start a fade either.
TEST_F(Audio, AmbientSoundPlaysOnlyWithAClip) {
    AudioManager::PlayAmbientSound();
    AudioManager::PlayAmbientSound(AudioClip());
    AudioManager::PlayAmbientSound(AudioClip(), 2.0f);
    EXPECT_FALSE(Manager().AmbientSource()->isPlaying());
    EXPECT_FALSE(Manager().IsAmbientSoundFading());
    AudioManager::PlayAmbientSound(AudioClip("Ambience/Harbour"));
    EXPECT_TRUE(Manager().AmbientSource()->isPlaying());
    EXPECT_EQ(AudioManager::CurrentAmbientSound().Name(), "Ambience/Harbour");
}

// The fade starts in the frame of the call, which already counts that frame's duration.
TEST_F(Audio, ACrossFadeOfTwoSecondsLowersTheOldClipOverOneSecondAndRaisesTheNewOneOverTheNext) {
    // With a channel volume of 0.5 the fade falls from 0.5 to 0 in 16 frames and rises back to
    // 0.5, not to 1, in the next 16.
    AudioManager::SetMusicVolume(0.5f);
    AudioManager::PlayMusic(MenuTheme);
    AudioManager::PlayMusic(FightTheme, 2.0f);
    EXPECT_TRUE(Manager().IsMusicFading());
    EXPECT_EQ(AudioManager::MusicVolume(), 0.5f);
    Frames(8);
    EXPECT_EQ(AudioManager::CurrentMusic(), MenuTheme);
    EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), 0.25f);
    // After 15 of the 16 falling frames a sixteenth of 0.5 is left, and the old clip stays current
    // until the volume has reached 0.
    Frames(7);
    EXPECT_EQ(AudioManager::CurrentMusic(), MenuTheme);
    EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), 0.5f / 16);
    Frames(1);  // one second: the new clip starts from silence
    EXPECT_EQ(AudioManager::CurrentMusic(), FightTheme);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(AudioManager::MusicVolume(), 0.0f);
    Frames(8);
    EXPECT_FLOAT_EQ(AudioManager::MusicVolume(), 0.25f);
    // Compared exactly, since the fade must end on the channel's volume itself and not merely
    // close to it.
    Frames(8);  // two seconds
    EXPECT_EQ(AudioManager::MusicVolume(), 0.5f);
    EXPECT_FALSE(Manager().IsMusicFading());
}

// A time scale of 0 stops game time, so a fade counted in it would never end. One second is 8
// frames down and 8 up, which the 16 frames complete.
TEST_F(Audio, ACrossFadeRunsOnRealTimeWhateverTheTimeScale) {
    engine.time().timeScale = 0;
    AudioManager::PlayMusic(MenuTheme);
    AudioManager::PlayMusic(FightTheme, 1.0f);
    Frames(16);
    EXPECT_EQ(AudioManager::CurrentMusic(), FightTheme);
    EXPECT_EQ(AudioManager::MusicVolume(), 1.0f);
    EXPECT_FALSE(Manager().IsMusicFading());
}

// Four frames are half of the falling part, and twelve more finish the fade. The music volume
// stays at 1 because each channel fades on its own.
TEST_F(Audio, AnAmbientCrossFadeLeavesTheMusicAlone) {
    AudioManager::PlayMusic(MenuTheme);
    AudioManager::PlayAmbientSound(AudioClip("Ambience/Harbour"));
    AudioManager::PlayAmbientSound(AudioClip("Ambience/Temple"), 1.0f);
    Frames(4);
    EXPECT_LT(AudioManager::AmbientSoundVolume(), 1.0f);
    EXPECT_EQ(AudioManager::MusicVolume(), 1.0f);
    Frames(12);
    EXPECT_EQ(AudioManager::CurrentAmbientSound().Name(), "Ambience/Temple");
    EXPECT_EQ(AudioManager::AmbientSoundVolume(), 1.0f);
}

struct SwitchCase {
    const char* name;
    float time;
};

class CrossFadeWithoutTime : public Audio, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(CrossFadeWithoutTime, SwitchesAtOnceAndEnds) {
    AudioManager::SetMusicVolume(0.75f);
    AudioManager::PlayMusic(MenuTheme);
    // Counted once the manager exists and before the call with the fade time, so a higher count
    // later would mean that a fade routine was left running.
    const int routinesBefore = engine.RunningRoutineCount();
    AudioManager::PlayMusic(FightTheme, GetParam().time);
    EXPECT_EQ(AudioManager::CurrentMusic(), FightTheme);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(AudioManager::MusicVolume(), 0.75f);
    EXPECT_FALSE(Manager().IsMusicFading());
    Frames(4);
    EXPECT_EQ(engine.RunningRoutineCount(), routinesBefore);
    EXPECT_EQ(AudioManager::MusicVolume(), 0.75f);
}

// NaN fails every ordered comparison, so a plain `time <= 0` would let it through, and an infinite
// time is above zero but would never finish. Both must switch at once, as zero does.
INSTANTIATE_TEST_SUITE_P(Cases, CrossFadeWithoutTime,
                         ::testing::Values(SwitchCase{"Zero", 0.0f}, SwitchCase{"Negative", -1.0f},
                                           SwitchCase{"NotANumber", std::numeric_limits<float>::quiet_NaN()},
                                           SwitchCase{"Infinite", std::numeric_limits<float>::infinity()}),
                         [](const ::testing::TestParamInfo<SwitchCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

// The play comes a quarter of the way down, at volume 0.75, and must go back to 1. The 40 frames
// outlast the 32 of the fade, so one that was still alive would have brought in FightTheme by
// then.
TEST_F(Audio, ADirectPlayDuringAFadeWinsAndGetsTheChannelVolume) {
    AudioManager::PlayMusic(MenuTheme);
    AudioManager::PlayMusic(FightTheme, 2.0f);
    Frames(4);
    AudioManager::PlayMusic(Back);
    EXPECT_FALSE(Manager().IsMusicFading());
    EXPECT_EQ(AudioManager::MusicVolume(), 1.0f);
    Frames(40);
    EXPECT_EQ(AudioManager::CurrentMusic(), Back);
}

// Stopped after 2 of the 8 falling frames, so the old clip is still current. A fade that lived on
// would start FightTheme at the eighth frame.
TEST_F(Audio, StoppingTheMusicDuringAFadeKeepsItStopped) {
    AudioManager::PlayMusic(MenuTheme);
    AudioManager::PlayMusic(FightTheme, 1.0f);
    Frames(2);
    AudioManager::StopMusic();
    Frames(40);
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_EQ(AudioManager::CurrentMusic(), MenuTheme);
}

// The second fade begins with the volume already halfway down, yet it must end at the channel's
// volume of 1 and not at the value it found.
TEST_F(Audio, ASecondCrossFadeReplacesTheFirst) {
    AudioManager::PlayMusic(MenuTheme);
    AudioManager::PlayMusic(FightTheme, 1.0f);
    Frames(4);
    AudioManager::PlayMusic(Back, 1.0f);
    Frames(40);
    EXPECT_EQ(AudioManager::CurrentMusic(), Back);
    EXPECT_EQ(AudioManager::MusicVolume(), 1.0f);
}

// Does not use the fixture, which would register the template. Setters are not remembered without
// a manager: the music is muted here and still reads as unmuted, and the current clip is the empty
// one, which tests false.
TEST(AudioWithoutInstance, CallsDoNothingAndReadingsGiveTheDefaults) {
    testsupport::LogCapture log(true);
    testsupport::TestEngine engine;
    engine::TemplateRegistry::Remove("AudioManager");
    AudioManager::PlayMusic(MenuTheme);
    AudioManager::PlaySoundEffect(Beep);
    AudioManager::SetMusicMuted(true);
    EXPECT_EQ(AudioManager::MusicVolume(), 1.0f);
    EXPECT_FALSE(AudioManager::MusicMuted());
    EXPECT_FALSE(AudioManager::CurrentMusic());
}

}  // namespace
