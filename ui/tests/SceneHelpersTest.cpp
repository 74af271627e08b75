/*
 * Exercises the ui helpers for transforms, anchors, canvas groups, colours and textures by
 * checking the state they leave behind. Each test that needs a scene builds its own TestEngine, so
 * objects and frame time do not carry over from one test to the next. Rank puts a number on a
 * child that the lookup and sorting tests can read back, and ChildNames turns the final sibling
 * order into a list that can be compared. Sorting is driven by a table of SortCase rows, while the
 * colour and texture test works on plain values without an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "testsupport/TestEngine.h"
#include "ui/CanvasGroupExtensions.h"
#include "ui/ColorExtensions.h"
#include "ui/LayoutRectExtensions.h"
#include "ui/TextureExtensions.h"
#include "ui/TransformExtensions.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Space;
using engine::Vector3;
using testsupport::TestEngine;
using ui::TransformAxis;
using ui::TransformExtensions;

namespace {

// Allows 1e-4 of difference per coordinate, because rotated vectors and converted positions pass
// through float arithmetic and rarely land on exact values.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Rank : public engine::Component {
public:
    explicit Rank(int rank) : value(rank) {}
    int value;
};

// Lists names in sibling order and keeps repeats, so two children called "x" give two entries and
// the length also shows whether a child was lost.
std::vector<std::string> ChildNames(const GameObject& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.children()) names.push_back(child->name());
    return names;
}

TEST(TransformHelpers, DestroyChildrenTakesEffectAtTheEndOfTheFrame) {
    TestEngine engine;
    GameObject& parent = engine.CreateGameObject("Panel");
    TransformExtensions::DestroyChildren(parent.transform());  // none: nothing happens
    parent.AddChild("A");
    parent.AddChild("B");
    TransformExtensions::DestroyChildren(parent.transform());
    EXPECT_EQ(parent.childCount(), 2);  // still counted until the frame ends
    // Stepping completes the frame, which is when the requested destruction is carried out;
    // without it the count would stay at 2.
    engine.Step(0.1f);
    EXPECT_EQ(parent.childCount(), 0);
}

TEST(TransformHelpers, ChildrenAsComponentsTakesDirectChildrenInOrder) {
    TestEngine engine;
    GameObject& parent = engine.CreateGameObject("Holder");
    parent.AddChild("One").AddComponent<Rank>(1);
    // The 9 belongs to a grandchild, so it must not appear in the result. "Plain" itself has no
    // Rank and must be skipped rather than returned as a null entry, which the loop below would
    // dereference.
    parent.AddChild("Plain").AddChild("Deeper").AddComponent<Rank>(9);
    GameObject& hidden = parent.AddChild("Two");
    hidden.AddComponent<Rank>(2);
    // An inactive child still counts, so the expected values include its 2.
    hidden.SetActive(false);
    std::vector<int> values;
    for (const Rank* rank : TransformExtensions::ChildrenAsComponents<Rank>(parent.transform()))
        values.push_back(rank->value);
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
}

// One row of the sorting table: the children to create, the comparison to sort with and the names
// expected afterwards, first sibling first.
struct SortCase {
    const char* name;
    std::vector<int> ranks;  // -1: a child without a Rank
    TransformExtensions::SortingFunction<Rank> function;
    std::vector<std::string> order;
};

class SortingChildren : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortingChildren, PutsTheSortedChildrenFirst) {
    TestEngine engine;
    GameObject& parent = engine.CreateGameObject("Holder");
    for (int rank : GetParam().ranks) {
        // Ranked children are named after their number, so the order of names shows the order of
        // ranks. Unranked ones share the name "x", so their order among themselves cannot be seen
        // here.
        GameObject& child = parent.AddChild(rank < 0 ? "x" : std::to_string(rank));
        if (rank >= 0) child.AddComponent<Rank>(rank);
    }
    TransformExtensions::SortChildren<Rank>(parent.transform(), GetParam().function);
    EXPECT_EQ(ChildNames(parent), GetParam().order);
}

// A positive result puts a after b: for 3 and 1 it gives 2, so 3 moves behind 1. The subtraction
// would overflow for ranks of opposite sign near the int limits, but the ranks here are small.
const auto Ascending = [](Rank& a, Rank& b) { return a.value - b.value; };
// Calls every pair equal, so the ranked children keep their relative order. From x, 3, x, 1 the
// result is 3, 1, x, x: the ranked ones still move ahead, but 3 stays before 1.
const auto NeverAfter = [](Rank&, Rank&) { return 0; };

// The last argument builds each test's suffix from the row's name, so names must be unique and
// made of characters that GoogleTest accepts in a test name, which rules out spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingChildren,
    ::testing::Values(
        SortCase{"Ascending", {3, -1, 1, 2}, Ascending, {"1", "2", "3", "x"}},
        SortCase{"NeverPositiveKeepsOrderButMovesAhead", {-1, 3, -1, 1}, NeverAfter, {"3", "1", "x", "x"}},
        SortCase{"OneRankedChildGoesFirst", {-1, -1, 5}, Ascending, {"5", "x", "x"}},
        SortCase{"NoRankedChild", {-1, -1}, Ascending, {"x", "x"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(TransformHelpers, SetPositionReplacesOneCoordinateInTheChosenSpace) {
    TestEngine engine;
    GameObject& parent = engine.CreateGameObject("Parent");
    // The offset of 10 makes local and world x differ, so using the wrong space shows up in the
    // results.
    parent.transform().SetLocalPosition({10, 0, 0});
    GameObject& child = parent.AddChild("Child");
    child.transform().SetLocalPosition({1, 2, 3});

    TransformExtensions::SetPositionX(child.transform(), 0);  // world
    // The child started at world (11, 2, 3); only x is replaced.
    ExpectNear(child.transform().position(), {0, 2, 3});
    TransformExtensions::SetPositionY(child.transform(), 5, Space::Self);
    // World x of 0 under a parent at x 10 is a local x of 0 - 10 = -10, which must survive the
    // change to y.
    ExpectNear(child.transform().localPosition(), {-10, 5, 3});
    TransformExtensions::SetPositionZ(child.transform(), 7, Space::World);
    ExpectNear(child.transform().position(), {0, 5, 7});
}

TEST(TransformHelpers, RotateByAxisTurnsAboutTheNodesOwnAxis) {
    TestEngine engine;
    engine::Transform& t = engine.CreateGameObject("Head").transform();
    t.SetRotation(Quaternion::Euler(0, 90, 0));
    TransformExtensions::RotateByAxis(t, TransformAxis::X, 90);
    // The own X axis points along world -Z after the first turn; about it, up turns to world +X.
    ExpectNear(t.rotation() * Vector3{0, 1, 0}, {1, 0, 0});
    const Quaternion before = t.rotation();
    // The number 3 is cast in to get a value that is none of the X, Y and Z axes; such a value
    // must leave the rotation as it was.
    TransformExtensions::RotateByAxis(t, static_cast<TransformAxis>(3), 45);
    EXPECT_EQ(t.rotation(), before);
}

TEST(TransformHelpers, SetRotationEulerByAxisKeepsTheOtherAngles) {
    TestEngine engine;
    GameObject& parent = engine.CreateGameObject("Parent");
    // The parent's tilt of 30 degrees separates local angles from world angles, so a helper that
    // ignored its space argument would miss the expected values.
    parent.transform().SetRotation(Quaternion::Euler(0, 0, 30));
    engine::Transform& t = parent.AddChild("Child").transform();
    t.SetLocalEulerAngles({10, 20, 0});

    TransformExtensions::SetRotationEulerByAxis(t, TransformAxis::Z, 45, Space::Self);
    ExpectNear(t.localEulerAngles(), {10, 20, 45});
    TransformExtensions::SetRotationEulerByAxis(t, TransformAxis::Y, 100, Space::World);
    // Only world y is checked, since setting it changes the child's local angles as well. The
    // tolerance is ten times that of ExpectNear because the angle is recovered from a combined
    // rotation.
    EXPECT_NEAR(t.eulerAngles().y, 100, 1e-3f);
    const Quaternion before = t.localRotation();
    TransformExtensions::SetRotationEulerByAxis(t, static_cast<TransformAxis>(-1), 5, Space::Self);
    EXPECT_EQ(t.localRotation(), before);
}

TEST(LayoutHelpers, SetAnchorXMovesTheHorizontalAnchorsOnly) {
    TestEngine engine;
    auto& rect = engine.CreateGameObject("Fill").AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0.2f, 0.1f});
    rect.SetAnchorMax({0.4f, 0.9f});
    rect.SetAnchoredPosition({3, 4});
    // With two values, the first goes to the minimum anchor and the second to the maximum. The y
    // values 0.1 and 0.9 must stay.
    ui::LayoutRectExtensions::SetAnchorX(rect, 0, 0.7f);
    EXPECT_EQ(rect.anchorMin(), (engine::Vector2{0, 0.1f}));
    EXPECT_EQ(rect.anchorMax(), (engine::Vector2{0.7f, 0.9f}));
    // A single value goes to both anchors, so they meet at x 0.5.
    ui::LayoutRectExtensions::SetAnchorX(rect, 0.5f);
    EXPECT_EQ(rect.anchorMin().x, 0.5f);
    EXPECT_EQ(rect.anchorMax().x, 0.5f);
    ui::LayoutRectExtensions::SetAnchoredPositionX(rect, 16);
    EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{16, 4}));
}

TEST(CanvasGroupHelpers, HiddenThenEnabledIsInvisibleButTakesInput) {
    TestEngine engine;
    auto& group = engine.Spawn<engine::CanvasGroup>();
    ui::CanvasGroupExtensions::HideAndDeactivate(group);
    EXPECT_EQ(group.alpha(), 0.0f);
    EXPECT_FALSE(group.interactable() || group.blocksRaycasts());
    // Interaction and visibility are separate: this call turns both input flags on but must leave
    // alpha at 0.
    ui::CanvasGroupExtensions::EnableAllInteraction(group);
    EXPECT_EQ(group.alpha(), 0.0f);
    EXPECT_TRUE(group.interactable() && group.blocksRaycasts());
    ui::CanvasGroupExtensions::ShowAndActivate(group);
    // The reverse case: input goes off while the group stays fully opaque.
    ui::CanvasGroupExtensions::DisableAllInteraction(group);
    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_FALSE(group.interactable() || group.blocksRaycasts());
}

TEST(ColourAndTextureHelpers, ReplaceAlphaAndCutAWholeTextureSprite) {
    EXPECT_EQ(ui::ColorExtensions::WithAlpha({0.2f, 0.4f, 0.6f, 1}, 0.5f),
              (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
    const engine::Texture2D texture{"Portrait", 256, 128};
    const engine::Sprite sprite = ui::TextureExtensions::CreateDefaultSprite(texture);
    EXPECT_EQ(sprite.rect, (engine::Rect{0, 0, 256, 128}));
    // The pivot is in pixels, not a fraction of the size: half of 256 by 128 is (128, 64).
    EXPECT_EQ(sprite.pivot, (engine::Vector2{128, 64}));
    EXPECT_EQ(sprite.texture, "Portrait");
    // Width over height, 256 / 128. The quotient is exact in float, so no tolerance is needed.
    EXPECT_EQ(ui::TextureExtensions::GetAspectRatio(texture), 2.0f);
}

}  // namespace
