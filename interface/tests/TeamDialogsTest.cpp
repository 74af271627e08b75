/*
 * Checks the rules for spending a capsule on a team member, by calling the static Heal and Revive
 * steps of the two dialogs without opening either. Each case sets up a record and a member, runs
 * one spend and compares the returned status, the health ratio and both capsule counts. A refused
 * spend must leave health and count as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/model/GameTeamMember.h"
#include "core/model/PersistentData.h"
#include "interface/dialogs/HealPopup.h"
#include "interface/dialogs/RevivePopup.h"
#include "testsupport/TestEngine.h"

namespace {

enum class Spend { Heal, Revive };

struct CapsuleCase {
    const char* name;
    Spend spend;
    float health;
    int capsules;
    bool done;
    float healthAfter;
    int capsulesAfter;
};

class SpendingACapsule : public ::testing::TestWithParam<CapsuleCase> {
protected:
    testsupport::TestEngine engine;  // the record's time stamps read its clock
};

// What confirming the heal or revive dialog does, checked against the record and the member as
// they are at the confirm.
TEST_P(SpendingACapsule, ChangesTheMemberAndTheCountOnlyWhenTheConfirmStillHoldsACapsule) {
    const CapsuleCase& given = GetParam();
    core::PersistentData record;
    // The case's count goes to the kind being spent; the other kind starts at 4 so that the last
    // check can see whether the wrong counter was touched.
    record.lifeCapsules = given.spend == Spend::Heal ? given.capsules : 4;
    record.plutoniumCapsules = given.spend == Spend::Revive ? given.capsules : 4;
    core::GameTeamMember member(7, given.health);

    const utility::Status spent = given.spend == Spend::Heal ? interface::HealPopup::Heal(record, member)
                                                             : interface::RevivePopup::Revive(record, member);

    EXPECT_EQ(spent.Ok(), given.done);
    EXPECT_FLOAT_EQ(member.HealthRatio(), given.healthAfter);
    EXPECT_EQ(given.spend == Spend::Heal ? record.lifeCapsules : record.plutoniumCapsules,
              given.capsulesAfter);
    EXPECT_EQ(given.spend == Spend::Heal ? record.plutoniumCapsules : record.lifeCapsules, 4)
        << "the other kind of capsule is not touched";
}

// A heal adds 0.5 and stops at 1: 0.3 becomes 0.8, while 0.7 would reach 1.2 and is cut to 1. A
// revive sets the health to 0.5 instead of adding to it. The ends have a small tolerance, so
// 0.99995 is refused as full and 0.00005 can still be revived.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpendingACapsule,
    ::testing::Values(CapsuleCase{"HealCurable", Spend::Heal, 0.3f, 2, true, 0.8f, 1},
                      CapsuleCase{"HealIsCappedAtFull", Spend::Heal, 0.7f, 1, true, 1.0f, 0},
                      CapsuleCase{"HealRefusedAtFullHealth", Spend::Heal, 1.0f, 2, false, 1.0f, 2},
                      CapsuleCase{"HealRefusedJustBelowFullCountsAsFull", Spend::Heal, 0.99995f, 2, false,
                                  0.99995f, 2},
                      CapsuleCase{"HealRefusedForADefeatedHero", Spend::Heal, 0.0f, 2, false, 0.0f, 2},
                      CapsuleCase{"HealRefusedWithoutCapsules", Spend::Heal, 0.5f, 0, false, 0.5f, 0},
                      CapsuleCase{"HealNeverTakesACountBelowZero", Spend::Heal, 0.5f, -1, false, 0.5f, -1},
                      CapsuleCase{"ReviveDefeated", Spend::Revive, 0.0f, 1, true, 0.5f, 0},
                      CapsuleCase{"ReviveAlmostDefeated", Spend::Revive, 0.00005f, 3, true, 0.5f, 2},
                      CapsuleCase{"ReviveRefusedForALivingHero", Spend::Revive, 0.3f, 1, false, 0.3f, 1},
                      CapsuleCase{"ReviveRefusedWithoutCapsules", Spend::Revive, 0.0f, 0, false, 0.0f, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
