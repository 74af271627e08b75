#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "utility/Exceptions.h"
#include "utility/NumberCulture.h"
#include "utility/Tuple.h"

namespace utility {
namespace {

TEST(Tuple, ValueEqualityAndHash) {
    const Tuple<int, int> a(3, 7);
    const Tuple<int, int> b(3, 7);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a.Equals(static_cast<const ITuple*>(&b)));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.GetHashCode(), 9069);
    EXPECT_NE(a, (Tuple<int, int>(7, 3)));
}

TEST(Tuple, EqualsAgainstOtherItemTypesOrNullIsFalse) {
    const Tuple<int, int> ints(3, 7);
    const Tuple<int, float> mixed(3, 7.0f);
    EXPECT_FALSE(ints.Equals(static_cast<const ITuple*>(&mixed)));
    EXPECT_FALSE(ints.Equals(nullptr));
}

TEST(Tuple, AMissingTupleEqualsOnlyAMissingTuple) {
    const std::optional<Tuple<int, int>> none;
    const std::optional<Tuple<int, int>> some(Tuple<int, int>(1, 2));
    EXPECT_TRUE((none == std::optional<Tuple<int, int>>()));
    EXPECT_FALSE(some == none);
    EXPECT_FALSE(none == some);
    EXPECT_TRUE(some != none);
}

TEST(Tuple, NullItemsCompareAndHash) {
    int x = 0;
    const Tuple<int*, std::optional<std::string>> bothNull(nullptr, std::nullopt);
    EXPECT_EQ(bothNull, (Tuple<int*, std::optional<std::string>>(nullptr, std::nullopt)));
    EXPECT_NE(bothNull, (Tuple<int*, std::optional<std::string>>(&x, std::nullopt)));
    EXPECT_NE(bothNull, (Tuple<int*, std::optional<std::string>>(nullptr, "a")));
    EXPECT_EQ(bothNull.GetHashCode(), 8993);
    const Tuple<int*, int*, int*> three(nullptr, nullptr, nullptr);
    EXPECT_EQ(three.GetHashCode(), 17 * 23 * 23 * 23);
    const Tuple<int*, int*, int*, int*> four(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(four.GetHashCode(), 17 * 23 * 23 * 23 * 23);
}

TEST(Tuple, ReferenceItemsCompareByIdentity) {
    int a = 1, b = 1;
    EXPECT_EQ((Tuple<int*, int>(&a, 0)), (Tuple<int*, int>(&a, 0)));
    EXPECT_NE((Tuple<int*, int>(&a, 0)), (Tuple<int*, int>(&b, 0)));
}

TEST(Tuple, FloatItemsUseValueEquality) {
    EXPECT_EQ((Tuple<float, int>(std::nanf(""), 1)), (Tuple<float, int>(std::nanf(""), 1)));
    EXPECT_EQ((Tuple<float, int>(0.0f, 1)), (Tuple<float, int>(-0.0f, 1)));
    EXPECT_EQ((Tuple<float, int>(0.0f, 1)).GetHashCode(), (Tuple<float, int>(-0.0f, 1)).GetHashCode());
    // A float hashes to its bit pattern: 1.0f is 0x3F800000.
    EXPECT_EQ((Tuple<int, float>(0, 1.0f)).GetHashCode(), static_cast<std::int32_t>(8993u + 0x3F800000u));
}

TEST(Tuple, SizeAndItems) {
    const Tuple<int, float> pair(4, 0.5f);
    const Tuple<int, int, int> triple(1, 2, 3);
    const Tuple<int, int, int, std::string> quad(1, 2, 3, "four");
    EXPECT_EQ(pair.Size(), 2);
    EXPECT_EQ(triple.Size(), 3);
    EXPECT_EQ(quad.Size(), 4);
    EXPECT_EQ(pair.Item1(), 4);
    EXPECT_EQ(pair.Item2(), 0.5f);
    EXPECT_EQ(triple.Item3(), 3);
    EXPECT_EQ(quad.Item4(), "four");
    const ITuple& asInterface = quad;
    EXPECT_EQ(asInterface.Size(), 4);
}

TEST(Tuple, TextForm) {
    EXPECT_EQ((Tuple<int, int>(3, 7)).ToString(), "(3, 7)");
    EXPECT_EQ((Tuple<int, float, std::string>(1, 0.5f, "x")).ToString(), "(1, 0.5, x)");
    EXPECT_EQ((Tuple<int, int, int, bool>(1, 2, 3, true)).ToString(), "(1, 2, 3, True)");
}

TEST(Tuple, TextFormUsesTheCurrentCulturesNumbers) {
    NumberCulture::SetCurrent(NumberCulture{"+", "-", ","});
    EXPECT_EQ((Tuple<int, float>(-3, 0.5f)).ToString(), "(-3, 0,5)");
    NumberCulture::SetCurrent(NumberCulture::Invariant());
}

TEST(Tuple, FactoryAndUnpacking) {
    const auto pair = Tuple<>::Create(3, 7);
    static_assert(std::is_same_v<std::remove_const_t<decltype(pair)>, Tuple<int, int>>);
    int first = 0, second = 0;
    Tuple<>::Unpack(pair, first, second);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 7);
    std::string joined;
    Tuple<>::Create(1, std::string("a"), 2.5).Unpack([&](int n, const std::string& s, double d) {
        joined = std::to_string(n) + s + std::to_string(d);
    });
    EXPECT_EQ(joined, "1a2.500000");
    const Tuple deduced(1, 2);
    EXPECT_EQ(deduced.Size(), 2);
}

TEST(Tuple, UnpackWithANullFunctionThrows) {
    const Tuple<int, int> pair(1, 2);
    EXPECT_THROW(pair.Unpack(std::function<void(int, int)>()), NullReferenceException);
}

TEST(Tuple, ItemsWithoutEqualityStillHold) {
    // A network-time answer travels with its callback; such a tuple is only built and unpacked.
    int answered = 0;
    const Tuple<int, std::function<void(int)>> answer(42, [&](int value) { answered = value; });
    answer.Unpack([](int value, const std::function<void(int)>& callback) { callback(value); });
    EXPECT_EQ(answered, 42);
}

}  // namespace
}  // namespace utility
