/*
 * Checks how the character move sets prepare moves for the fight engine: they set the description
 * to "Signature" and rewrite the links between moves. Regular and combo sets work on copies and
 * leave the asset's records untouched, while signature moves and TagAndCombineMove change the
 * record they are given. Links are weak pointers, so the tests keep every linked move in a local
 * variable or a returned vector while they compare.
 */
#include <gtest/gtest.h>

#include "core/catalog/GameCharacterComboSet.h"
#include "core/catalog/GameCharacterRegularMoveSet.h"
#include "core/catalog/GameCharacterSignatureMoves.h"

namespace {

using fightengine::FrameLink;
using fightengine::MoveInfo;
using fightengine::MovePtr;

// The description "asset" marks a record as untouched, so a later "Signature" shows which records
// were tagged. Passing 0 windows gives a move with no frame links at all.
MovePtr Move(const std::string& name, int windows = 1) {
    auto move = std::make_shared<MoveInfo>();
    move->moveName = name;
    move->description = "asset";
    // Windows are five frames long and do not overlap: three of them cover 0 to 4, 5 to 9 and 10
    // to 14.
    for (int i = 0; i < windows; ++i) move->frameLinks.push_back(FrameLink{i * 5, i * 5 + 4, {}});
    return move;
}

// Compares by identity, in order and with equal length. An expired link locks to null and so does
// not match a live move.
bool Names(const fightengine::MoveLinkList& links, const std::vector<MovePtr>& expected) {
    if (links.size() != expected.size()) return false;
    for (std::size_t i = 0; i < links.size(); ++i)
        if (links[i].lock() != expected[i]) return false;
    return true;
}

TEST(CatalogMoveSet, RegularMovesAreTaggedStandAloneCopiesThatLeaveTheAssetAlone) {
    core::GameCharacterRegularMoveSet set;
    // One move without windows and one with three cover both ends: clearing the first window must
    // cope with there being none, and must not touch the later ones.
    const MovePtr jab = Move("Jab", 0);
    const MovePtr kick = Move("Kick", 3);
    const MovePtr other = Move("Other");
    jab->previousMoves.push_back(other);
    for (FrameLink& link : kick->frameLinks) link.linkableMoves.push_back(other);
    set.moveSequence.Add(jab);
    set.moveSequence.Add(kick);

    const std::vector<MovePtr> moves = set.Moves();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_NE(moves[0], jab);
    for (const MovePtr& move : moves) {
        EXPECT_EQ(move->description, "Signature");
        EXPECT_TRUE(move->previousMoves.empty());
    }
    EXPECT_TRUE(moves[0]->frameLinks.empty()) << "a move without windows keeps none";
    ASSERT_EQ(moves[1]->frameLinks.size(), 3u) << "every window stays";
    EXPECT_TRUE(moves[1]->frameLinks[0].linkableMoves.empty());
    EXPECT_TRUE(Names(moves[1]->frameLinks[1].linkableMoves, {other})) << "only the first window is emptied";
    // The source records keep their description and links, so the copies do not share their link
    // lists with the asset.
    EXPECT_EQ(jab->description, "asset");
    EXPECT_EQ(jab->previousMoves.size(), 1u);
    EXPECT_EQ(kick->frameLinks[0].linkableMoves.size(), 1u);

    const std::vector<MovePtr> again = set.Moves();
    EXPECT_NE(again[0], moves[0]) << "each call makes new copies";
}

// Each copy must require the copy before it and lead to the copy after it. With length 3, the
// middle move has C0 as previous and C2 as next; the first has no previous and the last no next.
// Length 1 has neither.
TEST(CatalogMoveSet, ComboMovesChainInSequence) {
    for (const int length : {1, 2, 3, 5}) {
        core::GameCharacterComboSet set;
        for (int i = 0; i < length; ++i) set.moveSequence.Add(Move("C" + std::to_string(i)));
        // This vector owns the copies that the weak links point to, so it has to outlive the
        // checks.
        const std::vector<MovePtr> chain = set.ComboMoves();
        ASSERT_EQ(static_cast<int>(chain.size()), length);
        for (int i = 0; i < length; ++i) {
            const MovePtr& move = chain[static_cast<std::size_t>(i)];
            EXPECT_EQ(move->description, "Signature");
            EXPECT_NE(move, set.moveSequence[i]) << "copies, not the asset's moves";
            const std::vector<MovePtr> previous =
                i > 0 ? std::vector{chain[static_cast<std::size_t>(i - 1)]} : std::vector<MovePtr>{};
            const std::vector<MovePtr> next =
                i + 1 < length ? std::vector{chain[static_cast<std::size_t>(i + 1)]} : std::vector<MovePtr>{};
            EXPECT_TRUE(Names(move->previousMoves, previous)) << length << " at " << i;
            // Move makes one window by default, so index 0 exists, and it is the window that
            // carries the link to the next move.
            EXPECT_TRUE(Names(move->frameLinks[0].linkableMoves, next)) << length << " at " << i;
        }
        for (const MovePtr& original : set.moveSequence) EXPECT_EQ(original->description, "asset");
    }
}

TEST(CatalogMoveSet, TagAndCombineMoveReplacesOldLinksAndKeepsNoneAsNone) {
    const MovePtr previous = Move("P");
    const MovePtr next = Move("N");
    const MovePtr stale = Move("S");
    const MovePtr current = Move("C", 2);
    // Two old entries show that the list is replaced: exactly one previous move remains, with
    // nothing appended.
    current->previousMoves = {stale, stale};
    current->frameLinks[0].linkableMoves = {stale};
    current->frameLinks[1].linkableMoves = {stale};

    // Works in place and hands back the same pointer, so a caller that must spare the asset has to
    // copy first, as ComboMoves does.
    EXPECT_EQ(core::GameCharacterComboSet::TagAndCombineMove(previous, current, next), current);
    EXPECT_TRUE(Names(current->previousMoves, {previous}));
    EXPECT_TRUE(Names(current->frameLinks[0].linkableMoves, {next}));
    // Only the first window leads to the next move; later windows keep the links they had.
    EXPECT_TRUE(Names(current->frameLinks[1].linkableMoves, {stale}));

    const MovePtr windowless = Move("W", 0);
    core::GameCharacterComboSet::TagAndCombineMove(nullptr, windowless, next);
    EXPECT_TRUE(windowless->frameLinks.empty()) << "no window is made for the next move";
    EXPECT_TRUE(windowless->previousMoves.empty());
    EXPECT_EQ(core::GameCharacterComboSet::TagAndCombineMove(previous, nullptr, next), nullptr);
}

// Unlike the regular and combo sets, these getters make no copy: the stored record itself is
// tagged, and calling again returns the same record. A move that was never set comes back as null.
TEST(CatalogMoveSet, SignatureMovesAreTheStoredRecordsTaggedInPlace) {
    core::GameCharacterSignatureMoves moves;
    moves.special = Move("Special");
    const MovePtr first = moves.Special();
    EXPECT_EQ(first, moves.special);
    EXPECT_EQ(moves.Special(), first) << "the same record on every call";
    EXPECT_EQ(moves.special->description, "Signature");
    EXPECT_EQ(moves.Intro(), nullptr);
    EXPECT_EQ(core::GameCharacterSignatureMoves::TagMove(nullptr), nullptr);
}

// An empty entry keeps its place in the result and breaks the chain there. In A, empty, B the move
// A is not joined to B across the gap, so A leads nowhere and B requires nothing.
TEST(CatalogMoveSet, EmptyEntriesPassThroughAsEmpty) {
    core::GameCharacterComboSet combo;
    combo.moveSequence.Add(Move("A"));
    combo.moveSequence.Add(nullptr);
    combo.moveSequence.Add(Move("B"));
    const std::vector<MovePtr> chain = combo.ComboMoves();
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[1], nullptr);
    EXPECT_TRUE(chain[0]->frameLinks[0].linkableMoves.empty()) << "an empty next leads nowhere";
    EXPECT_TRUE(chain[2]->previousMoves.empty()) << "an empty previous requires nothing";

    core::GameCharacterRegularMoveSet regular;
    regular.moveSequence.Add(nullptr);
    // The braces build a vector holding one null entry, not an empty vector.
    EXPECT_EQ(regular.Moves(), std::vector<MovePtr>{nullptr});
}

}  // namespace
