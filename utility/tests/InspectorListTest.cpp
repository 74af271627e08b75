/*
 * Exercises InspectorList as an indexed container, as a range and as JSON. Bad indexes are
 * reported by exceptions that leave the list unchanged, and iterators notice when the list has
 * been changed under them. The JSON form is an object with one "values" array, and lists derived
 * from InspectorList use the same form through the conversions of their item type.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "utility/Exceptions.h"
#include "utility/InspectorList.h"

namespace utility {
namespace {

using Json = nlohmann::ordered_json;

// The defaulted equality compares both fields and lets a record read back from JSON be checked
// against the original.
struct MoveInfo {
    std::string name;
    int damage = 0;
    bool operator==(const MoveInfo&) const = default;
};

// Found by the JSON library through argument-dependent lookup. With ordered_json the keys keep
// this order, which the exact dump text below depends on.
void to_json(Json& json, const MoveInfo& move) {
    json = Json{{"name", move.name}, {"damage", move.damage}};
}
void from_json(const Json& json, MoveInfo& move) {
    // at() throws when the key is missing, so an incomplete record is an error and does not fall
    // back to defaults.
    json.at("name").get_to(move.name);
    json.at("damage").get_to(move.damage);
}

// How the catalogues derive their lists.
class MoveInfoReorderableList : public InspectorList<MoveInfo> {};

TEST(InspectorList, ANewListIsEmptyAndWritable) {
    const IntList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.IsReadOnly());
    EXPECT_EQ(list.IndexOf(3), -1);
    IntList other;
    EXPECT_FALSE(other.Remove(3));
}

TEST(InspectorList, IndexedOperations) {
    StringList list;
    list.Add("b");
    list.Insert(0, "a");
    list.Insert(2, "c");  // at Count: appends
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0], "a");
    EXPECT_EQ(list[2], "c");
    list[1] = "B";
    EXPECT_EQ(list.IndexOf("B"), 1);
    EXPECT_TRUE(list.Contains("c"));
    list.RemoveAt(0);
    EXPECT_EQ(list[0], "B");
    EXPECT_TRUE(list.Remove("B"));
    EXPECT_EQ(list.Count(), 1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(InspectorList, BadIndexesThrowAndChangeNothing) {
    IntList list;
    list.Add(1);
    EXPECT_THROW(list[1], ArgumentOutOfRangeException);
    EXPECT_THROW(list[-1], ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveAt(1), ArgumentOutOfRangeException);
    EXPECT_THROW(list.Insert(2, 5), ArgumentOutOfRangeException);  // Count + 1
    EXPECT_THROW(list.Insert(-1, 5), ArgumentOutOfRangeException);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], 1);
}

TEST(InspectorList, RemoveTakesTheFirstEqualEntry) {
    InspectorList<int> list{1, 2, 1};
    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{2, 1}));
}

TEST(InspectorList, FloatEqualityIsValueEquality) {
    FloatList list;
    list.Add(std::nanf(""));
    // Negative zero is found by searching for 0.0f, and a NaN by searching for another NaN.
    list.Add(-0.0f);
    EXPECT_EQ(list.IndexOf(std::nanf("")), 0);
    EXPECT_EQ(list.IndexOf(0.0f), 1);
}

TEST(InspectorList, ASequenceIsCopied) {
    std::vector<int> source = {1, 2, 3};
    const InspectorList<int> list(source);
    source.clear();
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[2], 3);
}

TEST(InspectorList, CopyTo) {
    const InspectorList<int> list{1, 2};
    std::array<int, 4> target = {0, 0, 0, 0};
    list.CopyTo(target, 1);
    EXPECT_EQ(target, (std::array<int, 4>{0, 1, 2, 0}));
    EXPECT_THROW(list.CopyTo(target, -1), ArgumentOutOfRangeException);
    // Two items starting at index 3 would need five slots, and the target has four.
    EXPECT_THROW(list.CopyTo(target, 3), ArgumentException);
    std::array<int, 4> untouched = {9, 9, 9, 9};
    EXPECT_THROW(list.CopyTo(untouched, 3), ArgumentException);
    // The room is checked before copying: slot 3 could have taken the first item but must still
    // hold 9.
    EXPECT_EQ(untouched, (std::array<int, 4>{9, 9, 9, 9}));
}

TEST(InspectorList, EnumerationWalksInIndexOrder) {
    InspectorList<int> list{3, 1, 2};
    std::vector<int> walked;
    for (int value : list) walked.push_back(value);
    EXPECT_EQ(walked, (std::vector<int>{3, 1, 2}));
    for (int& value : list) value *= 10;  // replacing in place is allowed
    EXPECT_EQ(list[0], 30);
}

TEST(InspectorList, ChangingTheListDuringAWalkFailsAtTheNextStep) {
    InspectorList<int> list{1, 2, 3};
    int steps = 0;
    EXPECT_THROW(
        {
            for (int value : list) {
                ++steps;
                // The add itself succeeds; the step to the second item fails, so the body has run
                // once.
                if (value == 1) list.Add(4);
            }
        },
        InvalidOperationException);
    EXPECT_EQ(steps, 1);
    // Removing an item makes this older iterator stale, so even reading through it throws.
    auto it = list.begin();
    list.RemoveAt(0);
    EXPECT_THROW(*it, InvalidOperationException);
}

TEST(InspectorList, StoredAsTheValuesField) {
    IntList list;
    list.Add(4);
    list.Add(5);
    const Json json = list;
    EXPECT_EQ(json.dump(), R"({"values":[4,5]})");
    const IntList back = json.get<IntList>();
    EXPECT_EQ(back.Count(), 2);
    EXPECT_EQ(back[1], 5);
}

TEST(InspectorList, DerivedListsOfRecordsAreStoredTheSameWay) {
    MoveInfoReorderableList moves;
    moves.Add({"Jab", 5});
    moves.Add({"Signature", 30});
    const Json json = moves;
    EXPECT_EQ(json.dump(), R"({"values":[{"name":"Jab","damage":5},{"name":"Signature","damage":30}]})");
    const auto back = json.get<MoveInfoReorderableList>();
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back[1], (MoveInfo{"Signature", 30}));
}

TEST(InspectorList, AMissingValuesFieldReadsAsEmpty) {
    EXPECT_EQ(Json::object().get<StringList>().Count(), 0);
    // Only a missing field counts as empty: an array in place of the object, or a number in a list
    // of strings, is an error.
    EXPECT_THROW(Json::array().get<StringList>(), nlohmann::json::exception);
    EXPECT_THROW(Json::parse(R"({"values":[1]})").get<StringList>(), nlohmann::json::exception);
}

TEST(InspectorList, AllListsShareTheBase) {
    IntList ints;
    StringList strings;
    // The list types have different items, yet pointers to both fit in one array of the common
    // base.
    const InspectorList<>* bases[] = {&ints, &strings};
    EXPECT_EQ(std::size(bases), 2u);
}

}  // namespace
}  // namespace utility
