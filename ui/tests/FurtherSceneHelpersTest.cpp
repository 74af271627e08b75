/*
 * Checks the helpers for transforms, layout rectangles and plain rectangles on real engine
 * objects. The Family fixture builds a parent with three children for the lookup, random pick and
 * destruction tests; the other engine tests each start an engine of their own, so no object passes
 * from one to the next. The rectangle operations need no engine and run from a table of functions.
 * The random pick test is the exception to this isolation: it reseeds a generator shared by the
 * process and has to put the seed back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/RectTransform.h"
#include "testsupport/TestEngine.h"
#include "ui/LayoutRectExtensions.h"
#include "ui/RectExtensions.h"
#include "ui/TransformExtensions.h"
#include "utility/Exceptions.h"
#include "utility/Random.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Rect;
using engine::Space;
using engine::Vector2;
using engine::Vector3;
using testsupport::TestEngine;
using ui::RectExtensions;
using ui::TransformAxis;
using ui::TransformExtensions;

namespace {

// Rotations go through quaternions and sines, so the components are compared within 1e-4 and not
// exactly.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Records its own destruction, which lets a test see both that a child was destroyed and in what
// order.
class Tag : public engine::Component {
public:
    Tag(std::vector<std::string>& journal, std::string tagName)
        : destroyed(journal), name(std::move(tagName)) {}
    void OnDestroy() override { destroyed.push_back(name); }
    // Held by reference: the vector has to outlive each Tag, including those destroyed when the
    // engine itself ends.
    std::vector<std::string>& destroyed;
    std::string name;
};

// A holder with three children A, B and C; A and C carry a Tag.
class Family : public ::testing::Test {
protected:
    std::vector<std::string> destroyed;  // outlives the engine, whose end destroys the rest
    TestEngine engine;
    GameObject& parent = engine.CreateGameObject("Parent");
    // The children are made while the fixture's members are initialised, in the order of
    // declaration. Child uses destroyed and parent, so both must be declared above these three,
    // and the order of the three lines is the sibling order the tests rely on.
    GameObject& a = Child("A", true);
    GameObject& b = Child("B", false);
    GameObject& c = Child("C", true);

    // Leaves B without a Tag, so the tests can tell a child that lacks the component from an index
    // that has no child.
    GameObject& Child(const char* name, bool tagged) {
        GameObject& child = parent.AddChild(name);
        if (tagged) child.AddComponent<Tag>(destroyed, name);
        return child;
    }
};

// No engine step runs between the call and the checks, so a destruction put off to the end of the
// frame would fail here. B leaves no entry because it has no Tag; a walk from the last child
// backwards would note C before A.
TEST_F(Family, DestroyChildrenImmediateTakesEffectAtOnceFirstChildFirst) {
    TransformExtensions::DestroyChildrenImmediate(parent.transform());
    EXPECT_EQ(parent.childCount(), 0);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"A", "C"}));
}

TEST_F(Family, ChildLookupsGiveNoneOutsideTheChildren) {
    const engine::Transform& t = parent.transform();
    EXPECT_EQ(TransformExtensions::FirstChild(t), &a.transform());
    EXPECT_EQ(TransformExtensions::LastChild(t), &c.transform());
    EXPECT_EQ(TransformExtensions::ChildAt(t, 1), &b.transform());
    // -1 and 3 are the nearest indices outside the three children on either side; both give null
    // and do not throw.
    EXPECT_EQ(TransformExtensions::ChildAt(t, -1), nullptr);
    EXPECT_EQ(TransformExtensions::ChildAt(t, 3), nullptr);
    EXPECT_EQ(TransformExtensions::FirstChild<Tag>(t)->name, "A");
    EXPECT_EQ(TransformExtensions::LastChild<Tag>(t)->name, "C");
    // Child 1 exists but has no Tag, while child 7 does not exist. The typed lookup answers null
    // to both, so a caller cannot tell the two apart from the result.
    EXPECT_EQ(TransformExtensions::ChildAt<Tag>(t, 1), nullptr);
    EXPECT_EQ(TransformExtensions::ChildAt<Tag>(t, 7), nullptr);
    EXPECT_EQ(TransformExtensions::GetChildren(t),
              (std::vector<engine::Transform*>{&a.transform(), &b.transform(), &c.transform()}));

    // A has no children of its own, so first, last and random child all have nothing to choose
    // from and must give null.
    const engine::Transform& leaf = a.transform();
    EXPECT_EQ(TransformExtensions::FirstChild(leaf), nullptr);
    EXPECT_EQ(TransformExtensions::LastChild(leaf), nullptr);
    EXPECT_EQ(TransformExtensions::LastChild<Tag>(leaf), nullptr);
    EXPECT_EQ(TransformExtensions::RandomChild(leaf), nullptr);
}

TEST_F(Family, RandomChildDrawsEveryChildFromTheSharedGenerator) {
    // Takes 30 picks in a row, enough to meet all three children: an even draw would miss one of
    // them about once in 60,000 series. As the seed is fixed, the outcome is the same in each run.
    const auto draws = [&] {
        std::vector<engine::Transform*> picks;
        for (int i = 0; i < 30; ++i) picks.push_back(TransformExtensions::RandomChild(parent.transform()));
        return picks;
    };
    utility::Random::SeedShared(77);
    const std::vector<engine::Transform*> first = draws();
    utility::Random::SeedShared(77);
    EXPECT_EQ(draws(), first);  // the seed replays the picks
    EXPECT_EQ(std::set<engine::Transform*>(first.begin(), first.end()).size(), 3u);
    // The generator is shared by the whole process and outlives this test. Without this line,
    // later tests would go on from the sequence of seed 77.
    utility::Random::SeedShared(utility::Random::DefaultSeed);
}

// Position, rotation and scale all start away from their defaults, so a part that Reset left out
// would show.
TEST(TransformHelpers, ResetClearsTheLocalPlacement) {
    TestEngine engine;
    engine::Transform& t = engine.CreateGameObject("Moved").transform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalEulerAngles({10, 20, 30});
    t.SetLocalScale({2, 2, 2});
    TransformExtensions::Reset(t);
    EXPECT_EQ(t.localPosition(), Vector3::zero());
    EXPECT_EQ(t.localRotation(), Quaternion::identity());
    EXPECT_EQ(t.localScale(), Vector3::one());
}

TEST(TransformHelpers, RotateByAxisInEitherSpaceTurnsAboutTheOwnAxis) {
    TestEngine engine;
    GameObject& parent = engine.CreateGameObject("Parent");
    // Turning the parent makes local and world axes differ; under an unturned parent the two
    // spaces would give the same result even if they were mixed up.
    parent.transform().SetRotation(Quaternion::Euler(0, 0, 90));
    engine::Transform& local = parent.AddChild("Local").transform();
    engine::Transform& world = parent.AddChild("World").transform();
    local.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    world.SetLocalRotation(Quaternion::Euler(0, 90, 0));

    TransformExtensions::RotateByAxis(local, TransformAxis::X, 90, Space::Self);
    TransformExtensions::RotateByAxis(world, TransformAxis::X, 90, Space::World);
    // Both turn about their own X axis, so they end alike; up follows the turn.
    ExpectNear(local.rotation() * Vector3{0, 1, 0}, world.rotation() * Vector3{0, 1, 0});
    // The turn about x takes up (0, 1, 0) to (0, 0, 1), and the earlier 90 degrees about y take
    // that on to (1, 0, 0).
    ExpectNear(local.localRotation() * Vector3{0, 1, 0}, {1, 0, 0});

    const Quaternion before = local.localRotation();
    // 5 is no axis. The rotation must stay exactly as it was, which is why the comparison has no
    // tolerance.
    TransformExtensions::RotateByAxis(local, static_cast<TransformAxis>(5), 30, Space::Self);
    EXPECT_EQ(local.localRotation(), before);
}

struct FlipCase {
    const char* name;
    TransformAxis axis;
    Vector3 flipped;
};

class FlippingScale : public ::testing::TestWithParam<FlipCase> {};

TEST_P(FlippingScale, FlipsTheNamedAxisOfTheLocalScaleOnly) {
    TestEngine engine;
    engine::Transform& t = engine.CreateGameObject("Sprite").transform();
    // The three sizes differ and y is already negative. A flip has to change the sign, not just
    // set a minus: y goes from -3 to 3.
    t.SetLocalScale({2, -3, 4});
    TransformExtensions::FlipScaleByAxis(t, GetParam().axis);
    EXPECT_EQ(t.localScale(), GetParam().flipped);
}

// The last case casts a number that names none of the three axes and expects the scale back
// unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, FlippingScale,
                         ::testing::Values(FlipCase{"X", TransformAxis::X, {-2, -3, 4}},
                                           FlipCase{"Y", TransformAxis::Y, {2, 3, 4}},
                                           FlipCase{"Z", TransformAxis::Z, {2, -3, -4}},
                                           FlipCase{"NoAxis", static_cast<TransformAxis>(3), {2, -3, 4}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The flag states the wanted sign, unlike FlipScaleByAxis, which toggles it: true makes the
// component negative and false positive, whatever it was. So x goes from 2 to -2, y from -3 to 3,
// and repeating a call changes nothing.
TEST(TransformHelpers, SetScaleFlipByAxisSetsTheSignAndKeepsTheSize) {
    TestEngine engine;
    engine::Transform& t = engine.CreateGameObject("Sprite").transform();
    t.SetLocalScale({2, -3, 4});
    TransformExtensions::SetScaleFlipByAxis(t, TransformAxis::X, true);
    TransformExtensions::SetScaleFlipByAxis(t, TransformAxis::Y, false);
    EXPECT_EQ(t.localScale(), (Vector3{-2, 3, 4}));
    TransformExtensions::SetScaleFlipByAxis(t, TransformAxis::X, true);  // already flipped: stays
    TransformExtensions::SetScaleFlipByAxis(t, static_cast<TransformAxis>(-1), true);
    EXPECT_EQ(t.localScale(), (Vector3{-2, 3, 4}));
}

TEST(TransformHelpers, SetRotationEulerZKeepsTheOtherAngles) {
    TestEngine engine;
    GameObject& parent = engine.CreateGameObject("Parent");
    parent.transform().SetRotation(Quaternion::Euler(0, 0, 30));
    engine::Transform& t = parent.AddChild("Child").transform();
    t.SetLocalEulerAngles({10, 20, 0});
    TransformExtensions::SetRotationEulerZ(t, 45, Space::Self);
    ExpectNear(t.localEulerAngles(), {10, 20, 45});
    // Without a space argument the angle is the world one. The parent's own 30 degrees keep the
    // two spaces apart, so setting the local angle by mistake would miss 100.
    TransformExtensions::SetRotationEulerZ(t, 100);
    EXPECT_NEAR(t.eulerAngles().z, 100, 1e-3f);
}

TEST(TransformHelpers, TranslateByAxisUsesWorldOrLocalAxes) {
    TestEngine engine;
    GameObject& parent = engine.CreateGameObject("Parent");
    parent.transform().SetRotation(Quaternion::Euler(0, 0, 90));  // local x points along world y
    engine::Transform& t = parent.AddChild("Child").transform();
    // Under the parent's quarter turn, world x is the parent's negative y, so these 2 units are
    // stored as the local position (0, -2, 0).
    TransformExtensions::TranslateByAxis(t, TransformAxis::X, 2, Space::World);
    ExpectNear(t.position(), {2, 0, 0});
    // The child is not turned against its parent, so its own x runs along world y. The 3 units add
    // to local x and to world y, giving (3, -2, 0) and (2, 3, 0).
    TransformExtensions::TranslateByAxis(t, TransformAxis::X, 3, Space::Self);
    ExpectNear(t.localPosition(), {3, -2, 0});
    ExpectNear(t.position(), {2, 3, 0});
    TransformExtensions::TranslateByAxis(t, static_cast<TransformAxis>(9), 3, Space::Self);
    ExpectNear(t.localPosition(), {3, -2, 0});
}

TEST(LayoutHelpers, VerticalAnchorsPositionAndSize) {
    TestEngine engine;
    auto& rect = engine.CreateGameObject("Bar").AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0.2f, 0.1f});
    rect.SetAnchorMax({0.4f, 0.9f});
    rect.SetAnchoredPosition({3, 4});
    // With two values the call sets the lower and the upper anchor; with one, as below, it sets
    // both to the same height. The x parts 0.2 and 0.4 must survive both calls.
    ui::LayoutRectExtensions::SetAnchorY(rect, 0, 0.6f);
    EXPECT_EQ(rect.anchorMin(), (Vector2{0.2f, 0}));
    EXPECT_EQ(rect.anchorMax(), (Vector2{0.4f, 0.6f}));
    ui::LayoutRectExtensions::SetAnchorY(rect, 0.5f);
    EXPECT_EQ(rect.anchorMin(), (Vector2{0.2f, 0.5f}));
    EXPECT_EQ(rect.anchorMax(), (Vector2{0.4f, 0.5f}));
    ui::LayoutRectExtensions::SetAnchoredPositionY(rect, 9);
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{3, 9}));
    ui::LayoutRectExtensions::SetWidth(rect, 50);
    ui::LayoutRectExtensions::SetHeight(rect, 20);
    EXPECT_EQ(rect.sizeDelta(), (Vector2{50, 20}));
    rect.SetPivot({0.5f, 1});
    // The pivot's distance from the rectangle's corner: 0.5 * 50 = 25 and 1 * 20 = 20. The
    // anchored position (3, 9) is not added.
    EXPECT_EQ(ui::LayoutRectExtensions::GetPivotAnchoredPosition(rect), (Vector2{25, 20}));
}

TEST(LayoutHelpers, MarginsAreTheCornersOffsetsMeasuredInwards) {
    TestEngine engine;
    auto& rect = engine.CreateGameObject("Panel").AddComponent<engine::RectTransform>();
    // Anchors at 0 and 1 tie the corners to those of the parent, so the offsets are the distances
    // from its edges.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    ui::LayoutRectExtensions::SetAllMargins(rect, 10);
    EXPECT_EQ(rect.offsetMin(), (Vector2{10, 10}));
    // The upper corner's offset points outwards, so an inward margin of 10 is stored as -10. Right
    // and top margins change their sign on the way in, left and bottom ones do not.
    EXPECT_EQ(rect.offsetMax(), (Vector2{-10, -10}));
    // Four different margins, so that a setter writing to the wrong side, or to a second one,
    // would show.
    ui::LayoutRectExtensions::SetLeftMargin(rect, 1);
    ui::LayoutRectExtensions::SetBottomMargin(rect, 2);
    ui::LayoutRectExtensions::SetRightMargin(rect, 3);
    ui::LayoutRectExtensions::SetTopMargin(rect, 4);
    EXPECT_EQ(rect.offsetMin(), (Vector2{1, 2}));
    EXPECT_EQ(rect.offsetMax(), (Vector2{-3, -4}));
}

TEST(LayoutHelpers, AnchoredPositionRelativeToPutsTheRectangleOnThePivot) {
    TestEngine engine;
    auto& marker = engine.CreateGameObject("Marker").AddComponent<engine::RectTransform>();
    marker.SetLocalPosition({100, 50, 0});
    auto& popup = engine.CreateGameObject("Popup").AddComponent<engine::RectTransform>();
    popup.SetLocalPosition({40, 10, 0});
    popup.SetLocalScale({2, 2, 1});
    popup.SetAnchoredPosition({5, 5});
    popup.SetPivot({0, 0});  // the pivot term of its own rectangle is 0 either way
    // The distance between the two is (60, 40) in world units. Divided by the popup's scale of 2
    // it is (30, 20), which is added to the anchored position (5, 5) it already has.
    const Vector2 placed = ui::LayoutRectExtensions::GetAnchoredPositionRelativeTo(marker, popup);
    EXPECT_NEAR(placed.x, 5 + 30, 1e-4f);  // 60 world units across a scale of 2
    EXPECT_NEAR(placed.y, 5 + 20, 1e-4f);
}

// Strips follow each other from the rectangle's own corner: 100 / 4 = 25 wide, starting at 0, 25,
// 50 and 75, and 40 / 2 = 20 high, starting at 10 and 30.
TEST(RectHelpers, DividingMakesEqualStripsAndRefusesNoParts) {
    const Rect r(0, 10, 100, 40);
    const std::vector<Rect> strips = RectExtensions::DivideHorizontal(r, 4);
    EXPECT_EQ(strips,
              (std::vector<Rect>{{0, 10, 25, 40}, {25, 10, 25, 40}, {50, 10, 25, 40}, {75, 10, 25, 40}}));
    EXPECT_EQ(RectExtensions::DivideVertical(r, 2), (std::vector<Rect>{{0, 10, 100, 20}, {0, 30, 100, 20}}));
    for (const int count : {0, -3}) {
        // Catches the exception by hand because the parameter name and the message are checked
        // too, which EXPECT_THROW alone would not allow.
        try {
            (void)RectExtensions::DivideHorizontal(r, count);
            // Reached only if nothing was thrown; the count tells which round of the loop it was.
            ADD_FAILURE() << count;
        } catch (const utility::ArgumentException& error) {
            EXPECT_EQ(error.ParamName(), "rectCount");
            EXPECT_STREQ(error.what(),
                         "Cannot divide a rect into zero or negative parts. (Parameter 'rectCount')");
        }
        EXPECT_THROW((void)RectExtensions::DivideVertical(r, count), utility::ArgumentException);
    }
}

struct RectCase {
    const char* name;
    // Takes the rectangle alone. Each case wraps its helper in a lambda that supplies the other
    // arguments, so helpers with different parameters fit into one table.
    std::function<Rect(Rect)> operation;
    Rect expected;
};

class RectOperations : public ::testing::TestWithParam<RectCase> {};

// Every case starts from (10, 20, 100, 50).
TEST_P(RectOperations, GiveTheExpectedRectangle) {
    // The numbers of all cases come out exact in float, so plain equality is enough.
    EXPECT_EQ(GetParam().operation(Rect(10, 20, 100, 50)), GetParam().expected);
}

// The start rectangle reaches from x 10 to 110 and from y 20 to 70, and top means the smaller y. A
// range takes fractions of the size in either order: 0.25 to 0.75 gives x = 10 + 25 = 35 and width
// 50. Operations that keep the far edge work back from 110 or 70: a width of 30 starts at 110 - 30
// = 80, and a doubled height at 70 - 100 = -30. Expand and Shrink move all four edges, so the size
// changes by twice the amount.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectOperations,
    ::testing::Values(
        RectCase{"HorizontalRange",
                 [](Rect r) { return RectExtensions::HorizontalRange(r, 0.25f, 0.75f); },
                 {35, 20, 50, 50}},
        RectCase{"HorizontalRangeReversed",
                 [](Rect r) { return RectExtensions::HorizontalRange(r, 0.75f, 0.25f); },
                 {35, 20, 50, 50}},
        RectCase{"VerticalRange",
                 [](Rect r) { return RectExtensions::VerticalRange(r, 1, 0.5f); },
                 {10, 45, 100, 25}},
        RectCase{"OffsetX", [](Rect r) { return RectExtensions::OffsetX(r, 5); }, {15, 20, 100, 50}},
        RectCase{"OffsetY", [](Rect r) { return RectExtensions::OffsetY(r, -5); }, {10, 15, 100, 50}},
        RectCase{"OffsetLeftMovesOnlyXMin",
                 [](Rect r) { return RectExtensions::OffsetLeft(r, 10); },
                 {20, 20, 90, 50}},
        RectCase{"OffsetRightMovesOnlyXMax",
                 [](Rect r) { return RectExtensions::OffsetRight(r, 10); },
                 {10, 20, 110, 50}},
        RectCase{"OffsetTopMovesOnlyYMin",
                 [](Rect r) { return RectExtensions::OffsetTop(r, 10); },
                 {10, 30, 100, 40}},
        RectCase{"OffsetBottomMovesOnlyYMax",
                 [](Rect r) { return RectExtensions::OffsetBottom(r, 10); },
                 {10, 20, 100, 60}},
        RectCase{"Scale", [](Rect r) { return RectExtensions::Scale(r, 2); }, {10, 20, 200, 100}},
        RectCase{"ScaleWidth", [](Rect r) { return RectExtensions::ScaleWidth(r, 0.5f); }, {10, 20, 50, 50}},
        RectCase{"ScaleWidthKeepingTheFarEdge",
                 [](Rect r) { return RectExtensions::ScaleWidth(r, 0.5f, true); },
                 {60, 20, 50, 50}},
        RectCase{"ScaleHeightKeepingTheFarEdge",
                 [](Rect r) { return RectExtensions::ScaleHeight(r, 2, true); },
                 {10, -30, 100, 100}},
        RectCase{
            "WithSetWidth", [](Rect r) { return RectExtensions::WithSetWidth(r, 30); }, {10, 20, 30, 50}},
        RectCase{"WithSetWidthKeepingTheFarEdge",
                 [](Rect r) { return RectExtensions::WithSetWidth(r, 30, true); },
                 {80, 20, 30, 50}},
        RectCase{"WithSetHeightKeepingTheFarEdge",
                 [](Rect r) { return RectExtensions::WithSetHeight(r, 10, true); },
                 {10, 60, 100, 10}},
        RectCase{"Expand", [](Rect r) { return RectExtensions::Expand(r, 5); }, {5, 15, 110, 60}},
        RectCase{"Shrink", [](Rect r) { return RectExtensions::Shrink(r, 5); }, {15, 25, 90, 40}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
