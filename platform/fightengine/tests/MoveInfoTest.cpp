/*
 * Checks MoveInfo and its JSON form: cloning, link windows, derived values, and which records are
 * refused. Most tests start from a three-move chain or a short JSON text, read it with
 * MoveListFromJson and often write it back to see that nothing was lost. Moves refer to each other
 * through weak references, written in JSON as move names, so a test must keep the list that owns
 * the moves alive while it follows them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/fightengine/MoveInfo.h"

namespace fightengine {
namespace {

using engine::Json;

// A three-move chain as the catalogue builds it: each move leads to the next and requires the one
// before.
std::vector<MovePtr> Chain() {
    // This vector holds the only owning pointers; the links between the moves do not keep them
    // alive, so callers have to hold on to the result.
    std::vector<MovePtr> moves;
    for (const char* name : {"Jab", "Cross", "Hook"}) {
        auto move = std::make_shared<MoveInfo>();
        move->moveName = name;
        // The window is set now and its moves later, since the next move does not exist yet.
        move->frameLinks.push_back(FrameLink{6, 14, {}});
        moves.push_back(move);
    }
    // Writing i + 1 < size() rather than i < size() - 1 keeps the unsigned arithmetic right for an
    // empty list. The last move, Hook, keeps a window that leads nowhere.
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
        moves[i]->frameLinks[0].linkableMoves = {moves[i + 1]};
        moves[i + 1]->previousMoves = {moves[i]};
    }
    return moves;
}

// Clone copies the lists but not the moves in them: the copy of Cross still points at the very
// same Jab and Hook.
TEST(MoveInfo, CloneOwnsItsListsAndKeepsTheMovesTheyName) {
    const auto moves = Chain();
    MovePtr copy = moves[1]->Clone();
    ASSERT_NE(copy.get(), moves[1].get());
    EXPECT_EQ(copy->previousMoves.at(0).lock(), moves[0]);
    EXPECT_EQ(copy->frameLinks.at(0).linkableMoves.at(0).lock(), moves[2]);

    // Changing the copy's text and both kinds of list, the nested one included, must leave Cross
    // as it was.
    copy->description = "Signature";
    copy->previousMoves.clear();
    copy->frameLinks[0].linkableMoves.clear();
    EXPECT_EQ(moves[1]->description, "");
    EXPECT_EQ(moves[1]->previousMoves.size(), 1u);
    EXPECT_EQ(moves[1]->frameLinks[0].linkableMoves.size(), 1u);
}

// Both ends of the window count: with 6 to 14, frames 6 and 14 link while 5 and 15 do not. Frame
// 10 is inside, yet Jab does not link to Hook because its list names Cross alone.
TEST(MoveInfo, LinksOnlyInsideTheWindowAndOnlyToItsMoves) {
    const auto moves = Chain();
    EXPECT_FALSE(moves[0]->LinksTo(*moves[1], 5));
    EXPECT_TRUE(moves[0]->LinksTo(*moves[1], 6));
    EXPECT_TRUE(moves[0]->LinksTo(*moves[1], 14));
    EXPECT_FALSE(moves[0]->LinksTo(*moves[1], 15));
    EXPECT_FALSE(moves[0]->LinksTo(*moves[2], 10));
    EXPECT_TRUE(moves[1]->IsPreviousMove(*moves[0]));
    EXPECT_FALSE(moves[1]->IsPreviousMove(*moves[2]));
}

TEST(MoveInfo, AListRoundTripsThroughJsonWithItsReferences) {
    auto moves = Chain();
    // Values away from the defaults show that the fields really travel. Button 4 is the highest
    // accepted, as 5 is refused further down; 120.5 and 0.5 are exact in binary, so the written
    // lists can be compared for equality.
    moves[2]->inputButton = 4;
    moves[2]->inputDirection = MoveDirection::Forward;
    moves[2]->damage = 120.5f;
    moves[2]->gaugeCost = 0.5f;
    moves[2]->blockable = false;
    const Json written = MoveListToJson(moves);

    const auto read = MoveListFromJson(written);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[1]->previousMoves.at(0).lock(), read[0]);
    // Jab names Cross, which stands later in the list, so names can be resolved only once every
    // record has been read.
    EXPECT_EQ(read[0]->frameLinks.at(0).linkableMoves.at(0).lock(), read[1]);
    EXPECT_EQ(read[2]->inputButton, 4);
    EXPECT_EQ(read[2]->inputDirection, MoveDirection::Forward);
    EXPECT_FLOAT_EQ(read[2]->damage, 120.5f);
    EXPECT_FALSE(read[2]->blockable);
    // Writing the list again covers the fields that are not compared one by one, such as
    // gaugeCost.
    EXPECT_EQ(MoveListToJson(read), written);
    EXPECT_EQ(written[2]["inputDirection"], "Forward");
}

// The second argument lends its moves for looking up names only: the result holds the Finisher
// alone, and its reference points into the caller's list.
TEST(MoveInfo, ReferencesResolveAmongKnownMovesToo) {
    const auto regular = Chain();
    const Json combo = Json::parse(R"([{"moveName":"Finisher","previousMoves":["Hook"]}])");
    const auto read = MoveListFromJson(combo, regular);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->previousMoves.at(0).lock(), regular[2]);
}

TEST(MoveInfo, AMissingFieldKeepsItsDefault) {
    const MovePtr move = MoveFromJson(Json::parse(R"({"moveName":"Plain"})"));
    const MoveInfo defaults;
    EXPECT_EQ(move->startUpFrames, defaults.startUpFrames);
    EXPECT_TRUE(move->blockable);
    EXPECT_TRUE(move->frameLinks.empty());
}

TEST(MoveInfo, BadRecordsThrowNamingTheField) {
    // Each record has one fault, and the error must contain the field's name, with the index where
    // the fault is in a list, as in previousMoves[0]. A reference to a move that is not known is
    // refused, not dropped, and a window may not end before it starts.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"inputButton":5}])", "inputButton"},
        {R"([{"inputButton":0}])", "inputButton"},
        {R"([{"inputDirection":"Sideways"}])", "inputDirection"},
        {R"([{"activeFrames":0}])", "activeFrames"},
        {R"([{"startUpFrames":-1}])", "startUpFrames"},
        {R"([{"gaugeCost":1.5}])", "gaugeCost"},
        {R"([{"damage":"lots"}])", "damage"},
        {R"([{"previousMoves":["Ghost"]}])", "previousMoves[0]"},
        {R"([{"frameLinks":[{"windowStart":8,"windowEnd":3}]}])", "windowEnd"},
        {R"([{"frameLinks":[{"linkableMoves":["Ghost"]}]}])", "linkableMoves[0]"},
        {R"([3])", "move"},
        {R"([{"attackHeight":"Sideways"}])", "attackHeight"},
        {R"([{"hitStunFrames":-1}])", "hitStunFrames"},
        {R"([{"knockDown":"yes"}])", "knockDown"},
    };
    for (const auto& [text, field] : cases) {
        SCOPED_TRACE(text);
        try {
            MoveListFromJson(Json::parse(text));
            // ADD_FAILURE lets the loop go on to the remaining records, where FAIL would leave the
            // test.
            ADD_FAILURE() << "no error";
        } catch (const engine::JsonDecodeError& error) {
            EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
        }
    }
}

// A derived stun is worked out on each call from active plus recovery frames and an advantage;
// start-up does not count. With 3 and 10 that is 13 plus the advantage, and after recovery grows
// to 20 it is 23 plus the advantage.
TEST(MoveInfo, StunsLeftOutFollowTheFramesAndWrittenOnesHoldThroughARoundTrip) {
    const std::vector<MovePtr> moves = MoveListFromJson(Json::parse(
        R"([{"moveName":"Derived","activeFrames":3,"recoveryFrames":10},
            {"moveName":"Written","activeFrames":3,"recoveryFrames":10,"hitStunFrames":30,"blockStunFrames":2}])"));
    EXPECT_EQ(moves[0]->HitStun(), 3 + 10 + MoveInfo::HitAdvantage);
    EXPECT_EQ(moves[0]->BlockStun(), 3 + 10 + MoveInfo::BlockAdvantage);
    EXPECT_EQ(moves[1]->HitStun(), 30);
    EXPECT_EQ(moves[1]->BlockStun(), 2);
    // Longer frames lengthen a derived stun only.
    moves[0]->recoveryFrames = 20;
    moves[1]->recoveryFrames = 20;
    EXPECT_EQ(moves[0]->HitStun(), 3 + 20 + MoveInfo::HitAdvantage);
    EXPECT_EQ(moves[1]->HitStun(), 30);
    const std::vector<MovePtr> again = MoveListFromJson(MoveListToJson(moves));
    // The marker itself survives the round trip. Had the computed number been written instead, the
    // stun would no longer follow later changes to the frames.
    EXPECT_EQ(again[0]->hitStunFrames, MoveInfo::FromFrames);
    EXPECT_EQ(again[1]->hitStunFrames, 30);
    EXPECT_EQ(again[1]->blockStunFrames, 2);
}

// Without a written height, Down gives Low, an airborne move gives Overhead and the rest Mid; a
// written one is kept, as Axe shows. A grab knocks down without knockDown being set.
TEST(MoveInfo, TheGuardHeightComesFromTheInputUnlessWritten) {
    const std::vector<MovePtr> moves = MoveListFromJson(Json::parse(
        R"([{"moveName":"Poke"}, {"moveName":"Sweep","inputDirection":"Down"},
            {"moveName":"Dive","airborne":true}, {"moveName":"Axe","attackHeight":"Overhead"},
            {"moveName":"Grab","grab":true,"blockable":false}])"));
    EXPECT_EQ(moves[0]->Height(), AttackHeight::Mid);
    EXPECT_EQ(moves[1]->Height(), AttackHeight::Low);
    EXPECT_EQ(moves[2]->Height(), AttackHeight::Overhead);
    EXPECT_EQ(moves[3]->Height(), AttackHeight::Overhead);
    EXPECT_TRUE(moves[4]->KnocksDown());
    EXPECT_FALSE(moves[0]->KnocksDown());
    const std::vector<MovePtr> again = MoveListFromJson(MoveListToJson(moves));
    EXPECT_EQ(again[3]->attackHeight, AttackHeight::Overhead);
    EXPECT_TRUE(again[2]->airborne);
    EXPECT_TRUE(again[4]->grab);
}

TEST(MoveInfo, AnExpiredReferenceIsLeftOutWhenWritten) {
    MoveInfo move;
    {
        auto gone = std::make_shared<MoveInfo>();
        gone->moveName = "Gone";
        // The local pointer is the sole owner, so the move dies at the closing brace and leaves an
        // expired reference behind. ToJson has no name to write for it and skips it.
        move.previousMoves = {gone};
    }
    EXPECT_TRUE(move.ToJson()["previousMoves"].empty());
}

}  // namespace
}  // namespace fightengine
