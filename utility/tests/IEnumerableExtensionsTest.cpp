/*
 * Checks that copying a container into a vector keeps its iteration order, whatever the container
 * type.
 */
#include <gtest/gtest.h>

#include <deque>
#include <list>
#include <set>
#include <vector>

#include "utility/IEnumerableExtensions.h"

namespace utility {
namespace {

TEST(IEnumerableExtensions, ToArrayAndToListKeepEnumerationOrder) {
    // A set iterates in sorted order, so the result is 1, 2, 3 and not the order written here.
    const std::set<int> ordered = {3, 1, 2};
    EXPECT_EQ(IEnumerableExtensions::ToArray(ordered), (std::vector<int>{1, 2, 3}));
    const std::list<int> linked = {5, 4};
    EXPECT_EQ(IEnumerableExtensions::ToList(linked), (std::vector<int>{5, 4}));
    const std::deque<int> queue = {1, 4, 9};
    EXPECT_EQ(IEnumerableExtensions::ToArray(queue), (std::vector<int>{1, 4, 9}));
    EXPECT_TRUE(IEnumerableExtensions::ToList(std::vector<int>{}).empty());
}

}  // namespace
}  // namespace utility
