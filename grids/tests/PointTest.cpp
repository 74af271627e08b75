/*
 * Checks how two point types are built, compared, hashed and printed. Point2D can be unpacked from
 * a single 32-bit word, which a table of cases covers, and it has the constants Null and Zero.
 * HexPoint2D takes two coordinates and derives a third from them. The tests share no state, so
 * each can run alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <sstream>
#include <unordered_set>

#include "grids/HexPoint2D.h"
#include "grids/Point2D.h"

namespace grids {
namespace {

struct WordCase {
    // Becomes the suffix of the generated test's name, so it must be unique and hold only letters
    // and digits.
    const char* name;
    std::uint32_t word;
    Point2D expected;
};

class PointFromWord : public ::testing::TestWithParam<WordCase> {};

// The low half is X and the high half is Y. In 0x0002FFFF the low half 0xFFFF reads as -1 and the
// high half 0x0002 as 2, giving (-1, 2).
TEST_P(PointFromWord, ReadsBothHalvesAsSigned16BitNumbers) {
    EXPECT_EQ(Point2D(GetParam().word), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointFromWord,
                         ::testing::Values(WordCase{"LowHalfAllSet", 0x0002FFFFu, Point2D(-1, 2)},
                                           WordCase{"OnlyTheTopBit", 0x80000000u, Point2D(0, -32768)},
                                           WordCase{"OnlyTheLowHalfTopBit", 0x00008000u, Point2D(-32768, 0)},
                                           WordCase{"LargestHalves", 0x7FFF7FFFu, Point2D(32767, 32767)},
                                           WordCase{"EveryBit", 0xFFFFFFFFu, Point2D(-1, -1)},
                                           WordCase{"NoBit", 0u, Point2D::Zero}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Point2D, NullIsNoPointOfAnyGridAndNotZero) {
    EXPECT_EQ(Point2D::Null.X(), INT_MIN);
    EXPECT_EQ(Point2D::Null.Y(), INT_MIN);
    EXPECT_NE(Point2D::Null, Point2D::Zero);
    EXPECT_FALSE(Point2D::Null.IsZero());
    EXPECT_TRUE(Point2D::Zero.IsZero());
    EXPECT_FALSE(Point2D(0, 1).IsZero());
    EXPECT_FALSE(Point2D(1, 0).IsZero());
    for (int x = -1; x < 3; ++x)
        for (int y = -1; y < 3; ++y) EXPECT_NE(Point2D(x, y), Point2D::Null);
    // Sharing one coordinate with Null is not enough: both must be INT_MIN.
    EXPECT_NE(Point2D(INT_MIN, 0), Point2D::Null);
}

TEST(Point2D, EqualityNeedsBothCoordinatesWhileTheHashMayCollide) {
    const Point2D a(1, 2);
    const Point2D b(2, 1);
    // Swapped coordinates share a hash, as 1 ^ 2 and 2 ^ 1 are both 3, so equality has to tell
    // them apart.
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a.Equals(b));
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a.Equals(Point2D(1, 2)));
    EXPECT_EQ(Point2D(5, 5).GetHashCode(), 0);
    EXPECT_EQ(Point2D(6, 3).GetHashCode(), 6 ^ 3);
    // A value of another kind never equals a point, even with the same coordinates.
    EXPECT_FALSE(a.Equals(HexPoint2D(1, 2)));
    EXPECT_FALSE(a.Equals(12));
    // The repeated (1, 2) is dropped while a and b both stay, despite their equal hash codes.
    const std::unordered_set<Point2D> set = {a, b, Point2D(1, 2)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(Point2D, PrintsBothCoordinatesInBrackets) {
    EXPECT_EQ(Point2D(3, -1).ToString(), "[X: 3, Y: -1]");
    EXPECT_EQ(Point2D::Null.ToString(), "[X: -2147483648, Y: -2147483648]");
    std::ostringstream stream;
    stream << Point2D(0, 7);
    EXPECT_EQ(stream.str(), "[X: 0, Y: 7]");
}

TEST(HexPoint2D, TheThreeCubeCoordinatesSumToZero) {
    EXPECT_EQ(HexPoint2D::Zero.Z(), 0);
    EXPECT_TRUE(HexPoint2D::Zero.IsZero());
    EXPECT_EQ(HexPoint2D(1, 2).Z(), -3);
    EXPECT_EQ(HexPoint2D(-2, 5).Z(), -3);
    EXPECT_EQ(HexPoint2D(4, -4).Z(), 0);
    // A zero Z alone does not make the zero point.
    EXPECT_FALSE(HexPoint2D(4, -4).IsZero());
    // At the ends of the range Z wraps instead of overflowing.
    EXPECT_EQ(HexPoint2D(INT_MIN, 0).Z(), INT_MIN);
    // The exact answer, -2147483648, still fits, but the sum X + Y on the way to it would not.
    EXPECT_EQ(HexPoint2D(INT_MAX, 1).Z(), INT_MIN);
}

TEST(HexPoint2D, PrintsAllThreeCoordinatesInBraces) {
    EXPECT_EQ(HexPoint2D(1, 2).ToString(), "{X: 1, Y: 2, Z: -3}");
    EXPECT_EQ(HexPoint2D(-2, 5).ToString(), "{X: -2, Y: 5, Z: -3}");
    std::ostringstream stream;
    stream << HexPoint2D::Zero;
    EXPECT_EQ(stream.str(), "{X: 0, Y: 0, Z: 0}");
}

TEST(HexPoint2D, EqualityNeedsBothAxialCoordinates) {
    EXPECT_EQ(HexPoint2D(1, 2), HexPoint2D(1, 2));
    EXPECT_NE(HexPoint2D(1, 2), HexPoint2D(2, 1));
    EXPECT_EQ(HexPoint2D(1, 2).GetHashCode(), HexPoint2D(2, 1).GetHashCode());
    EXPECT_FALSE(HexPoint2D(1, 2).Equals(Point2D(1, 2)));
    HexPoint2D point;
    point.SetX(3);
    point.SetY(-7);
    EXPECT_EQ(point, HexPoint2D(3, -7));
    // Z follows the setters: -(3 - 7) is 4.
    EXPECT_EQ(point.Z(), 4);
}

}  // namespace
}  // namespace grids
