/*
 * Checks the inspector lists of engine value types and of object references. One typed test runs
 * the same steps on four value lists, with Entries supplying two nearly equal values for each, to
 * show that lookup compares components exactly. The reference lists compare by object identity
 * instead, and an entry whose object was destroyed matches null.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/InspectorLists.h"
#include "testsupport/TestEngine.h"
#include "utility/Exceptions.h"

namespace engine {
namespace {

// Each list of an engine element type: a sample entry, and one that differs from it only in its
// last component by the smallest step a float can take.
template <class List>
struct Entries;

template <>
struct Entries<ColorList> {
    static Color Sample() { return {0.25f, 0.5f, 0.75f, 1.0f}; }
    // The largest float below 1, which is 1 - 2^-24; a comparison with a tolerance would take it
    // for the sample.
    static Color Nudged() { return {0.25f, 0.5f, 0.75f, std::nextafter(1.0f, 0.0f)}; }
};
template <>
struct Entries<Vector2List> {
    static Vector2 Sample() { return {1.5f, -2.0f}; }
    static Vector2 Nudged() { return {1.5f, std::nextafter(-2.0f, 0.0f)}; }
};
template <>
struct Entries<Vector3List> {
    static Vector3 Sample() { return {1.5f, -2.0f, 3.0f}; }
    static Vector3 Nudged() { return {1.5f, -2.0f, std::nextafter(3.0f, 0.0f)}; }
};
template <>
struct Entries<Vector4List> {
    static Vector4 Sample() { return {1.5f, -2.0f, 3.0f, 4.0f}; }
    static Vector4 Nudged() { return {1.5f, -2.0f, 3.0f, std::nextafter(4.0f, 0.0f)}; }
};

// Any scripted component will do.
class Part : public Component {};

template <class List>
class ValueInspectorLists : public ::testing::Test {};

class ListNames {
public:
    // GoogleTest calls this to name each instantiation. A type added to ValueLists needs its own
    // branch, since whatever matches none is named Vector4List.
    template <class List>
    static std::string GetName(int) {
        if (std::is_same_v<List, ColorList>) return "ColorList";
        if (std::is_same_v<List, Vector2List>) return "Vector2List";
        if (std::is_same_v<List, Vector3List>) return "Vector3List";
        return "Vector4List";
    }
};

using ValueLists = ::testing::Types<ColorList, Vector2List, Vector3List, Vector4List>;
TYPED_TEST_SUITE(ValueInspectorLists, ValueLists, ListNames);

TYPED_TEST(ValueInspectorLists, StartEmptyAndFindEntriesByExactComponents) {
    using Values = Entries<TypeParam>;
    TypeParam list;
    static_assert(std::is_base_of_v<utility::InspectorList<void>, TypeParam>);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.IsReadOnly());
    EXPECT_FALSE(list.Remove(Values::Sample()));

    // The nudged value goes in first, so a tolerant search for the sample would stop at index 0
    // instead of 1.
    list.Add(Values::Nudged());
    list.Add(Values::Sample());
    EXPECT_EQ(list.IndexOf(Values::Sample()), 1) << "a value one step away is another entry";
    EXPECT_TRUE(list.Remove(Values::Sample()));
    EXPECT_FALSE(list.Contains(Values::Sample()));
    EXPECT_EQ(list.Count(), 1);
    // With one entry left, 0 and 1 are the valid insert positions; 2 throws and must leave the
    // list as it was.
    EXPECT_THROW(list.Insert(2, Values::Sample()), utility::ArgumentOutOfRangeException);
    EXPECT_EQ(list.Count(), 1);
}

TEST(ColorListTest, TheColoursGivenAreItsOwnCopy) {
    std::vector<Color> colours = {Color::white(), Color(1, 0, 0), Color::clear()};
    const ColorList list(colours);
    // Emptying the source shows that the list doesn't refer to the caller's vector.
    colours.clear();
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0], Color::white());
    EXPECT_EQ(list[1], Color(1, 0, 0, 1));
    EXPECT_EQ(list[2], Color::clear());

    const ColorList listed{Color::black()};
    EXPECT_EQ(listed.IndexOf(Color::black()), 0);
}

TEST(ReferenceInspectorLists, EntriesAreTheObjectsTheyNameAndADestroyedOneReadsAsNone) {
    testsupport::TestEngine engine;
    GameObject& first = engine.CreateGameObject("First");
    GameObject& second = engine.CreateGameObject("Second");
    Part& part = second.AddComponent<Part>();

    ObjectList objects;
    objects.Add(&first);
    objects.Add(&second);
    // The component sits on the second object, yet it is an entry of its own at index 2.
    objects.Add(&part);
    EXPECT_EQ(objects.IndexOf(&second), 1);
    EXPECT_EQ(objects.IndexOf(&part), 2) << "a component is an engine object too";
    EXPECT_EQ(objects.IndexOf(nullptr), -1);

    ComponentList components;
    components.Add(&part);
    EXPECT_TRUE(components.Contains(&part));

    engine.DestroyImmediate(&first);
    EXPECT_EQ(objects.IndexOf(nullptr), 0) << "the destroyed object compares to none";
    // The dead entry still holds slot 0 until it is removed by null, which moves the second object
    // from index 1 to 0.
    EXPECT_TRUE(objects.Remove(nullptr));
    EXPECT_EQ(objects.IndexOf(&second), 0);
}

}  // namespace
}  // namespace engine
