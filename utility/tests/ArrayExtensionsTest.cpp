#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utility/ArrayExtensions.h"

namespace utility {
namespace {

TEST(ArrayExtensions, AppendAndReturnLeavesTheArgument) {
    const std::vector<int> original = {1, 2};
    const std::vector<int> appended = ArrayExtensions::AppendAndReturn(original, 3);
    EXPECT_EQ(appended, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(original, (std::vector<int>{1, 2}));
    EXPECT_EQ(ArrayExtensions::AppendAndReturn(std::vector<std::string>{}, std::string("a")),
              (std::vector<std::string>{"a"}));
}

TEST(ArrayExtensions, AppendUniqueAndReturnSkipsPresentItems) {
    const std::vector<int> original = {1, 2};
    const std::vector<int> same = ArrayExtensions::AppendUniqueAndReturn(original, 2);
    EXPECT_EQ(same, (std::vector<int>{1, 2}));
    EXPECT_NE(same.data(), original.data());  // a new array, not the argument
    EXPECT_EQ(ArrayExtensions::AppendUniqueAndReturn(original, 3), (std::vector<int>{1, 2, 3}));
}

TEST(ArrayExtensions, RemoveAllByPredicateAndReturnWalksFromTheEnd) {
    const std::vector<int> original = {1, 2, 3, 4, 5};
    std::vector<int> seen;
    const std::vector<int> kept = ArrayExtensions::RemoveAllByPredicateAndReturn(original, [&](int v) {
        seen.push_back(v);
        return v % 2 == 0;
    });
    EXPECT_EQ(kept, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(seen, (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(original.size(), 5u);
    EXPECT_TRUE(ArrayExtensions::RemoveAllByPredicateAndReturn(original, [](int) { return true; }).empty());
}

}  // namespace
}  // namespace utility
