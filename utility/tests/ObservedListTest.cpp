/*
 * Checks an observed list the same way from two sides: operations that must raise one record each,
 * and operations that must raise none. The parameterised tests build the list, attach a handler,
 * run the operation and then compare both the record and the entries. Separate tests cover what
 * those tables cannot express, such as handlers that edit the list or throw, and iterators held
 * across a change. Lists are local to each test, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "utility/EventRecorder.h"
#include "utility/Exceptions.h"
#include "utility/ObservedList.h"

namespace utility {
namespace {

using List = ObservedList<std::string>;
using Changes = ListChanges<std::string>;
using Texts = std::vector<std::string>;

// Reads through the list's own iterators, so a handler can call it in the middle of a raise.
Texts Entries(const List& list) {
    return Texts(list.begin(), list.end());
}
Texts Copy(std::span<const std::string> items) {
    return Texts(items.begin(), items.end());
}

// Carries its own starting entries, because cases such as a duplicate entry or an empty list need
// different ones.
struct ListCase {
    const char* name;
    Texts before;
    std::function<void(List&)> operation;
    ListChangeType type;
    Texts added;
    Texts removed;
    Texts after;
};

class ListChangeRecords : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListChangeRecords, EachChangeRaisesOneRecordAfterChanging) {
    const ListCase& c = GetParam();
    // The starting entries go in through the constructor, before a handler exists, so only the
    // operation can add to records.
    List list(c.before);
    Texts seenDuringRaise;
    std::vector<Changes> records;
    list.OnListChange += [&](const Changes& changes) {
        // Replaced on each raise. Matching it with the final entries shows that the list was
        // already changed when the handler ran.
        seenDuringRaise = Entries(list);
        records.push_back(changes);
    };
    c.operation(list);
    // Exactly one, even for a range: adding b and c together must not raise twice. Stopping here
    // also protects the indexing below.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].ChangeType(), c.type);
    EXPECT_EQ(Copy(records[0].AddedItems()), c.added);
    EXPECT_EQ(Copy(records[0].RemovedItems()), c.removed);
    EXPECT_EQ(Entries(list), c.after);
    EXPECT_EQ(seenDuringRaise, c.after);
}

// Edge cases worth keeping: inserting at an index equal to the count is an append, so index 1 is
// valid for a one-entry list. Remove("a") on a, b, a takes the front one and leaves b, a. Adding
// an empty range and clearing an empty list still raise a record, with no items in it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListChangeRecords,
    ::testing::Values(
        ListCase{"Add", {"a"}, [](List& l) { l.Add("b"); }, ListChangeType::Insertion, {"b"}, {}, {"a", "b"}},
        ListCase{"InsertAtTheFront",
                 {"a", "b"},
                 [](List& l) { l.Insert(0, "z"); },
                 ListChangeType::Insertion,
                 {"z"},
                 {},
                 {"z", "a", "b"}},
        ListCase{"InsertAtCountAppends",
                 {"a"},
                 [](List& l) { l.Insert(1, "b"); },
                 ListChangeType::Insertion,
                 {"b"},
                 {},
                 {"a", "b"}},
        ListCase{"AddRangeRecordsTheWholePass",
                 {"a"},
                 [](List& l) {
                     l.AddRange(Texts{"b", "c"});
                 },
                 ListChangeType::Insertion,
                 {"b", "c"},
                 {},
                 {"a", "b", "c"}},
        ListCase{"AddRangeOfNothing",
                 {"a"},
                 [](List& l) { l.AddRange(Texts{}); },
                 ListChangeType::Insertion,
                 {},
                 {},
                 {"a"}},
        ListCase{"SetItemToAnotherValue",
                 {"a", "b"},
                 [](List& l) { l.SetItem(1, "B"); },
                 ListChangeType::Change,
                 {"B"},
                 {"b"},
                 {"a", "B"}},
        ListCase{"RemoveTakesTheFirstEqualEntry",
                 {"a", "b", "a"},
                 [](List& l) { EXPECT_TRUE(l.Remove("a")); },
                 ListChangeType::Deletion,
                 {},
                 {"a"},
                 {"b", "a"}},
        ListCase{"RemoveAt",
                 {"a", "b", "c"},
                 [](List& l) { l.RemoveAt(1); },
                 ListChangeType::Deletion,
                 {},
                 {"b"},
                 {"a", "c"}},
        ListCase{"ClearListsEveryFormerEntry",
                 {"a", "b"},
                 [](List& l) { l.Clear(); },
                 ListChangeType::Deletion,
                 {},
                 {"a", "b"},
                 {}},
        ListCase{"ClearOfAnEmptyList", {}, [](List& l) { l.Clear(); }, ListChangeType::Deletion, {}, {}, {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct QuietCase {
    const char* name;
    std::function<void(List&)> operation;
};

class ListChangesWithoutRecord : public ::testing::TestWithParam<QuietCase> {};

TEST_P(ListChangesWithoutRecord, RaiseNothingAndLeaveTheEntries) {
    List list{"a", "b"};
    EventRecorder<const Changes&> records(list.OnListChange);
    // An index error from the operation is absorbed, so the checks below still run. Other
    // exception types reach GoogleTest and fail the test.
    try {
        GetParam().operation(list);
    } catch (const ArgumentOutOfRangeException&) {
    }
    EXPECT_EQ(records.Count(), 0u);
    EXPECT_EQ(Entries(list), (Texts{"a", "b"}));
}

// With two entries, 2 is still a valid place to insert but not to set or remove, so the insertion
// case uses 3 and the other two use 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListChangesWithoutRecord,
    ::testing::Values(QuietCase{"SetItemToAnEqualValue", [](List& l) { l.SetItem(0, "a"); }},
                      QuietCase{"RemoveOfAnAbsentItem", [](List& l) { EXPECT_FALSE(l.Remove("z")); }},
                      QuietCase{"InsertPastTheEnd", [](List& l) { l.Insert(3, "z"); }},
                      QuietCase{"InsertBeforeTheStart", [](List& l) { l.Insert(-1, "z"); }},
                      QuietCase{"SetItemOutOfRange", [](List& l) { l.SetItem(2, "z"); }},
                      QuietCase{"RemoveAtOutOfRange", [](List& l) { l.RemoveAt(2); }},
                      QuietCase{"Reads",
                                [](List& l) {
                                    EXPECT_EQ(l[1], "b");
                                    EXPECT_EQ(l.IndexOf("b"), 1);
                                    EXPECT_TRUE(l.Contains("a"));
                                    EXPECT_EQ(l.ToArray(), (Texts{"a", "b"}));
                                }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ObservedList, ConstructorsRaiseNothingAndCopyTheirSequence) {
    Texts source{"a", "b"};
    List list(source);
    EventRecorder<const Changes&> records(list.OnListChange);
    // Emptying the source after construction must not affect the list, which therefore holds its
    // own entries.
    source.clear();
    EXPECT_EQ(list.Count(), 2);
    // A lone integer creates no entries: the list starts empty, and a negative number is refused.
    EXPECT_EQ(List(8).Count(), 0);
    EXPECT_THROW(List(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(records.Count(), 0u);
}

// A missing value counts as a real entry. Replacing it with 4 must list it among the removed
// items, not leave that list empty.
TEST(ObservedList, SettingAMissingEntryRecordsItAsRemoved) {
    ObservedList<std::optional<int>> list{std::nullopt};
    EventRecorder<const ListChanges<std::optional<int>>&> records(list.OnListChange);
    // Missing over missing is equal, so nothing is raised and the next call produces the first
    // record.
    list.SetItem(0, std::nullopt);
    EXPECT_EQ(records.Count(), 0u);
    list.SetItem(0, 4);
    ASSERT_EQ(records.Count(), 1u);
    const auto& changes = std::get<0>(records.Last());
    EXPECT_EQ(changes.ChangeType(), ListChangeType::Change);
    EXPECT_EQ(changes.RemovedItems()[0], std::nullopt);
    EXPECT_EQ(changes.AddedItems()[0], 4);
}

TEST(ObservedList, ARecordKeepsItsOwnCopies) {
    List list{"a"};
    std::optional<Changes> kept;
    list.OnListChange += [&](const Changes& changes) {
        // Also ends the recursion: each Add raises again, so without this test the handler would
        // call itself endlessly.
        if (!kept) {
            kept = changes;
            list.Add("edited during the raise");  // a second record, not a change of the first
        }
    };
    list.Clear();
    ASSERT_TRUE(kept);
    EXPECT_EQ(Copy(kept->RemovedItems()), (Texts{"a"}));
    EXPECT_TRUE(kept->AddedItems().empty());
    // The list was already empty when the handler ran, so the entry it adds survives the Clear
    // that triggered it.
    EXPECT_EQ(Entries(list), (Texts{"edited during the raise"}));

    Texts added{"x"};
    // Builds a record directly from a vector that is edited afterwards. Reading x rather than y
    // shows that the constructor copied the items.
    const Changes made(ListChangeType::Insertion, added, {});
    added[0] = "y";
    EXPECT_EQ(made.AddedItems()[0], "x");
}

TEST(ObservedList, AThrowingHandlerComesAfterTheChange) {
    List list;
    int later = 0;
    // Handlers run in the order they were added. This one throws first, so the exception leaves
    // Add, the counter stays at 0 and the new entry is kept.
    list.OnListChange += [](const Changes&) { throw std::runtime_error("handler failed"); };
    list.OnListChange += [&](const Changes&) { ++later; };
    EXPECT_THROW(list.Add("a"), std::runtime_error);
    EXPECT_EQ(Entries(list), (Texts{"a"}));
    EXPECT_EQ(later, 0);
}

TEST(ObservedList, AWalkFailsAfterAnInsertionButNotAfterAReplacement) {
    List list{"a", "b"};
    auto walk = list.begin();
    list.SetItem(0, "A");
    // The iterator taken before the replacement stays usable and reads the new text.
    EXPECT_EQ(*walk, "A");
    // Changes the number of entries, after which the old iterator must refuse to advance.
    list.Add("c");
    EXPECT_THROW(++walk, InvalidOperationException);
}

TEST(ObservedList, CopyToChecksTheRoomFirst) {
    const List list{"a", "b"};
    // Distinct fillers make a stray write visible.
    std::array<std::string, 3> array{"0", "1", "2"};
    EXPECT_THROW(list.CopyTo(array, 2), ArgumentException);
    EXPECT_THROW(list.CopyTo(array, -1), ArgumentOutOfRangeException);
    // Index 2 has room for one entry of the two. The filler is still there, so the failed call did
    // not copy the part that would have fitted.
    EXPECT_EQ(array[2], "2");
    list.CopyTo(array, 1);
    EXPECT_EQ(array, (std::array<std::string, 3>{"0", "a", "b"}));
}

}  // namespace
}  // namespace utility
