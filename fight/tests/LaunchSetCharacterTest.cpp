/*
 * Checks how SetCharacter turns a hero into an engine character slot, above all how it rebuilds
 * the attack move list. The slot's own moves stay in front, null entries and tagged moves go, and
 * the new hero's moves follow: regular, punches, kicks, special, ultimate. Each test gets a fresh
 * slot, calls SetCharacter once or twice and reads the result, with no frames run and no fight
 * started.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fight/tests/LaunchTestSupport.h"

namespace {

using launchtest::LaunchScene;
using launchtest::MoveNames;
using ::testing::ElementsAre;

class LaunchSetCharacter : public ::testing::Test {
protected:
    // Spawned on first use and then kept, so two calls in one test go through the same screen. The
    // fixture only points at it and does not delete it.
    fight::CustomMainMenuScreen& Screen() {
        if (!screen) screen = &scene.engine.Spawn<fight::CustomMainMenuScreen>();
        return *screen;
    }
    // front() needs at least one move set in the slot; tests rely on a new slot having one before
    // SetCharacter runs.
    fightengine::MoveSet& MoveSet() { return slot.moves.front(); }

    LaunchScene scene;
    fightengine::CharacterSlot slot;
    fight::CustomMainMenuScreen* screen = nullptr;
};

TEST_F(LaunchSetCharacter, CopiesTheHeroIntoTheSlot) {
    const core::GameCharacter hero = launchtest::FullHero(1, "Aren");

    Screen().SetCharacter(slot, hero);

    EXPECT_EQ(slot.characterName, "Aren");
    EXPECT_EQ(slot.characterTemplate, "Characters/Aren");
    EXPECT_EQ(slot.avatar, "Avatars/Aren");
    EXPECT_EQ(slot.smallPortrait, "ArenPortrait");
    EXPECT_EQ(slot.largePortrait, "ArenPortrait");
    const fightengine::BasicMoves& basic = MoveSet().basicMoves;
    EXPECT_EQ(basic.idle.clip1, "ArenIdle");
    EXPECT_EQ(basic.idle.clip2, "ArenIdle2");
    EXPECT_EQ(basic.jumpStraight.clip1, "ArenJump");
    EXPECT_EQ(basic.moveForward.clip1, "ArenWalk");
    EXPECT_EQ(basic.crouching.clip1, "ArenCrouch");
    ASSERT_NE(MoveSet().cinematicIntro, nullptr);
    EXPECT_EQ(MoveSet().cinematicIntro->moveName, "ArenIntro");
    EXPECT_THAT(MoveNames(MoveSet().attackMoves),
                ElementsAre("ArenJab", "ArenKick", "ArenPunch1", "ArenPunch2", "ArenKick1", "ArenKick2",
                            "ArenSpecial", "ArenUltimate"));
}

TEST_F(LaunchSetCharacter, KeepsTheSlotsOwnMovesAndDropsEmptyAndTaggedOnes) {
    // Matching ignores case and finds the word inside a longer text: "signature" and "A SIGNATURE
    // move" both go, while "grab" stays.
    MoveSet().attackMoves = {launchtest::Move("Taunt"), nullptr, launchtest::Move("Old", "signature"),
                             launchtest::Move("Older", "A SIGNATURE move"),
                             launchtest::Move("Throw", "grab")};
    const core::GameCharacter hero = launchtest::BareHero(1, "Aren");

    Screen().SetCharacter(slot, hero);

    EXPECT_THAT(MoveNames(MoveSet().attackMoves), ElementsAre("Taunt", "Throw", "DefaultJab", "DefaultKick"));
}

// The first call's eight moves carry the tag, so the second drops them before it appends eight
// again: Taunt plus eight makes nine.
TEST_F(LaunchSetCharacter, TheSameHeroTwiceLeavesOneCopyOfEachMove) {
    const core::GameCharacter hero = launchtest::FullHero(1, "Aren");
    MoveSet().attackMoves = {launchtest::Move("Taunt")};

    Screen().SetCharacter(slot, hero);
    Screen().SetCharacter(slot, hero);

    EXPECT_THAT(MoveNames(MoveSet().attackMoves),
                ElementsAre("Taunt", "ArenJab", "ArenKick", "ArenPunch1", "ArenPunch2", "ArenKick1",
                            "ArenKick2", "ArenSpecial", "ArenUltimate"));
}

TEST_F(LaunchSetCharacter, ABareHeroGetsTheCatalogueDefaultsAndNothingOfTheHeroBefore) {
    const core::GameCharacter full = launchtest::FullHero(1, "Aren");
    const core::GameCharacter bare = launchtest::BareHero(2, "Brisa");

    Screen().SetCharacter(slot, full);
    Screen().SetCharacter(slot, bare);

    EXPECT_EQ(slot.characterName, "Brisa");
    EXPECT_EQ(MoveSet().basicMoves.idle.clip1, "DefaultIdle");
    EXPECT_EQ(MoveSet().basicMoves.crouching.clip1, "DefaultCrouch");
    // A hero without an intro must clear the field, or Brisa would keep Aren's.
    EXPECT_EQ(MoveSet().cinematicIntro, nullptr);
    EXPECT_THAT(MoveNames(MoveSet().attackMoves), ElementsAre("DefaultJab", "DefaultKick"));
}

TEST_F(LaunchSetCharacter, SkipsSignatureMovesThatAreNotSet) {
    core::GameCharacter hero = launchtest::FullHero(1, "Aren");
    // Only the ultimate is set, so intro and special are null and must leave no empty entry in the
    // list.
    auto signature = std::make_shared<core::GameCharacterSignatureMoves>();
    signature->ultimate = launchtest::Move("ArenUltimate");
    hero.SetSignatureMoves(signature);
    hero.SetPunchingComboSet(nullptr);

    Screen().SetCharacter(slot, hero);

    EXPECT_EQ(MoveSet().cinematicIntro, nullptr);
    EXPECT_THAT(MoveNames(MoveSet().attackMoves),
                ElementsAre("ArenJab", "ArenKick", "ArenKick1", "ArenKick2", "ArenUltimate"));
}

// FullHero builds its moves without the tag, so SetCharacter has to write it; a later call knows
// by it which moves to drop.
TEST_F(LaunchSetCharacter, EveryAppendedMoveCarriesTheTag) {
    const core::GameCharacter hero = launchtest::FullHero(1, "Aren");

    Screen().SetCharacter(slot, hero);

    for (const fightengine::MovePtr& move : MoveSet().attackMoves)
        EXPECT_EQ(move->description, core::GameCharacter::MoveTag()) << move->moveName;
}

}  // namespace
