/*
 * Checks the emptiness test and the joining of items into one text, over several standard
 * containers and over items held by value, raw pointer or unique_ptr.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "utility/ICollectionExtensions.h"

namespace utility {
namespace {

struct Hero {
    std::string name;
    // Supplies the text for an item; the pointer tests expect it to be reached through the
    // pointer.
    std::string ToString() const { return "Hero " + name; }
};

TEST(ICollectionExtensions, IsEmpty) {
    EXPECT_TRUE(ICollectionExtensions::IsEmpty(std::vector<int>{}));
    EXPECT_FALSE(ICollectionExtensions::IsEmpty(std::set<int>{1}));
}

TEST(ICollectionExtensions, ItemListToStringJoinsTheItemsTexts) {
    EXPECT_EQ(ICollectionExtensions::ItemListToString(std::list<int>{1, 2, 3}, ", "), "1, 2, 3");
    EXPECT_EQ(ICollectionExtensions::ItemListToString(std::list<int>{1, 2, 3}, ", ", "{", "}"), "{1, 2, 3}");
    EXPECT_EQ(ICollectionExtensions::ItemListToString(std::vector<int>{}, ", "), "");
    // The opening and closing texts appear even when there are no items.
    EXPECT_EQ(ICollectionExtensions::ItemListToString(std::vector<int>{}, ", ", "(", ")"), "()");
    EXPECT_EQ(ICollectionExtensions::ItemListToString(std::vector<double>{0.5, -2}, ";"), "0.5;-2");
    // An empty item still counts, so its separator stays.
    EXPECT_EQ(ICollectionExtensions::ItemListToString(std::vector<std::string>{"a", ""}, "+"), "a+");
}

// A null pointer must be spotted before ToString is called; it reads "null", whereas Format prints
// nothing for one.
TEST(ICollectionExtensions, NullItemsReadNull) {
    Hero kael{"Kael"};
    EXPECT_EQ(ICollectionExtensions::ItemListToString(std::vector<Hero*>{&kael, nullptr}, ", "),
              "Hero Kael, null");
    std::vector<std::unique_ptr<Hero>> owned;
    owned.push_back(nullptr);
    owned.push_back(std::make_unique<Hero>(Hero{"Mira"}));
    EXPECT_EQ(ICollectionExtensions::ItemListToString(owned, ","), "null,Hero Mira");
}

}  // namespace
}  // namespace utility
