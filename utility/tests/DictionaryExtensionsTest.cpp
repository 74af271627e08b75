#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>

#include "utility/DictionaryExtensions.h"

namespace utility {
namespace {

TEST(DictionaryExtensions, AddUniqueKeepsTheOldValue) {
    std::map<std::string, int> levels{{"Kael", 2}};
    EXPECT_FALSE(DictionaryExtensions::AddUnique(levels, "Kael", 5));
    EXPECT_EQ(levels.at("Kael"), 2);
    EXPECT_TRUE(DictionaryExtensions::AddUnique(levels, "Mira", 1));
    EXPECT_EQ(levels.size(), 2u);
}

TEST(DictionaryExtensions, AddOrUpdateReplacesTheValue) {
    std::unordered_map<int, std::string> names{{1, "a"}};
    DictionaryExtensions::AddOrUpdate(names, 1, "b");
    DictionaryExtensions::AddOrUpdate(names, 2, "c");
    EXPECT_EQ(names.at(1), "b");
    EXPECT_EQ(names.at(2), "c");
}

}  // namespace
}  // namespace utility
