#include <gtest/gtest.h>

#include <boost/describe/class.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "utility/Exceptions.h"
#include "utility/ObjectExtensions.h"
#include "utility/TypeName.h"

namespace dumptest {

struct Stats {
    int power = 7;
    std::string title = "Hero";
    std::string ToString() const { return "Stats"; }
};
BOOST_DESCRIBE_STRUCT(Stats, (), (power, title))

struct Fighter {
    std::string name = "Ana";
    std::vector<int> moves{3, 4};
    Stats* stats = nullptr;
    std::optional<float> rank;
    static inline bool ready = true;
};
BOOST_DESCRIBE_STRUCT(Fighter, (), (name, moves, stats, rank, ready))

// A chain that points back at itself: only the depth limit ends its dump.
struct Link {
    int id = 0;
    const Link* next = nullptr;
    std::string ToString() const { return "Link"; }
};
BOOST_DESCRIBE_STRUCT(Link, (), (id, next))

struct Broken {
    std::string ToString() const { throw std::runtime_error("no text"); }
};
struct Shelf {
    int before = 1;
    std::vector<Broken> broken{Broken{}};
    int after = 2;
};
BOOST_DESCRIBE_STRUCT(Shelf, (), (before, broken, after))

}  // namespace dumptest

namespace utility {
namespace {

using dumptest::Fighter;
using dumptest::Stats;

TEST(ObjectDump, IndentationRepeatsSpacesThenEndsWithTheTrail) {
    EXPECT_EQ(ObjectExtensions::Indentation(0), "");
    EXPECT_EQ(ObjectExtensions::Indentation(1), "|...");
    EXPECT_EQ(ObjectExtensions::Indentation(3), "|   |   |...");
}

TEST(ObjectDump, ListsFieldsWithQuotedTextsItemsAndNulls) {
    const Fighter fighter;
    const std::string expected =
        "name = \"Ana\"\n"
        "moves = " +
        DottedTypeName<std::vector<int>>() +
        "\n"
        "|...moves[0] = 3\n"
        "|...moves[1] = 4\n"
        "stats = null\n"
        "rank = null\n"
        "ready = True\n";
    EXPECT_EQ(ObjectExtensions::Dump(fighter), expected);
}

TEST(ObjectDump, AFieldsObjectIsDumpedOneLevelDeeper) {
    Stats stats;
    Fighter fighter;
    fighter.moves.clear();
    fighter.stats = &stats;
    fighter.rank = 1.5f;
    const std::string dump = ObjectExtensions::Dump(fighter, 1);
    EXPECT_NE(dump.find("|...stats = Stats\n"
                        "|   |...power = 7\n"
                        "|   |...title = \"Hero\"\n"
                        "|...rank = 1.5\n"),
              std::string::npos)
        << dump;
}

TEST(ObjectDump, PastLevelFourTheDumpIsEmpty) {
    EXPECT_EQ(ObjectExtensions::Dump(Stats{}, 5), "");
    EXPECT_EQ(ObjectExtensions::Dump(Stats{}, 4),
              "|   |   |   |...power = 7\n|   |   |   |...title = \"Hero\"\n");
}

TEST(ObjectDump, ACycleEndsAtTheDepthLimit) {
    dumptest::Link link{5, nullptr};
    link.next = &link;
    const std::string dump = ObjectExtensions::Dump(link);
    EXPECT_EQ(dump.rfind("|   |   |   |...next = Link\n"), dump.size() - 28) << dump;
}

TEST(ObjectDump, AFailingFieldEndsOnlyItsOwnPart) {
    const std::string dump = ObjectExtensions::Dump(dumptest::Shelf{});
    EXPECT_EQ(dump.substr(0, 11), "before = 1\n");
    EXPECT_EQ(dump.find("broken[0]"), std::string::npos);
    EXPECT_EQ(dump.substr(dump.size() - 10), "after = 2\n");
}

TEST(ObjectDump, AMissingObjectCannotBeDumped) {
    const Stats* none = nullptr;
    EXPECT_THROW(ObjectExtensions::Dump(none), NullReferenceException);
    EXPECT_EQ(ObjectExtensions::Dump(none, 5), "");
}

TEST(ObjectText, GivesTheInvariantTextOfCommonValues) {
    EXPECT_EQ(ObjectExtensions::ToText(0.1f), "0.1");
    EXPECT_EQ(ObjectExtensions::ToText(false), "False");
    EXPECT_EQ(ObjectExtensions::ToText(std::optional<int>()), "null");
    EXPECT_EQ(ObjectExtensions::ToText(std::pair<std::string, int>("gems", 3)), "[gems, 3]");
    EXPECT_EQ(ObjectExtensions::ToText(Stats{}), "Stats");
    EXPECT_EQ(ObjectExtensions::ToText(Fighter{}), "dumptest.Fighter");
}

}  // namespace
}  // namespace utility
