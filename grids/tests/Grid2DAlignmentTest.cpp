/*
 * Checks the alignment search of Grid2D, from the order in which runs are listed to the lengths it
 * refuses. Small grids drawn as text are searched, RunsOf turns the result into plain Line values,
 * and these are compared with lists written out by hand. The parameterized test at the end uses
 * ReferenceRuns, a slow search of its own, instead of such lists, on grids filled from a fixed
 * seed. Vectors are compared element by element, so the right runs in a wrong order fail too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "grids/Grid2D.h"
#include "utility/Exceptions.h"

namespace grids {
namespace {

using A = Grid2DAlignmentType;
using N = Grid2DNeighborhood;
using Points = std::vector<Point2D>;

// One run as the search reports it.
struct Line {
    A type;
    Points points;
    bool operator==(const Line&) const = default;
};

// Lets a failed EXPECT_EQ print a run in words. gtest finds it by argument-dependent lookup, so it
// has to stay in the namespace of Line.
std::ostream& operator<<(std::ostream& stream, const Line& run) {
    stream << GetDescription(run.type);
    for (const Point2D point : run.points) stream << ' ' << point;
    return stream;
}

std::vector<Line> RunsOf(const std::vector<Grid2DAlignment>& alignments) {
    std::vector<Line> lines;
    for (const Grid2DAlignment& alignment : alignments)
        lines.push_back({alignment.Type(), Points(alignment.begin(), alignment.end())});
    return lines;
}

// A grid drawn as text, one string a row.
Grid2D<char> Drawn(const std::vector<std::string>& rows) {
    // The width comes from the first row, so there must be at least one row, and no later row may
    // be shorter: rows[y][x] is not checked.
    Grid2D<char> grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x) grid.SetItem(x, y, rows[y][x]);
    return grid;
}

// The search exactly as the rules word it: every window, from every start, in the listed order.
template <class T>
std::vector<Line> ReferenceRuns(const Grid2D<T>& grid, int length, N neighborhood) {
    std::vector<Line> lines;
    // Lays length points from (x, y) in steps of (dx, dy) and records them if each equals the one
    // before. Length 3 from (2, 0) in steps of (-1, 1) gives (2, 0), (1, 1), (0, 2).
    auto window = [&](A type, int x, int y, int dx, int dy) {
        Points points;
        for (int k = 0; k < length; ++k) points.emplace_back(x + k * dx, y + k * dy);
        for (int k = 1; k < length; ++k)
            if (!(grid.GetItem(points[k]) == grid.GetItem(points[k - 1]))) return;
        lines.push_back({type, points});
    };
    const int w = grid.Width();
    const int h = grid.Height();
    // A length above the width makes the bound negative, and the inner loop does not run.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x <= w - length; ++x) window(A::Horizontal, x, y, 1, 0);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y <= h - length; ++y) window(A::Vertical, x, y, 0, 1);
    if (neighborhood == N::Chessboard) {
        for (int y = 0; y <= h - length; ++y)
            for (int x = 0; x <= w - length; ++x) window(A::DiagonalDirect, x, y, 1, 1);
        // These windows start at their right end: x is the leftmost column, so width 4 and length
        // 3 give starts in columns 2 and 3.
        for (int y = 0; y <= h - length; ++y)
            for (int x = 0; x <= w - length; ++x) window(A::DiagonalInverse, x + length - 1, y, -1, 1);
    }
    return lines;
}

TEST(Grid2DAlignments, AHandDrawnGridGivesEveryKindInItsOrder) {
    const Grid2D<char> grid = Drawn({
        "AAAB",
        "BABB",
        "ABAB",
        "BABB",
    });
    const std::vector<Line> straight = {
        {A::Horizontal, {{0, 0}, {1, 0}, {2, 0}}},
        {A::Vertical, {{3, 0}, {3, 1}, {3, 2}}},
        {A::Vertical, {{3, 1}, {3, 2}, {3, 3}}},
    };
    EXPECT_EQ(RunsOf(grid.FindAlignments(3)), straight);
    EXPECT_EQ(RunsOf(grid.FindAlignments(3, N::Manhattan)), straight);
    std::vector<Line> all = straight;
    all.push_back({A::DiagonalDirect, {{0, 0}, {1, 1}, {2, 2}}});
    all.push_back({A::DiagonalDirect, {{0, 1}, {1, 2}, {2, 3}}});
    all.push_back({A::DiagonalInverse, {{2, 0}, {1, 1}, {0, 2}}});
    all.push_back({A::DiagonalInverse, {{3, 0}, {2, 1}, {1, 2}}});
    all.push_back({A::DiagonalInverse, {{2, 1}, {1, 2}, {0, 3}}});
    EXPECT_EQ(RunsOf(grid.FindAlignments(3, N::Chessboard)), all);
    // The direct diagonal reads A, A, A, B and drops out at its last cell; column 3 and the
    // inverse diagonal are B throughout.
    EXPECT_EQ(RunsOf(grid.FindAlignments(4, N::Chessboard)),
              (std::vector<Line>{{A::Vertical, {{3, 0}, {3, 1}, {3, 2}, {3, 3}}},
                                 {A::DiagonalInverse, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}}}));
}

TEST(Grid2DAlignments, OverlappingWindowsAreEachReported) {
    const Grid2D<char> grid = Drawn({"xxxxy"});
    EXPECT_EQ(RunsOf(grid.FindAlignments(3)), (std::vector<Line>{{A::Horizontal, {{0, 0}, {1, 0}, {2, 0}}},
                                                                 {A::Horizontal, {{1, 0}, {2, 0}, {3, 0}}}}));
    EXPECT_EQ(grid.FindAlignments(2).size(), 3u);
}

TEST(Grid2DAlignments, WindowsLongerThanTheGridFindNothing) {
    const Grid2D<char> narrow = Drawn({"aa", "aa", "aa"});
    const std::vector<Line> found = RunsOf(narrow.FindAlignments(3, N::Chessboard));
    EXPECT_EQ(found, (std::vector<Line>{{A::Vertical, {{0, 0}, {0, 1}, {0, 2}}},
                                        {A::Vertical, {{1, 0}, {1, 1}, {1, 2}}}}));
    // Adding this length to a start of 1 or more would overflow an int, so the search has to rule
    // such windows out without that sum.
    EXPECT_TRUE(narrow.FindAlignments(INT32_MAX, N::Chessboard).empty());
    EXPECT_TRUE(Grid2D<int>(0, 4).FindAlignments(2, N::Chessboard).empty());
}

TEST(Grid2DAlignments, WrappingAndTheOutsideValuePlayNoPart) {
    Grid2D<char> grid = Drawn({"aba", "bab", "aba"});
    grid.SetWrapping(true);
    EXPECT_TRUE(grid.FindAlignments(2).empty());  // the seam pairs a-a are not windows
    grid.SetWrapping(false);
    grid.SetOutsideValue('a');
    EXPECT_EQ(RunsOf(grid.FindAlignments(3, N::Chessboard)),
              (std::vector<Line>{{A::DiagonalDirect, {{0, 0}, {1, 1}, {2, 2}}},
                                 {A::DiagonalInverse, {{2, 0}, {1, 1}, {0, 2}}}}));
}

TEST(Grid2DAlignments, MissingValuesEqualOnlyEachOther) {
    // New cells hold no value, so the row reads empty, empty, 0, 0. The middle pair is not
    // reported: an empty cell is not taken for a zero.
    Grid2D<std::optional<int>> grid(4, 1);
    grid.SetItem(2, 0, 0);
    grid.SetItem(3, 0, 0);
    EXPECT_EQ(RunsOf(grid.FindAlignments(2)),
              (std::vector<Line>{{A::Horizontal, {{0, 0}, {1, 0}}}, {A::Horizontal, {{2, 0}, {3, 0}}}}));
    Grid2D<float> floats(2, 1);
    // The built-in == finds NaN unequal to itself, so a search using it would return nothing here,
    // and ReferenceRuns, which does use it, could not check this grid.
    floats.Fill(std::nanf(""));
    EXPECT_EQ(floats.FindAlignments(2).size(), 1u);  // the platform's float equality: NaN equals NaN
}

TEST(Grid2DAlignments, ALengthBelowTwoIsRefusedWithItsText) {
    const Grid2D<char> grid = Drawn({"aaa"});
    for (const int length : {1, 0, -5, INT32_MIN}) {
        try {
            (void)grid.FindAlignments(length, N::Chessboard);
            ADD_FAILURE() << length << " was taken";
        } catch (const utility::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "length");
            EXPECT_NE(std::string(error.what()).find("Length argument must be greater than one."),
                      std::string::npos)
                << error.what();
        }
    }
}

// One random grid. The name becomes part of the test name, so it must be unique and free of
// spaces. colours is a modulus and must be at least 1.
struct RandomCase {
    const char* name;
    int width;
    int height;
    int colours;
};

class Grid2DAlignmentsOnRandomGrids : public ::testing::TestWithParam<RandomCase> {};

// The search keeps counts of equal pairs instead of testing each window; it must find exactly
// what the window by window reading of the rules finds, in the same order.
TEST_P(Grid2DAlignmentsOnRandomGrids, MatchTheWindowByWindowSearch) {
    const RandomCase& c = GetParam();
    // The standard fixes the output of mt19937 but not that of its distributions, so the seed with
    // a plain remainder gives the same cells on each platform.
    std::mt19937 random(1234u);
    Grid2D<int> grid(c.width, c.height);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            grid.SetItem(x, y, static_cast<int>(random() % static_cast<unsigned>(c.colours)));
    for (const N neighborhood : {N::Manhattan, N::Chessboard})
        for (int length = 2; length <= 5; ++length)
            EXPECT_EQ(RunsOf(grid.FindAlignments(length, neighborhood)),
                      ReferenceRuns(grid, length, neighborhood))
                << "length " << length << (neighborhood == N::Chessboard ? ", chessboard" : ", manhattan");
}

// With one colour each window is a run: on 6 by 5 cells, length 5 gives 10 horizontal, 6 vertical
// and 2 + 2 diagonal ones, 20 together.
INSTANTIATE_TEST_SUITE_P(
    Cases, Grid2DAlignmentsOnRandomGrids,
    ::testing::Values(RandomCase{"TwoColoursSquare", 9, 9, 2}, RandomCase{"ThreeColoursWide", 17, 6, 3},
                      RandomCase{"TwoColoursTall", 4, 15, 2}, RandomCase{"OneColour", 6, 5, 1},
                      RandomCase{"SingleRow", 12, 1, 2}, RandomCase{"SingleColumn", 1, 12, 2}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace grids
