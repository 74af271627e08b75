/*
 * Checks a hexagonal grid stored as a rectangle of cells, across four layouts that differ in which
 * rows or columns are shifted by half a cell. Offset coordinates address the storage directly.
 * Axial coordinates go through the layout first, and neighbours and projections depend on it too,
 * so a change to one conversion shows up in several tests. Wrapping and the outside value decide
 * what a read off the grid gives. Most behaviours are driven by tables of cases, each run on a
 * fresh grid.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "grids/GridExceptions.h"
#include "grids/HexGrid2D.h"
#include "utility/Exceptions.h"

namespace grids {
namespace {

using H = HexGridType;

// The four defined layouts, for tests whose rule must hold whatever the layout is.
constexpr H Layouts[] = {H::FlatTopOddOffset, H::FlatTopEvenOffset, H::VertexTopOddOffset,
                         H::VertexTopEvenOffset};

// Cells read, row by row, "abc", "def", "ghi".
HexGrid2D<char> Letters(H layout) {
    HexGrid2D<char> grid(3, 3, 1.0f, layout);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) grid.SetItem(x, y, static_cast<char>('a' + y * 3 + x));
    return grid;
}

std::string Text(const std::vector<char>& values) {
    return std::string(values.begin(), values.end());
}

TEST(HexGrid2D, ANewGridHasItsDefaults) {
    const HexGrid2D<int> grid(4, 3);
    EXPECT_EQ(grid.Width(), 4);
    EXPECT_EQ(grid.Height(), 3);
    EXPECT_EQ(grid.EdgeSize(), 0.0f);
    EXPECT_EQ(grid.Area(), 0.0f);
    EXPECT_EQ(grid.GridType(), H::FlatTopEvenOffset);
    EXPECT_FALSE(grid.Wrapping());
    EXPECT_FALSE(grid.UsingOutsideValue());
    EXPECT_EQ(grid.ProjectionOffset(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(grid.XAxisDirection(), AxisDirection::Positive);
    EXPECT_EQ(grid.YAxisDirection(), AxisDirection::Positive);
    EXPECT_EQ(HexGrid2D<int>(2, 2, 3.0f).GridType(), H::FlatTopEvenOffset);
    EXPECT_EQ(HexGrid2D<int>(2, 2, 3.0f, H::VertexTopOddOffset).GridType(), H::VertexTopOddOffset);
}

TEST(HexGrid2D, ASizeBelowOneIsRefusedNamingTheWidthFirst) {
    // One refused size, with the parameter name the error has to carry. When both sides are bad,
    // as in 0 by 0, the width is reported.
    struct Case {
        int width;
        int height;
        const char* name;
    };
    for (const Case& c : {Case{0, 3, "width"}, Case{3, 0, "height"}, Case{0, 0, "width"},
                          Case{-1, 5, "width"}, Case{5, INT_MIN, "height"}}) {
        try {
            HexGrid2D<int> grid(c.width, c.height, 1.0f);
            ADD_FAILURE() << c.width << " by " << c.height << " was built";
        } catch (const utility::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), c.name);
        }
    }
    // Each side is valid alone, but 65536 x 65536 is 2^32 cells, more than a 32-bit count can
    // hold, so the product has to be checked as well.
    EXPECT_THROW(HexGrid2D<char>(65536, 65536), utility::ArgumentException);
}

TEST(HexGrid2D, EdgeSizesNotAboveZeroAreStoredAsZero) {
    HexGrid2D<int> grid(2, 2, -2.0f);
    EXPECT_EQ(grid.EdgeSize(), 0.0f);
    grid.SetEdgeSize(3.5f);
    EXPECT_EQ(grid.EdgeSize(), 3.5f);
    // Every comparison with NaN is false, so a test for "below or equal to zero" would let it
    // through. It has to fail a test for "above zero" instead.
    grid.SetEdgeSize(std::nanf(""));
    EXPECT_EQ(grid.EdgeSize(), 0.0f);
    grid.SetEdgeSize(-0.0f);
    EXPECT_EQ(grid.EdgeSize(), 0.0f);
    // Negative zero compares equal to 0.0f, so the line above cannot tell the two apart. Only the
    // sign bit shows that a plain zero was stored.
    EXPECT_FALSE(std::signbit(grid.EdgeSize()));
}

TEST(HexGrid2D, TheAreaIsTheHexagonAreaTimesTheCells) {
    // One hexagon covers edge x edge x 2.598076, where the factor is 3 * sqrt(3) / 2. With an edge
    // of 2 that is about 10.392 a cell, and about 124.7 for the 12 cells.
    EXPECT_FLOAT_EQ(HexGrid2D<int>(3, 4, 2.0f).Area(), 2.0f * (2.0f * 2.598076f) * 12.0f);
    EXPECT_FLOAT_EQ(HexGrid2D<int>(1, 1, 1.0f).Area(), 2.598076f);
}

// An offset position and the axial position it must become under one layout. The pair is checked
// in both directions, and the name becomes the suffix of the test's own name.
struct ConversionCase {
    const char* name;
    H layout;
    Point2D offset;
    HexPoint2D axial;
};

class HexConversions : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(HexConversions, OffsetToAxialAndBack) {
    const ConversionCase& c = GetParam();
    // The grid has a single cell, yet the cases use positions far from it, because conversion is
    // pure arithmetic that neither checks the range nor wraps.
    const HexGrid2D<int> grid(1, 1, 1.0f, c.layout);
    EXPECT_EQ(grid.RectangularToNormalized(c.offset), c.axial);
    EXPECT_EQ(grid.NormalizedToRectangular(c.axial), c.offset);
}

// Flat-top layouts keep the column and move the row by half the column; vertex-top layouts keep
// the row and move the column by half the row. The odd layouts round that half down and the even
// ones round it up. For offset (3, 2), flat-top odd gives row 2 - 1 = 1 and flat-top even gives 2
// - 2 = 0. The negative cases matter because half of -1 must round down to -1, not towards zero:
// (-1, -1) becomes (-1, 0) in flat-top odd.
INSTANTIATE_TEST_SUITE_P(
    EveryLayout, HexConversions,
    ::testing::Values(
        ConversionCase{"FlatTopOddEvenColumnOddRow", H::FlatTopOddOffset, {2, 1}, {2, 0}},
        ConversionCase{"FlatTopOddOddColumnEvenRow", H::FlatTopOddOffset, {3, 2}, {3, 1}},
        ConversionCase{"FlatTopOddOddColumnFirstRow", H::FlatTopOddOffset, {1, 0}, {1, 0}},
        ConversionCase{"FlatTopOddNegativeOddColumn", H::FlatTopOddOffset, {-1, -1}, {-1, 0}},
        ConversionCase{"FlatTopOddNegativeRow", H::FlatTopOddOffset, {4, -3}, {4, -5}},
        ConversionCase{"FlatTopOddOddColumnOddRow", H::FlatTopOddOffset, {5, 5}, {5, 3}},
        ConversionCase{"FlatTopEvenEvenColumnOddRow", H::FlatTopEvenOffset, {2, 1}, {2, 0}},
        ConversionCase{"FlatTopEvenOddColumnEvenRow", H::FlatTopEvenOffset, {3, 2}, {3, 0}},
        ConversionCase{"FlatTopEvenOddColumnFirstRow", H::FlatTopEvenOffset, {1, 0}, {1, -1}},
        ConversionCase{"FlatTopEvenNegativeOddColumn", H::FlatTopEvenOffset, {-1, -1}, {-1, -1}},
        ConversionCase{"FlatTopEvenNegativeRow", H::FlatTopEvenOffset, {4, -3}, {4, -5}},
        ConversionCase{"FlatTopEvenOddColumnOddRow", H::FlatTopEvenOffset, {5, 5}, {5, 2}},
        ConversionCase{"VertexTopOddEvenColumnOddRow", H::VertexTopOddOffset, {2, 1}, {2, 1}},
        ConversionCase{"VertexTopOddOddColumnEvenRow", H::VertexTopOddOffset, {3, 2}, {2, 2}},
        ConversionCase{"VertexTopOddFirstRow", H::VertexTopOddOffset, {1, 0}, {1, 0}},
        ConversionCase{"VertexTopOddNegativeOddRow", H::VertexTopOddOffset, {-1, -1}, {0, -1}},
        ConversionCase{"VertexTopOddNegativeRow", H::VertexTopOddOffset, {4, -3}, {6, -3}},
        ConversionCase{"VertexTopOddOddColumnOddRow", H::VertexTopOddOffset, {5, 5}, {3, 5}},
        ConversionCase{"VertexTopEvenEvenColumnOddRow", H::VertexTopEvenOffset, {2, 1}, {1, 1}},
        ConversionCase{"VertexTopEvenOddColumnEvenRow", H::VertexTopEvenOffset, {3, 2}, {2, 2}},
        ConversionCase{"VertexTopEvenFirstRow", H::VertexTopEvenOffset, {1, 0}, {1, 0}},
        ConversionCase{"VertexTopEvenNegativeOddRow", H::VertexTopEvenOffset, {-1, -1}, {-1, -1}},
        ConversionCase{"VertexTopEvenNegativeRow", H::VertexTopEvenOffset, {4, -3}, {5, -3}},
        ConversionCase{"VertexTopEvenOddColumnOddRow", H::VertexTopEvenOffset, {5, 5}, {2, 5}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// At the ends of the 32-bit range the conversions wrap like the rest of the coordinate
// arithmetic, and still undo each other.
TEST(HexConversions, EveryLayoutRoundTripsAtTheEndsOfTheRange) {
    // Subtracting half of one coordinate from the other leaves the 32-bit range for pairs such as
    // (INT_MAX, INT_MIN), so these points only survive if both directions wrap in the same way.
    const Point2D extremes[] = {{INT_MAX, INT_MAX}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX},
                                Point2D::Null,      {INT_MAX, 0},       {0, INT_MAX}};
    for (const H layout : Layouts) {
        const HexGrid2D<int> grid(1, 1, 1.0f, layout);
        for (const Point2D p : extremes)
            EXPECT_EQ(grid.NormalizedToRectangular(grid.RectangularToNormalized(p)), p);
        // The opposite trip, starting from axial values. The range around zero covers odd and even
        // values of both signs.
        for (int x = -4; x <= 4; ++x)
            for (int y = -4; y <= 4; ++y) {
                const HexPoint2D axial(x, y);
                EXPECT_EQ(grid.RectangularToNormalized(grid.NormalizedToRectangular(axial)), axial);
            }
    }
}

TEST(HexGrid2D, AxialAndOffsetReadsReachTheSameCell) {
    HexGrid2D<char> grid(4, 3, 1.0f, H::FlatTopOddOffset);
    // In this layout axial (3, 1) is offset (3, 1 + 1) = (3, 2), since half of column 3 rounds
    // down to 1. The reads below use both forms to reach that one cell.
    grid.SetItem(HexPoint2D(3, 1), 'x');
    EXPECT_EQ(grid.GetItem(Point2D(3, 2)), 'x');
    EXPECT_EQ(grid[Point2D(3, 2)], 'x');
    EXPECT_EQ(grid(3, 2), 'x');
    EXPECT_EQ(grid.GetItem(HexPoint2D(3, 1)), 'x');
    EXPECT_EQ(grid[HexPoint2D(3, 1)], 'x');
    EXPECT_TRUE(grid.PointInRange(HexPoint2D(3, 1)));
    EXPECT_FALSE(grid.PointInRange(HexPoint2D(3, 2)));  // offset (3, 3)
    EXPECT_FALSE(grid.PointInRange(Point2D::Null));
    grid.Fill('f');
    EXPECT_EQ(grid.GetItem(0, 0), 'f');
    EXPECT_EQ(grid.GetItem(3, 2), 'f');
}

TEST(HexGrid2D, ReadsWrapInOffsetCoordinatesOrGiveTheOutsideValueOrFail) {
    HexGrid2D<char> grid = Letters(H::FlatTopEvenOffset);
    EXPECT_THROW(grid.GetItem(Point2D(3, 0)), utility::IndexOutOfRangeException);
    // Column 0 is not shifted, so axial (0, -1) is also offset (0, -1), one row above the grid.
    EXPECT_THROW(grid.GetItem(HexPoint2D(0, -1)), utility::IndexOutOfRangeException);
    EXPECT_THROW(grid.SetItem(Point2D(-1, 0), 'x'), utility::IndexOutOfRangeException);
    grid.SetOutsideValue('*');
    EXPECT_EQ(grid.GetItem(Point2D(3, 0)), '*');
    EXPECT_EQ(grid.GetItem(Point2D::Null), '*');
    // The outside value answers reads only. A write off the grid has no cell to go to and still
    // fails.
    EXPECT_THROW(grid.SetItem(HexPoint2D(0, -1), 'x'), utility::IndexOutOfRangeException);
    grid.ClearOutsideValue();
    EXPECT_THROW(grid.GetItem(Point2D(3, 0)), utility::IndexOutOfRangeException);
    grid.SetWrapping(true);
    // Each coordinate wraps by itself modulo 3: (3, 0) becomes (0, 0), and (-1, -1) becomes (2,
    // 2). Null holds INT_MIN in both coordinates, which is 1 modulo 3, so with wrapping it reads
    // the centre cell instead of counting as missing.
    EXPECT_EQ(grid.GetItem(Point2D(3, 0)), 'a');
    EXPECT_EQ(grid.GetItem(Point2D(-1, -1)), 'i');
    EXPECT_EQ(grid.GetItem(Point2D::Null), 'e');
    EXPECT_EQ(grid.GetItem(HexPoint2D(0, -1)), 'g');  // offset (0, -1)
    // Unlike the outside value, wrapping applies to writes as well: (4, 4) lands on (1, 1).
    grid.SetItem(Point2D(4, 4), 'x');
    EXPECT_EQ(grid.GetItem(1, 1), 'x');
}

// A cell of the lettered 3 by 3 grid and the letters its neighbours must give, in order. The mode
// picks how a neighbour off the grid is treated: dropped, replaced by '*' or wrapped.
struct NeighbourCase {
    const char* name;
    H layout;
    int mode;  // 0 plain, 1 outside value '*', 2 wrapping
    Point2D cell;
    std::string values;
};

class HexNeighbours : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(HexNeighbours, ComeInAxialOrder) {
    const NeighbourCase& c = GetParam();
    HexGrid2D<char> grid = Letters(c.layout);
    if (c.mode == 1) grid.SetOutsideValue('*');
    if (c.mode == 2) grid.SetWrapping(true);
    EXPECT_EQ(Text(grid.GetNeighbours(c.cell.X(), c.cell.Y())), c.values);
    EXPECT_EQ(Text(grid.GetNeighbours(c.cell)), c.values);
    // Eight stale entries, more than the six neighbours a cell can have, show that the overload
    // replaces the vector's contents and does not append or leave a tail behind.
    std::vector<char> reused = {'q', 'q', 'q', 'q', 'q', 'q', 'q', 'q'};
    grid.GetNeighbours(c.cell.X(), c.cell.Y(), reused);
    EXPECT_EQ(Text(reused), c.values);
}

// The axial steps are taken in the order (+1, -1), (+1, 0), (-1, +1), (0, +1), (-1, 0), (0, -1).
// In flat-top even the centre (1, 1) is axial (1, 0), and the first step reaches axial (2, -1),
// which is offset (2, 0) and holds 'c'. From the corner (0, 0) the third, fifth and sixth steps
// leave the grid: they vanish in "bed", turn into '*' in "be*d**", and wrap to 'f', 'c' and 'g' in
// "befdcg".
INSTANTIATE_TEST_SUITE_P(
    Cases, HexNeighbours,
    ::testing::Values(NeighbourCase{"FlatTopEvenCornerPlain", H::FlatTopEvenOffset, 0, {0, 0}, "bed"},
                      NeighbourCase{"FlatTopEvenCornerOutside", H::FlatTopEvenOffset, 1, {0, 0}, "be*d**"},
                      NeighbourCase{"FlatTopEvenCornerWrapping", H::FlatTopEvenOffset, 2, {0, 0}, "befdcg"},
                      NeighbourCase{"FlatTopEvenCentre", H::FlatTopEvenOffset, 0, {1, 1}, "cfdhab"},
                      NeighbourCase{"FlatTopOddCentre", H::FlatTopOddOffset, 0, {1, 1}, "fighdb"},
                      NeighbourCase{"VertexTopOddCentre", H::VertexTopOddOffset, 0, {1, 1}, "cfhidb"},
                      NeighbourCase{"VertexTopEvenCentre", H::VertexTopEvenOffset, 0, {1, 1}, "bfghda"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(HexNeighbours, CountsPassTheValueListThroughThePredicate) {
    HexGrid2D<char> grid = Letters(H::FlatTopEvenOffset);
    auto afterC = [](char cell) { return cell > 'c'; };
    // The centre's neighbours are c, f, d, h, a and b, of which f, d and h come after 'c'.
    EXPECT_EQ(grid.CountNeighbours(1, 1, afterC), 3);
    EXPECT_EQ(grid.CountNeighbours(Point2D(0, 0), afterC), 2);
    grid.SetOutsideValue('z');
    // The corner has only b, e and d on the grid, and two of them pass. With an outside value the
    // three missing neighbours are counted as 'z' too, which makes 2 + 3 = 5.
    EXPECT_EQ(grid.CountNeighbours(0, 0, afterC), 5);
    try {
        (void)grid.CountNeighbours(0, 0, std::function<bool(const char&)>());
        ADD_FAILURE() << "a missing predicate was taken";
    } catch (const utility::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "predicate");
    }
    EXPECT_THROW((void)grid.CountNeighbours(Point2D(0, 0), nullptr), utility::ArgumentNullException);
}

// The position a cell's centre must have in a grid with an edge of 2. The test also projects that
// position back to the cell.
struct CentreCase {
    const char* name;
    H layout;
    Point2D cell;
    Vector2 centre;
};

class HexProjection : public ::testing::TestWithParam<CentreCase> {};

TEST_P(HexProjection, PutsEachCellAtItsCentreAndBack) {
    const CentreCase& c = GetParam();
    const HexGrid2D<int> grid(4, 4, 2.0f, c.layout);
    const Vector2 centre = grid.ProjectHexPointToRectangular(c.cell);
    EXPECT_FLOAT_EQ(centre.x, c.centre.x);
    EXPECT_FLOAT_EQ(centre.y, c.centre.y);
    // Both overloads must agree to the last bit, hence the exact comparison here beside the
    // tolerant ones above.
    EXPECT_EQ(grid.ProjectHexPointToRectangular(c.cell.X(), c.cell.Y()), centre);
    EXPECT_EQ(grid.ProjectRectangularToHexPoint(centre), c.cell);
}

INSTANTIATE_TEST_SUITE_P(
    EveryLayout, HexProjection,
    ::testing::Values(
        CentreCase{"FlatTopOddOddColumn", H::FlatTopOddOffset, {1, 1}, {3.0f, 5.196152f}},
        CentreCase{"FlatTopOddEvenColumn", H::FlatTopOddOffset, {2, 3}, {6.0f, 10.392305f}},
        CentreCase{"FlatTopEvenOddColumn", H::FlatTopEvenOffset, {1, 1}, {3.0f, 1.7320508f}},
        CentreCase{"FlatTopEvenEvenColumn", H::FlatTopEvenOffset, {2, 3}, {6.0f, 10.392305f}},
        CentreCase{"VertexTopOddOddRow", H::VertexTopOddOffset, {1, 1}, {5.196152f, 3.0f}},
        CentreCase{"VertexTopOddOddRowFurther", H::VertexTopOddOffset, {2, 3}, {8.660254f, 9.0f}},
        CentreCase{"VertexTopEvenOddRow", H::VertexTopEvenOffset, {1, 1}, {1.7320508f, 3.0f}},
        CentreCase{"VertexTopEvenOddRowFurther", H::VertexTopEvenOffset, {2, 3}, {5.196152f, 9.0f}},
        CentreCase{"FlatTopOddOrigin", H::FlatTopOddOffset, {0, 0}, {0.0f, 0.0f}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(HexProjection, AUnitFlatTopOddCellSitsHalfACellDown) {
    const HexGrid2D<int> grid(3, 3, 1.0f, H::FlatTopOddOffset);
    const Vector2 centre = grid.ProjectHexPointToRectangular(1, 0);
    EXPECT_FLOAT_EQ(centre.x, 1.5f);
    EXPECT_FLOAT_EQ(centre.y, 0.8660254f);
    EXPECT_EQ(grid.ProjectHexPointToRectangular(0, 0), Vector2(0.0f, 0.0f));
    EXPECT_EQ(grid.ProjectRectangularToHexPoint(Vector2(1.5f, 0.8660254f)), Point2D(1, 0));
}

TEST(HexProjection, AxesAndOffsetApplyBothWays) {
    for (const H layout : Layouts) {
        HexGrid2D<int> grid(5, 5, 1.5f, layout);
        grid.SetProjectionOffset(Vector2(10.0f, -20.0f));
        for (const AxisDirection xAxis : {AxisDirection::Positive, AxisDirection::Negative})
            for (const AxisDirection yAxis : {AxisDirection::Positive, AxisDirection::Negative}) {
                grid.SetXAxisDirection(xAxis);
                grid.SetYAxisDirection(yAxis);
                // From -2 to 6 runs past both ends of the 5 by 5 grid: projection neither wraps
                // nor checks the range, in either direction.
                for (int x = -2; x < 7; ++x)
                    for (int y = -2; y < 7; ++y)
                        EXPECT_EQ(grid.ProjectRectangularToHexPoint(grid.ProjectHexPointToRectangular(x, y)),
                                  Point2D(x, y))
                            << static_cast<int>(layout) << " " << x << "," << y;
            }
    }
    HexGrid2D<int> flipped(2, 2, 2.0f, H::FlatTopOddOffset);
    flipped.SetXAxisDirection(AxisDirection::Negative);
    flipped.SetYAxisDirection(AxisDirection::Negative);
    flipped.SetProjectionOffset(Vector2(10.0f, 20.0f));
    // Unflipped, this cell's centre is (3, 5.196152). The axis directions negate that first and
    // the offset is added afterwards, which gives 10 - 3 = 7; flipping the sum would give -13.
    const Vector2 centre = flipped.ProjectHexPointToRectangular(1, 1);
    EXPECT_FLOAT_EQ(centre.x, 7.0f);
    EXPECT_FLOAT_EQ(centre.y, 20.0f - 5.196152f);
}

// A horizontal position on the line y = 0 and the cell it must fall in.
struct TieCase {
    const char* name;
    float u;
    Point2D cell;
};

class HexProjectionTies : public ::testing::TestWithParam<TieCase> {};

// With a unit edge on a flat-top layout, these positions put the first axial coordinate exactly
// halfway between two integers; it goes to the even one.
TEST_P(HexProjectionTies, GoToTheEvenAxialValue) {
    const HexGrid2D<int> grid(3, 3, 1.0f, H::FlatTopEvenOffset);
    EXPECT_EQ(grid.ProjectRectangularToHexPoint(Vector2(GetParam().u, 0.0f)), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(Cases, HexProjectionTies,
                         ::testing::Values(TieCase{"HalfGoesToZero", 0.75f, {0, 0}},
                                           TieCase{"OneAndAHalfGoesToTwo", 2.25f, {2, 0}},
                                           TieCase{"TwoAndAHalfGoesToTwo", 3.75f, {2, 0}},
                                           TieCase{"ThreeAndAHalfGoesToFour", 5.25f, {4, 0}},
                                           TieCase{"MinusTwoAndAHalfGoesToMinusTwo", -3.75f, {-2, 0}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(HexProjection, PositionsWithoutAnIntegerCellGiveNull) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const H layout : Layouts) {
        HexGrid2D<int> grid(3, 3, 0.0f, layout);
        // With an edge of 0 every cell sits at the offset, and no position has a cell.
        EXPECT_EQ(grid.ProjectHexPointToRectangular(2, 1), Vector2(0.0f, 0.0f));
        EXPECT_EQ(grid.ProjectRectangularToHexPoint(Vector2(0.0f, 0.0f)), Point2D::Null);
        EXPECT_EQ(grid.ProjectRectangularToHexPoint(Vector2(1.0f, -1.0f)), Point2D::Null);
        grid.SetEdgeSize(1.0f);
        EXPECT_EQ(grid.ProjectRectangularToHexPoint(Vector2(nan, 0.0f)), Point2D::Null);
        EXPECT_EQ(grid.ProjectRectangularToHexPoint(Vector2(0.0f, inf)), Point2D::Null);
        EXPECT_EQ(grid.ProjectRectangularToHexPoint(Vector2(-inf, 0.0f)), Point2D::Null);
        // The position is finite, but its column would be far beyond the 32-bit range, so it has
        // to be caught before the conversion to int.
        EXPECT_EQ(grid.ProjectRectangularToHexPoint(Vector2(1e20f, 0.0f)), Point2D::Null);
        EXPECT_EQ(grid.ProjectRectangularToHexPoint(Vector2(0.0f, -1e20f)), Point2D::Null);
        // An infinite hexagon holds every finite position.
        grid.SetEdgeSize(inf);
        EXPECT_EQ(grid.ProjectRectangularToHexPoint(Vector2(5.0f, -7.0f)), Point2D(0, 0));
        // A finite position divided by an infinite edge is 0, which gave the cell (0, 0) above.
        // Infinity divided by infinity is NaN, and so there is no cell.
        EXPECT_EQ(grid.ProjectRectangularToHexPoint(Vector2(inf, 0.0f)), Point2D::Null);
    }
}

TEST(HexGrid2D, AnUndefinedLayoutIsAnInvalidOperationWhereverItIsUsed) {
    // Construction accepts the value. The layout is only examined by the operations that need it,
    // so the error appears at the first such call.
    HexGrid2D<int> grid(2, 2, 1.0f, static_cast<H>(4));
    EXPECT_EQ(grid.GetItem(Point2D(1, 1)), 0);  // offset reads need no layout
    EXPECT_THROW(grid.RectangularToNormalized(Point2D(1, 1)), utility::InvalidOperationException);
    EXPECT_THROW(grid.NormalizedToRectangular(HexPoint2D(1, 1)), utility::InvalidOperationException);
    EXPECT_THROW(grid.GetItem(HexPoint2D(0, 0)), utility::InvalidOperationException);
    EXPECT_THROW(grid.SetItem(HexPoint2D(0, 0), 1), utility::InvalidOperationException);
    EXPECT_THROW(grid.GetNeighbours(0, 0), utility::InvalidOperationException);
    EXPECT_THROW(grid.ProjectHexPointToRectangular(0, 0), utility::InvalidOperationException);
    EXPECT_THROW(grid.ProjectRectangularToHexPoint(Vector2(0.0f, 0.0f)), utility::InvalidOperationException);
    grid.SetGridType(static_cast<H>(-1));
    EXPECT_THROW(grid.ProjectRectangularToHexPoint(Vector2(0.0f, 0.0f)), utility::InvalidOperationException);
    // The layout is read afresh on each use, so setting a defined one makes the same grid work
    // again.
    grid.SetGridType(H::VertexTopEvenOffset);
    EXPECT_EQ(grid.ProjectRectangularToHexPoint(Vector2(0.0f, 0.0f)), Point2D(0, 0));
}

TEST(HexGrid2DEnumeration, WalksColumnByColumnAndCannotBeReset) {
    HexGrid2D<char> grid(2, 2);
    grid.SetItem(0, 0, 'a');
    grid.SetItem(1, 0, 'b');
    grid.SetItem(0, 1, 'c');
    grid.SetItem(1, 1, 'd');
    std::string walked;
    for (const char cell : grid) walked += cell;
    // The letters were stored row by row as "ab" over "cd". Walking down column 0 and then column
    // 1 turns that into "acbd".
    EXPECT_EQ(walked, "acbd");
    auto enumerator = grid.GetEnumerator();
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), 'a');
    EXPECT_THROW(enumerator.Reset(), NotSupportedException);
    // On a grid that is not const the walk hands out references, so assigning to the loop variable
    // writes into the grid.
    for (char& cell : grid) cell = 'z';
    EXPECT_EQ(grid.GetItem(1, 1), 'z');
}

TEST(HexGrid2DEnumeration, AssigningAWholeGridDuringAWalkFailsAtTheNextStep) {
    HexGrid2D<char> grid(2, 2);
    const HexGrid2D<char> other(3, 3);
    auto it = grid.begin();
    grid = other;
    // Even reading the current cell fails, without a step in between: the iterator was made for
    // the 2 by 2 cells that the assignment replaced.
    EXPECT_THROW(*it, utility::InvalidOperationException);
    HexGrid2D<char> moved = std::move(grid);
    EXPECT_EQ(moved.Width(), 3);
    auto walk = moved.begin();
    HexGrid2D<char> taker = std::move(moved);
    // Moving a grid away ends the walks over it just as assigning to it does.
    EXPECT_THROW(++walk, utility::InvalidOperationException);
    // What is left behind is empty; even with wrapping on it reads nothing.
    moved.SetWrapping(true);  // the grid moved from
    // Wrapping needs a size to wrap into. The grid left behind has none, so the read must fail as
    // an index error and not divide by zero.
    EXPECT_THROW(moved.GetItem(0, 0), utility::IndexOutOfRangeException);
    EXPECT_EQ(taker.GetItem(2, 2), '\0');
}

}  // namespace
}  // namespace grids
