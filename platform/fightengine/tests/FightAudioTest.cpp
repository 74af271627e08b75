/*
 * Checks that FightAudio turns the music and effect calls made on the FightEngine service into
 * playing audio sources, follows later volume changes and unsubscribes when it is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/fightengine/FightAudio.h"
#include "platform/fightengine/FightEngine.h"
#include "testsupport/TestEngine.h"

using fightengine::FightAudio;
using fightengine::FightEngine;

namespace {

class FightSpeakers : public ::testing::Test {
protected:
    // The order of these members matters: the two below are initialised from the engine.
    testsupport::TestEngine engine;
    FightEngine& fightEngine = engine.Service<FightEngine>();
    FightAudio& speakers = engine.Spawn<FightAudio>();
};

TEST_F(FightSpeakers, PlayTheStageMusicInALoopAtTheMusicVolume) {
    fightEngine.SetMusicVolume(0.5f);
    fightEngine.PlayMusic("Music/CinderDocks");
    const engine::AudioSource& music = *speakers.MusicSource();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(music.loop());
    EXPECT_EQ(music.clip().Name(), "Music/CinderDocks");
    EXPECT_EQ(music.volume(), 0.5f);
}

// Nine sounds, Hit0 to Hit8, go to eight voices: the ninth wraps round and replaces Hit0 on voice
// 0, while voices 1 to 7 keep theirs. An index past the last voice gives null.
TEST_F(FightSpeakers, PlayEffectsOnTheirVoicesInTurn) {
    for (int i = 0; i <= FightAudio::EffectVoiceCount; ++i)
        fightEngine.PlaySoundEffect("Hit" + std::to_string(i));
    EXPECT_EQ(speakers.EffectVoice(0)->clip().Name(), "Hit8");
    EXPECT_EQ(speakers.EffectVoice(1)->clip().Name(), "Hit1");
    EXPECT_EQ(speakers.EffectVoice(7)->clip().Name(), "Hit7");
    EXPECT_EQ(speakers.EffectVoice(8), nullptr);
}

TEST_F(FightSpeakers, FollowTheVolumesSetWhileTheyPlay) {
    fightEngine.PlayMusic("Music/CinderDocks");
    fightEngine.PlaySoundEffect("Hit");
    fightEngine.SetMusicVolume(0);
    fightEngine.SetSoundVolume(0.25f);
    // The new volumes are checked after a step, on sources that were already playing.
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(speakers.MusicSource()->volume(), 0.0f);
    EXPECT_EQ(speakers.EffectVoice(0)->volume(), 0.25f);
}

// Handlers left behind would be called on a destroyed component at the next sound.
TEST_F(FightSpeakers, StopListeningWhenTheyGo) {
    engine.Destroy(&speakers.gameObject());
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(fightEngine.OnMusic.HandlerCount(), 0);
    EXPECT_EQ(fightEngine.OnSoundEffect.HandlerCount(), 0);
}

}  // namespace
