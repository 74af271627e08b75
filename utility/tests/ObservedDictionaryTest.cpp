/*
 * Exercises an observed dictionary by changing it and comparing the records its change event
 * raises with the pairs it then holds. Two parameterised suites carry the bulk: one runs
 * operations that must raise exactly one record, the other runs operations that must raise none.
 * Each test builds its own dictionary, so no state passes between them. The record-counting tests
 * fill the dictionary before subscribing, because setup additions would otherwise be counted. The
 * remaining tests pin walking order, error texts, changes made inside a handler, iterator validity
 * and bounds checks.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "utility/EventRecorder.h"
#include "utility/Exceptions.h"
#include "utility/ObservedDictionary.h"

namespace utility {
namespace {

using Dictionary = ObservedDictionary<std::string, int>;
using Changes = DictionaryChanges<std::string, int>;
using Pair = Dictionary::Pair;
using Pairs = std::vector<Pair>;

// Keeps the walking order, so comparing the result with expected pairs checks their order as well
// as their content.
Pairs Entries(const Dictionary& dictionary) {
    return Pairs(dictionary.begin(), dictionary.end());
}
// A span has no equality operator, so the record's items are copied into a vector that the
// expectations can compare and print.
Pairs Copy(std::span<const Pair> items) {
    return Pairs(items.begin(), items.end());
}
// Goes through Add, so a key listed twice would throw, and each pair raises its own record if a
// handler is already attached.
void Fill(Dictionary& dictionary, const Pairs& pairs) {
    for (const Pair& pair : pairs) dictionary.Add(pair);
}

// One row of the table below: an operation on the starting pairs and everything that must be
// observable afterwards.
struct DictionaryCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // characters that GoogleTest accepts there.
    const char* name;
    std::function<void(Dictionary&)> operation;
    DictionaryChangeType type;
    Pairs added;
    // For a replacement this holds the key with its old value while added holds the same key with
    // the new one.
    Pairs removed;
    // Checked twice: against the dictionary once the operation has returned, and against what the
    // handler saw during the raise.
    Pairs after;
};

// Every case starts from a=1, b=2, c=3.
class DictionaryChangeRecords : public ::testing::TestWithParam<DictionaryCase> {};

TEST_P(DictionaryChangeRecords, EachChangeRaisesOneRecordAfterChanging) {
    const DictionaryCase& c = GetParam();
    Dictionary dictionary;
    Fill(dictionary, {{"a", 1}, {"b", 2}, {"c", 3}});
    Pairs seenDuringRaise;
    std::vector<Changes> records;
    // The handler reads the dictionary itself, not only the record. For Add("d", 4) it must
    // already see d; an event raised before the change would show just a, b and c.
    dictionary.OnDictionaryChange += [&](const Changes& changes) {
        seenDuringRaise = Entries(dictionary);
        // Copies the record, so its items can be examined after the operation has returned.
        records.push_back(changes);
    };
    c.operation(dictionary);
    // An assertion rather than an expectation, because records[0] below would be read out of
    // bounds if nothing had been raised.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].ChangeType(), c.type);
    EXPECT_EQ(Copy(records[0].AddedItems()), c.added);
    EXPECT_EQ(Copy(records[0].RemovedItems()), c.removed);
    EXPECT_EQ(Entries(dictionary), c.after);
    EXPECT_EQ(seenDuringRaise, c.after);
}

// SetItem serves two kinds of record: b exists, so 2 becoming 20 is a Change with one pair on each
// side, while e is absent and gives an Insertion with nothing removed. Remove by key is given no
// value, so the 2 in its record has to come from the dictionary.
INSTANTIATE_TEST_SUITE_P(Cases, DictionaryChangeRecords,
                         ::testing::Values(DictionaryCase{"AddKeyAndValue",
                                                          [](Dictionary& d) { d.Add("d", 4); },
                                                          DictionaryChangeType::Insertion,
                                                          {{"d", 4}},
                                                          {},
                                                          {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}},
                                           DictionaryCase{"AddPair",
                                                          [](Dictionary& d) { d.Add(Pair("d", 4)); },
                                                          DictionaryChangeType::Insertion,
                                                          {{"d", 4}},
                                                          {},
                                                          {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}},
                                           DictionaryCase{"SetItemOfAPresentKey",
                                                          [](Dictionary& d) { d.SetItem("b", 20); },
                                                          DictionaryChangeType::Change,
                                                          {{"b", 20}},
                                                          {{"b", 2}},
                                                          {{"a", 1}, {"b", 20}, {"c", 3}}},
                                           DictionaryCase{"SetItemOfAnAbsentKeyAdds",
                                                          [](Dictionary& d) { d.SetItem("e", 5); },
                                                          DictionaryChangeType::Insertion,
                                                          {{"e", 5}},
                                                          {},
                                                          {{"a", 1}, {"b", 2}, {"c", 3}, {"e", 5}}},
                                           DictionaryCase{"RemoveKeyRecordsTheStoredValue",
                                                          [](Dictionary& d) { EXPECT_TRUE(d.Remove("b")); },
                                                          DictionaryChangeType::Deletion,
                                                          {},
                                                          {{"b", 2}},
                                                          {{"a", 1}, {"c", 3}}},
                                           DictionaryCase{
                                               "RemovePairWithTheStoredValue",
                                               [](Dictionary& d) { EXPECT_TRUE(d.Remove(Pair("c", 3))); },
                                               DictionaryChangeType::Deletion,
                                               {},
                                               {{"c", 3}},
                                               {{"a", 1}, {"b", 2}}},
                                           DictionaryCase{"ClearListsEveryPairInWalkingOrder",
                                                          [](Dictionary& d) { d.Clear(); },
                                                          DictionaryChangeType::Deletion,
                                                          {},
                                                          {{"a", 1}, {"b", 2}, {"c", 3}},
                                                          {}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Clear differs here from removing an absent key: it raises its record even when there was nothing
// to remove, so a handler must cope with a Deletion whose two item lists are both empty.
TEST(ObservedDictionary, ClearOfAnEmptyDictionaryStillRaisesOneDeletion) {
    Dictionary dictionary;
    EventRecorder<const Changes&> records(dictionary.OnDictionaryChange);
    dictionary.Clear();
    // Stops the test before Last() is asked for a record that does not exist.
    ASSERT_EQ(records.Count(), 1u);
    const Changes& changes = std::get<0>(records.Last());
    EXPECT_EQ(changes.ChangeType(), DictionaryChangeType::Deletion);
    EXPECT_TRUE(changes.AddedItems().empty());
    EXPECT_TRUE(changes.RemovedItems().empty());
}

// Needs no expected values, since each operation must leave a=1, b=2 as they were.
struct QuietCase {
    const char* name;
    std::function<void(Dictionary&)> operation;
};

class DictionaryChangesWithoutRecord : public ::testing::TestWithParam<QuietCase> {};

TEST_P(DictionaryChangesWithoutRecord, RaiseNothingAndLeaveThePairs) {
    Dictionary dictionary;
    Fill(dictionary, {{"a", 1}, {"b", 2}});
    EventRecorder<const Changes&> records(dictionary.OnDictionaryChange);
    // An Exception that leaves the operation does not end the test, so both checks below still
    // run. AddOfAPresentKey consumes its own exception inside EXPECT_THROW.
    try {
        GetParam().operation(dictionary);
    } catch (const Exception&) {
    }
    EXPECT_EQ(records.Count(), 0u);
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas inside them would split the macro's arguments.
    EXPECT_EQ(Entries(dictionary), (Pairs{{"a", 1}, {"b", 2}}));
}

// Near misses of the recorded operations: setting a to the 1 it already holds, or removing the
// pair (a, 9) while a holds 1. Removal by pair needs both key and value to match.
INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryChangesWithoutRecord,
    ::testing::Values(QuietCase{"SetItemToAnEqualValue", [](Dictionary& d) { d.SetItem("a", 1); }},
                      QuietCase{"RemoveOfAnAbsentKey", [](Dictionary& d) { EXPECT_FALSE(d.Remove("z")); }},
                      QuietCase{"RemoveOfAPairWithAnotherValue",
                                [](Dictionary& d) { EXPECT_FALSE(d.Remove(Pair("a", 9))); }},
                      QuietCase{"AddOfAPresentKey",
                                [](Dictionary& d) { EXPECT_THROW(d.Add("a", 9), ArgumentException); }},
                      QuietCase{"Reads",
                                [](Dictionary& d) {
                                    EXPECT_EQ(d["b"], 2);
                                    EXPECT_TRUE(d.ContainsKey("a"));
                                    EXPECT_TRUE(d.Contains(Pair("a", 1)));
                                    EXPECT_FALSE(d.Contains(Pair("a", 2)));
                                    // Starts at neither 0 nor a stored value, so the 0 expected
                                    // below shows that a failed lookup overwrites the output with
                                    // the default value.
                                    int value = -1;
                                    EXPECT_FALSE(d.TryGetValue("z", value));
                                    EXPECT_EQ(value, 0);
                                    EXPECT_TRUE(d.TryGetValue("b", value));
                                    EXPECT_EQ(value, 2);
                                    // Keys and Values walk in the same order, so equal positions
                                    // belong to the same pair.
                                    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"a", "b"}));
                                    EXPECT_EQ(d.Values(), (std::vector<int>{1, 2}));
                                }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The walking order is the platform dictionary's: insertion order, a freed slot reused by the
// next new key (the slot freed last first), and a fresh start after Clear.
TEST(ObservedDictionary, NewKeysTakeTheSlotFreedLast) {
    Dictionary dictionary;
    Fill(dictionary, {{"a", 1}, {"b", 2}, {"c", 3}});
    // Frees the middle slot. The new key d lands there, giving a, d, c rather than a, c, d.
    dictionary.Remove("b");
    dictionary.Add("d", 4);
    EXPECT_EQ(dictionary.Keys(), (std::vector<std::string>{"a", "d", "c"}));

    // Frees the first slot and then the third, leaving only d in the middle. Reuse runs backwards
    // through these two, which puts f before e although e was added first.
    dictionary.Remove("a");
    dictionary.Remove("c");
    dictionary.Add("e", 5);  // c's slot, freed last
    dictionary.Add("f", 6);  // then a's
    dictionary.Add("g", 7);  // none left: at the end
    EXPECT_EQ(dictionary.Keys(), (std::vector<std::string>{"f", "d", "e", "g"}));

    // Attached just before Clear, so none of the earlier edits are recorded.
    EventRecorder<const Changes&> records(dictionary.OnDictionaryChange);
    dictionary.Clear();
    // The removed pairs follow the walk (f, d, e, g), not the order in which they were added (d,
    // e, f, g).
    EXPECT_EQ(Copy(std::get<0>(records.Last()).RemovedItems()),
              (Pairs{{"f", 6}, {"d", 4}, {"e", 5}, {"g", 7}}));
    // The recorder is still attached and records these additions too, which is why Last() is read
    // before this line.
    Fill(dictionary, {{"x", 1}, {"y", 2}});
    EXPECT_EQ(dictionary.Keys(), (std::vector<std::string>{"x", "y"}));
}

// The comparison is ordered, so a replaced pair that moved behind b would fail even with the right
// value.
TEST(ObservedDictionary, ReplacingAValueKeepsItsPlace) {
    Dictionary dictionary;
    Fill(dictionary, {{"a", 1}, {"b", 2}});
    dictionary.SetItem("a", 10);
    EXPECT_EQ(Entries(dictionary), (Pairs{{"a", 10}, {"b", 2}}));
}

TEST(ObservedDictionary, MissingKeysAreRefusedWithTheirErrors) {
    Dictionary dictionary;
    Fill(dictionary, {{"a", 1}});
    // Caught by hand because the message is checked as well as the type; EXPECT_THROW checks the
    // type alone.
    try {
        (void)dictionary["z"];
        // Reached only if the lookup returns instead of throwing.
        ADD_FAILURE() << "read an absent key";
    } catch (const KeyNotFoundException& error) {
        // what() returns a character pointer, so STREQ is needed to compare the text rather than
        // the addresses.
        EXPECT_STREQ(error.what(), "The given key 'z' was not present in the dictionary.");
    }
    try {
        dictionary.Add("a", 2);
        ADD_FAILURE() << "added a key twice";
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: a");
    }
    // An optional key makes a null key possible. Even the read-only ContainsKey refuses it instead
    // of answering false, and the refused writes leave the count at 0.
    ObservedDictionary<std::optional<int>, int> nullable;
    EXPECT_THROW(nullable.Add(std::nullopt, 1), ArgumentNullException);
    EXPECT_THROW(nullable.SetItem(std::nullopt, 1), ArgumentNullException);
    EXPECT_THROW((void)nullable.ContainsKey(std::nullopt), ArgumentNullException);
    EXPECT_EQ(nullable.Count(), 0);
}

TEST(ObservedDictionary, ARecordKeepsItsOwnCopies) {
    Dictionary dictionary;
    Fill(dictionary, {{"a", 1}});
    std::optional<Changes> kept;
    dictionary.OnDictionaryChange += [&](const Changes& changes) {
        // Lets only the first record in. Without this test the nested SetItem would raise again
        // and replace kept with the record of 2 becoming 100.
        if (!kept) {
            // Stored before the nested change, so the inner raise finds kept already filled and
            // does nothing.
            kept = changes;
            dictionary.SetItem("a", 100);  // a second record, not a change of the first
        }
    };
    dictionary.SetItem("a", 2);
    ASSERT_TRUE(kept);
    // The dictionary holds 100 by now, yet the first record must still say that 1 became 2.
    EXPECT_EQ(Copy(kept->AddedItems()), (Pairs{{"a", 2}}));
    EXPECT_EQ(Copy(kept->RemovedItems()), (Pairs{{"a", 1}}));
    EXPECT_EQ(dictionary["a"], 100);
}

TEST(ObservedDictionary, AWalkFailsAfterAnAdditionButNotAfterARemoval) {
    Dictionary dictionary;
    Fill(dictionary, {{"a", 1}, {"b", 2}, {"c", 3}});
    std::vector<std::string> walked;
    for (const Pair& pair : dictionary) {
        walked.push_back(pair.first);
        // Removes a pair the walk has not reached yet: the loop must go on without an error and
        // skip b.
        if (pair.first == "a") dictionary.Remove("b");
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"a", "c"}));

    // Taken after the removal, so the Add that follows is the only change this iterator can object
    // to. The check happens on the increment.
    auto walk = dictionary.begin();
    dictionary.Add("d", 4);
    EXPECT_THROW(++walk, InvalidOperationException);
}

TEST(ObservedDictionary, CopyToChecksTheRoomFirst) {
    Dictionary dictionary;
    Fill(dictionary, {{"a", 1}, {"b", 2}});
    std::array<Pair, 3> array{};
    // Two pairs from index 2 would need four places and the array has three. A negative index is a
    // different error from too little room.
    EXPECT_THROW(dictionary.CopyTo(array, 2), ArgumentException);
    EXPECT_THROW(dictionary.CopyTo(array, -1), ArgumentOutOfRangeException);
    // The tightest fit: index 1 plus two pairs fills the three places exactly and must leave place
    // 0 alone.
    dictionary.CopyTo(array, 1);
    EXPECT_EQ(array[0], Pair());
    EXPECT_EQ(array[1], Pair("a", 1));
    EXPECT_EQ(array[2], Pair("b", 2));
}

}  // namespace
}  // namespace utility
