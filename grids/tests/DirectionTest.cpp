/*
 * Tests the turns of the eight grid directions and the descriptions of the alignment types. The
 * turns are checked against a table of expected results, then by combining them with each other,
 * and last with numbers that are no direction, which have to raise an argument error. Both
 * parameterised fixtures are empty and only carry a case struct, whose name field becomes part of
 * the test's name.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "grids/Grid2DAlignmentType.h"
#include "grids/Grid2DDirection.h"
#include "utility/Exceptions.h"

namespace grids {
namespace {

using D = Grid2DDirection;
using Ext = Grid2DDirectionExtensions;

// One row of the turn table. The rows below fill it by position and all but the name share one
// type, so swapping two fields here would compile and quietly test the wrong turn.
struct TurnCase {
    const char* name;
    D direction;
    D opposite;
    D ccw45;
    D cw45;
    D ccw90;
    D cw90;
};

class DirectionTurns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(DirectionTurns, FollowTheTurnTable) {
    const TurnCase& c = GetParam();
    EXPECT_EQ(Ext::Opposite(c.direction), c.opposite);
    EXPECT_EQ(Ext::CCW45(c.direction), c.ccw45);
    EXPECT_EQ(Ext::CW45(c.direction), c.cw45);
    EXPECT_EQ(Ext::CCW90(c.direction), c.ccw90);
    EXPECT_EQ(Ext::CW90(c.direction), c.cw90);
    // Ties the enum's numbers to the turn: opposites must add up to 7. Renumbering the members can
    // fail here while the named results above still hold.
    EXPECT_EQ(static_cast<int>(Ext::Opposite(c.direction)), 7 - static_cast<int>(c.direction));
}

// After the name and the direction come the opposite, then 45 degrees counterclockwise and
// clockwise, then 90 degrees likewise. North, for example, gives South, NorthWest, NorthEast, West
// and East.
INSTANTIATE_TEST_SUITE_P(
    EveryDirection, DirectionTurns,
    ::testing::Values(
        TurnCase{"NorthWest", D::NorthWest, D::SouthEast, D::West, D::North, D::SouthWest, D::NorthEast},
        TurnCase{"North", D::North, D::South, D::NorthWest, D::NorthEast, D::West, D::East},
        TurnCase{"NorthEast", D::NorthEast, D::SouthWest, D::North, D::East, D::NorthWest, D::SouthEast},
        TurnCase{"West", D::West, D::East, D::SouthWest, D::NorthWest, D::South, D::North},
        TurnCase{"East", D::East, D::West, D::NorthEast, D::SouthEast, D::North, D::South},
        TurnCase{"SouthWest", D::SouthWest, D::NorthEast, D::South, D::West, D::SouthEast, D::NorthWest},
        TurnCase{"South", D::South, D::North, D::SouthEast, D::SouthWest, D::East, D::West},
        TurnCase{"SouthEast", D::SouthEast, D::NorthWest, D::East, D::South, D::NorthEast, D::SouthWest}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Names the directions instead of counting through numbers, so the test below does not depend on
// how the enum is numbered.
constexpr std::array<D, 8> Every = {D::NorthWest, D::North,     D::NorthEast, D::West,
                                    D::East,      D::SouthWest, D::South,     D::SouthEast};

// Checks the turns against each other without the table: from North, four quarter turns pass East,
// South and West and end at North again.
TEST(Grid2DDirection, FullTurnsComeBackAndHalfTurnsUndoEachOther) {
    for (const D start : Every) {
        D quarter = start;
        for (int i = 0; i < 4; ++i) quarter = Ext::CW90(quarter);
        EXPECT_EQ(quarter, start);
        D eighth = start;
        for (int i = 0; i < 8; ++i) eighth = Ext::CW45(eighth);
        EXPECT_EQ(eighth, start);
        EXPECT_EQ(Ext::CCW45(Ext::CW45(start)), start);
        EXPECT_EQ(Ext::CW90(Ext::CCW90(start)), start);
        // Ties the step sizes together: North goes by eighths to NorthEast and East, and by one
        // quarter straight to East.
        EXPECT_EQ(Ext::CW45(Ext::CW45(start)), Ext::CW90(start));
        EXPECT_EQ(Ext::CW90(Ext::CW90(start)), Ext::Opposite(start));
    }
}

// Holds the turn as a plain function pointer, so one test body can run all five functions.
struct BadDirectionCase {
    const char* name;
    D (*turn)(D);
};

class DirectionTurnsOfUndefinedValues : public ::testing::TestWithParam<BadDirectionCase> {};

TEST_P(DirectionTurnsOfUndefinedValues, AreArgumentErrors) {
    // 8 and -1 lie just outside the valid numbers on either side, and the negative values also
    // catch a check that tests the upper bound alone.
    for (const int value : {8, -1, 100, INT32_MIN}) {
        // A try block rather than EXPECT_THROW, because the parameter name in the caught error is
        // checked too. A turn that returns normally is reported by ADD_FAILURE.
        try {
            GetParam().turn(static_cast<D>(value));
            ADD_FAILURE() << value << " was taken";
        } catch (const utility::ArgumentException& error) {
            EXPECT_EQ(error.ParamName(), "direction");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTurn, DirectionTurnsOfUndefinedValues,
                         ::testing::Values(BadDirectionCase{"Opposite", &Ext::Opposite},
                                           BadDirectionCase{"CCW45", &Ext::CCW45},
                                           BadDirectionCase{"CW45", &Ext::CW45},
                                           BadDirectionCase{"CCW90", &Ext::CCW90},
                                           BadDirectionCase{"CW90", &Ext::CW90}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Grid2DAlignmentType, DescriptionsOfEveryMemberAndNumbersOfTheRest) {
    EXPECT_EQ(GetDescription(Grid2DAlignmentType::Horizontal), "Horizontal");
    EXPECT_EQ(GetDescription(Grid2DAlignmentType::Vertical), "Vertical");
    EXPECT_EQ(GetDescription(Grid2DAlignmentType::DiagonalDirect), "Diagonal direct");
    EXPECT_EQ(GetDescription(Grid2DAlignmentType::DiagonalInverse), "Diagonal inverse");
    // A value that names no member is described by its decimal number, sign included.
    EXPECT_EQ(GetDescription(static_cast<Grid2DAlignmentType>(4)), "4");
    EXPECT_EQ(GetDescription(static_cast<Grid2DAlignmentType>(-2)), "-2");
}

}  // namespace
}  // namespace grids
