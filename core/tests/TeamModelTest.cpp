/*
 * Checks the team model: limits on a member's health, the round trip to the saved form, selection,
 * the ability to fight, and levels. A team gets its members all at once, which also drops the
 * selection, and healths are then assigned by position. Most tests need only the team object; the
 * last one sets up a hub because levels are read from the player record.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/model/GameTeam.h"
#include "testsupport/core/FightTestHub.h"
#include "utility/Exceptions.h"

namespace {

using core::GameTeam;
using core::GameTeamMember;

TEST(TeamMember, HealthIsKeptWithinZeroAndOne) {
    struct Case {
        float given, stored;
        bool dead, full;
    };
    // A member is dead below 0.0001 and at full health above 0.9999; both limits themselves count
    // as neither. Values within 0 and 1 are stored unchanged, so 0.00005 is kept although the
    // member is dead. NaN is stored as 0, so it cannot slip through the comparisons.
    const std::vector<Case> cases = {
        {0.00005f, 0.00005f, true, false}, {0.0001f, 0.0001f, false, false},
        {0.5f, 0.5f, false, false},        {0.9999f, 0.9999f, false, false},
        {0.99995f, 0.99995f, false, true}, {1.7f, 1.0f, false, true},
        {-0.3f, 0.0f, true, false},        {std::numeric_limits<float>::quiet_NaN(), 0.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        GameTeamMember member(7);
        EXPECT_EQ(member.HealthRatio(), 1.0f);
        member.SetHealthRatio(c.given);
        EXPECT_EQ(member.HealthRatio(), c.stored);
        EXPECT_EQ(member.IsDead(), c.dead);
        EXPECT_EQ(member.IsAtFullHealth(), c.full);
        EXPECT_EQ(GameTeamMember(7, c.given).HealthRatio(), c.stored) << "the constructor clamps too";
    }
}

TEST(Team, ANewTeamIsEmptyAndCannotFight) {
    GameTeam team;
    EXPECT_EQ(team.MemberCount(), 0);
    EXPECT_FALSE(team.IsAbleToFight());
    EXPECT_EQ(team.SelectedMember(), nullptr);
    EXPECT_EQ(team.ConvertToPersistentData(), core::PersistentStoryModeTeam{});
    EXPECT_THROW(team.Item(0), utility::ArgumentOutOfRangeException);
}

TEST(Team, StoresAndRestoresItsMembersInOrder) {
    GameTeam team;
    team.InitializeMembers(std::vector<int>{5, 9, 12});
    core::PersistentStoryModeTeam stored = team.ConvertToPersistentData();
    EXPECT_EQ(stored.memberIdentifiers, (std::vector<int>{5, 9, 12}));
    EXPECT_EQ(stored.memberHealthRatios, (std::vector<float>{1, 1, 1}));

    team.SetMemberHealths(std::vector<float>{0.25f, 0.0f, 0.75f});
    stored = team.ConvertToPersistentData();
    GameTeam restored;
    // The members have to come first, because healths are assigned to members that already exist.
    restored.InitializeMembers(stored.memberIdentifiers);
    restored.SetMemberHealths(stored.memberHealthRatios);
    EXPECT_EQ(restored.ConvertToPersistentData(), stored);
    EXPECT_EQ(restored[2].CharacterIdentifier(), 12);
    EXPECT_THROW(restored.Item(3), utility::ArgumentOutOfRangeException);
    // A negative position is refused like one past the end; it does not count from the back.
    EXPECT_THROW(restored.Item(-1), utility::ArgumentOutOfRangeException);
}

TEST(Team, HealthsAreSetMemberByMemberAsFarAsBothGo) {
    struct Case {
        const char* name;
        std::vector<float> given;
        std::vector<float> healths;
    };
    // Two values leave the third member at its earlier 0.5, and a fourth value has no member and
    // is dropped. Values out of range are clamped one by one, so -1 becomes 0 and 3 becomes 1.
    const std::vector<Case> cases = {
        {"two values", {0.2f, 0.4f}, {0.2f, 0.4f, 0.5f}},
        {"four values", {0.2f, 0.4f, 0.6f, 0.8f}, {0.2f, 0.4f, 0.6f}},
        {"none", {}, {0.5f, 0.5f, 0.5f}},
        {"out of range", {-1.0f, 3.0f, 0.5f}, {0.0f, 1.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTeam team;
        team.InitializeMembers(std::vector<int>{1, 2, 3});
        // A start of 0.5 differs from the full health of new members, so an untouched member can
        // be told from one that was reset.
        team.SetMemberHealths(std::vector<float>{0.5f, 0.5f, 0.5f});
        team.SetMemberHealths(c.given);
        EXPECT_EQ(team.ConvertToPersistentData().memberHealthRatios, c.healths);
    }
}

TEST(Team, SelectionFollowsTheTeam) {
    GameTeam team;
    // Hero 4 appears twice, so that the choice between positions 0 and 2 is tested.
    team.InitializeMembers(std::vector<int>{4, 8, 4});
    team.SelectMemberWithIdentifier(4);
    ASSERT_NE(team.SelectedMember(), nullptr);
    EXPECT_EQ(team.SelectedMember(), &team[0]) << "the first member with the hero";
    team.SelectMemberWithIdentifier(99);
    EXPECT_EQ(team.SelectedMember(), nullptr) << "a hero without a member clears the selection";

    team.SelectMemberWithIdentifier(8);
    // Hero 8 is in both teams on purpose: a selection remembered by identifier would carry over to
    // the new team, but it must be gone.
    team.InitializeMembers(std::vector<int>{8, 1, 2});
    EXPECT_EQ(team.SelectedMember(), nullptr) << "the selection named a member of the replaced team";
    EXPECT_TRUE(team.ContainsMemberWithIdentifier(1));
    EXPECT_FALSE(team.ContainsMemberWithIdentifier(4));
    EXPECT_EQ(team.GetMemberWithIdentifier(2), &team[2]);
}

TEST(Team, CanFightWhileOneMemberLives) {
    GameTeam team;
    team.InitializeMembers(std::vector<int>{1, 2, 3});
    // A ratio above 0 is not enough: 0.00005 lies below the limit for being alive, 0.0002 above
    // it.
    team.SetMemberHealths(std::vector<float>{0.0f, 0.0f, 0.00005f});
    EXPECT_FALSE(team.IsAbleToFight());
    team.SetMemberHealths(std::vector<float>{0.0f, 0.0f, 0.0002f});
    EXPECT_TRUE(team.IsAbleToFight());
}

TEST(Team, LevelsComeFromThePlayerRecord) {
    fighttest::TestHub hub;
    hub.Record().UnlockCharacter(4, 3);
    hub.Record().UnlockCharacter(5, 2);
    GameTeam team;
    // An empty team answers 0 here.
    EXPECT_EQ(team.MaximumLevel(), 0);
    team.InitializeMembers(std::vector<int>{4, 5, 2});  // hero 2 is locked: level 0
    EXPECT_EQ(team[0].GetCharacterLevel(), 3);
    EXPECT_EQ(team[2].GetCharacterLevel(), 0);
    EXPECT_EQ(team.MaximumLevel(), 3);
    // The locked hero counts as a member with level 0, so the divisor stays 3: (3 + 2 + 0) / 3.
    EXPECT_FLOAT_EQ(team.MeanLevel(), 5.0f / 3.0f);
    EXPECT_EQ(team[1].GetCharacterPortrait().name, "Portraits/Hero5");
}

}  // namespace
