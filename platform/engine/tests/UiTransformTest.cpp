/*
 * Checks rotation, placement and rectangle arithmetic against values worked out by hand. The first
 * tests use quaternions alone; the others put transforms on objects in a test engine and read
 * world values back through the parents. They also pin which transform an object holds: exactly
 * one, replaced when a RectTransform is added, and not destroyable on its own. The last tests work
 * out a rectangle's corners and size from its anchors, pivot and size delta.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Quaternion.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Transform.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

using engine::GameObject;
using engine::Quaternion;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using testsupport::TestEngine;

namespace {

// Rotations by 90 degrees go through float sines and cosines, so a component that should be 0 or 1
// can be off by a tiny amount.
constexpr float Tolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

// ---- Rotations ------------------------------------------------------------------------------

struct EulerCase {
    const char* name;
    Vector3 euler;
    Vector3 point;
    Vector3 turned;  // the point under the rotation
};

class EulerOrder : public ::testing::TestWithParam<EulerCase> {};

// The engine's order: Z first, then X, then Y.
TEST_P(EulerOrder, TurnsAboutZThenXThenY) {
    const EulerCase& c = GetParam();
    ExpectNear(Quaternion::Euler(c.euler) * c.point, c.turned);
}

// The two-axis cases are chosen so that the wrong order gives another answer. In ZBeforeX, turning
// about X first would leave the x axis alone and Z would then give (0, 1, 0). In XBeforeY, turning
// about Y first would give (1, 0, 0), which X leaves in place.
INSTANTIATE_TEST_SUITE_P(Cases, EulerOrder,
                         ::testing::Values(EulerCase{"AboutYAlone", {0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
                                           EulerCase{"AboutXAlone", {90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
                                           EulerCase{"AboutZAlone", {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
                                           // z then x: x axis -> y (z), y -> z (x)
                                           EulerCase{"ZBeforeX", {90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
                                           // x then y: z axis -> -y (x), stays -y under y
                                           EulerCase{"XBeforeY", {90, 90, 0}, {0, 0, 1}, {0, -1, 0}},
                                           // z then y: y axis -> -x, then -x -> +z (y first would give -x)
                                           EulerCase{"ZBeforeY", {0, 90, 90}, {0, 1, 0}, {0, 0, 1}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct RoundTripCase {
    const char* name;
    Vector3 euler;
};

class EulerRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(EulerRoundTrip, AnglesComeBackWithinZeroTo360) {
    const Vector3 euler = GetParam().euler;
    const Vector3 back = Quaternion::Euler(euler).eulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(back[axis], 0.0f);
        EXPECT_LT(back[axis], 360.0f);
    }
    // Compares the rotations, not the angles, because different triples can describe the same
    // turn: -10 has to come back as another number to lie within the range, for instance 350.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(back), Quaternion::Euler(euler)), 0.0f, 0.05f);
}

// At 90 and 270 about X, the Y and Z turns share one axis, so the split between them is not
// unique. JustShortOfStraightUp comes close to that point without reaching it.
INSTANTIATE_TEST_SUITE_P(Cases, EulerRoundTrip,
                         ::testing::Values(RoundTripCase{"SmallTurns", {10, 20, 30}},
                                           RoundTripCase{"NegativeAndPastAHalfTurn", {-10, 200, 359}},
                                           RoundTripCase{"NoTurn", {0, 0, 0}},
                                           RoundTripCase{"MixedSigns", {45, -45, 180}},
                                           RoundTripCase{"JustShortOfStraightUp", {89.9f, 10, 20}},
                                           RoundTripCase{"StraightUp", {90, 30, 0}},
                                           RoundTripCase{"StraightDown", {270, 0, 15}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(UiQuaternion, EulerAnglesOfAPlainTurnReadBackExactlyEnough) {
    const Vector3 back = Quaternion::Euler(30, 60, 45).eulerAngles();
    // Here the angles themselves are compared. (150, 240, 225) describes the same turn and is also
    // within range, so this pins which of the two triples is returned.
    ExpectNear(back, {30, 60, 45});
}

TEST(UiQuaternion, InverseUndoesTheTurn) {
    const Quaternion q = Quaternion::Euler(12, 34, 56);
    // The inner product turns the point first and the inverse is applied to the result, so the
    // point must return to where it began.
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3});
}

// ---- Transforms on objects -----------------------------------------------------------------

TEST(UiTransform, EveryObjectCarriesExactlyOneTransformFirst) {
    TestEngine engine;
    GameObject& object = engine.CreateGameObject("Thing");
    EXPECT_EQ(object.GetComponent<Transform>(), &object.transform());
    EXPECT_EQ(object.GetComponents<Transform>().size(), 1u);
    // Code that walks Components meets the transform before any component added later.
    EXPECT_EQ(object.Components().front().get(), &object.transform());
}

TEST(UiTransform, WorldPlacementComposesThroughTheParents) {
    TestEngine engine;
    GameObject& parent = engine.CreateGameObject("Parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = parent.AddChild("Child");
    child.transform().SetLocalPosition({1, 0, 0});

    // The parent's scale, rotation and position apply in that order: (1, 0, 0) doubles to (2, 0,
    // 0), turns about Z to (0, 2, 0) and moves to (10, 2, 0).
    ExpectNear(child.transform().position(), {10, 2, 0});
    // Setting a world position runs the same steps backwards: (10, 4, 0) less the parent's
    // position is (0, 4, 0), turned back it is (4, 0, 0), and halved it is (2, 0, 0).
    child.transform().SetPosition({10, 4, 0});
    ExpectNear(child.transform().localPosition(), {2, 0, 0});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});
    ExpectNear(child.transform().eulerAngles(), {0, 0, 90});

    parent.transform().SetLocalPosition({0, 0, 0});  // the child follows at once
    // The local position is still (2, 0, 0), which the parent's scale and turn make (0, 4, 0), now
    // with nothing added.
    ExpectNear(child.transform().position(), {0, 4, 0});
}

struct ReparentCase {
    bool worldPositionStays;
    Vector3 localPosition;  // the child's afterwards
    Vector3 position;
};

class Reparenting : public ::testing::TestWithParam<ReparentCase> {};

TEST_P(Reparenting, KeepsTheWorldPlacementOrTheLocalOne) {
    TestEngine engine;
    GameObject& holder = engine.CreateGameObject("Holder");
    holder.transform().SetLocalPosition({5, 0, 0});
    holder.transform().SetLocalScale({2, 2, 2});
    GameObject& child = engine.CreateGameObject("Child");
    child.transform().SetLocalPosition({1, 1, 0});

    // To keep the world placement, the local position becomes ((1, 1, 0) - (5, 0, 0)) / 2 = (-2,
    // 0.5, 0), and the holder's scale of 2 is cancelled as well. To keep the local one, (1, 1, 0)
    // is doubled and moved by 5, giving (7, 2, 0).
    child.SetParent(&holder, GetParam().worldPositionStays);
    ExpectNear(child.transform().localPosition(), GetParam().localPosition);
    ExpectNear(child.transform().position(), GetParam().position);
    ExpectNear(child.transform().lossyScale(),
               GetParam().worldPositionStays ? Vector3{1, 1, 1} : Vector3{2, 2, 2});
}

INSTANTIATE_TEST_SUITE_P(Cases, Reparenting,
                         ::testing::Values(ReparentCase{true, {-2, 0.5f, 0}, {1, 1, 0}},
                                           ReparentCase{false, {1, 1, 0}, {7, 2, 0}}),
                         [](const auto& caseInfo) {
                             return std::string(caseInfo.param.worldPositionStays ? "WorldPlacementStays"
                                                                                  : "LocalPlacementStays");
                         });

TEST(UiTransform, RectTransformReplacesThePlainTransformAndKeepsItsValues) {
    TestEngine engine;
    GameObject& parent = engine.CreateGameObject("Canvas");
    GameObject& object = parent.AddChild("Panel");
    object.transform().SetLocalPosition({3, 4, 5});
    // Taken before the replacement so the test can see it turn false. A plain reference to the old
    // transform would dangle afterwards, so callers must fetch transform() again.
    engine::Ref<Transform> plain(&object.transform());

    RectTransform& rect = object.AddComponent<RectTransform>();
    EXPECT_EQ(&object.transform(), &rect);
    EXPECT_EQ(object.GetComponent<RectTransform>(), &rect);
    EXPECT_EQ(object.GetComponents<Transform>().size(), 1u);
    EXPECT_FALSE(plain);  // the plain one is gone
    ExpectNear(rect.localPosition(), {3, 4, 5});
    // The parent link is carried over along with the local values, so the object keeps its place
    // in the hierarchy.
    EXPECT_EQ(rect.parent(), &parent.transform());
}

TEST(UiTransform, ATransformCannotBeDestroyedOnItsOwn) {
    TestEngine engine;
    testsupport::LogCapture log(true);
    GameObject& object = engine.CreateGameObject("Thing");
    engine.Destroy(&object.transform());
    engine.DestroyImmediate(&object.transform());
    // Gives a deferred Destroy the chance to take effect before the transform is checked. The two
    // errors expected below are one for each refused call.
    engine.Step(0.1f);
    EXPECT_TRUE(object.transform().IsAlive());
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST(UiRectTransform, OffsetsMoveTheCornersAndKeepTheRest) {
    TestEngine engine;
    RectTransform& rect = engine.CreateGameObject("Bar").AddComponent<RectTransform>();
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({100, 20});
    rect.SetAnchoredPosition({10, 0});
    // The lower corner is the anchored position less size times pivot: (10 - 100 * 0, 0 - 20 *
    // 0.5) = (10, -10). Adding the size gives the upper corner (110, 10).
    EXPECT_EQ(rect.offsetMin(), (Vector2{10, -10}));
    EXPECT_EQ(rect.offsetMax(), (Vector2{110, 10}));

    rect.SetOffsetMax({60, 10});  // the right edge moves in; the left stays
    EXPECT_EQ(rect.offsetMin(), (Vector2{10, -10}));
    // The size is the new upper corner less the unchanged lower one: (60 - 10, 10 + 10) = (50,
    // 20).
    EXPECT_EQ(rect.sizeDelta(), (Vector2{50, 20}));
}

TEST(UiRectTransform, RectSpansTheAnchorsShareOfTheParentPlusTheSize) {
    TestEngine engine;
    GameObject& canvas = engine.CreateGameObject("Canvas");
    canvas.AddComponent<RectTransform>().SetSizeDelta({1000, 500});
    GameObject& fill = canvas.AddChild("Fill");
    RectTransform& rect = fill.AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0.25f, 1});
    rect.SetSizeDelta({10, 0});
    rect.SetPivot({0, 0});
    // The width is 0.25 of the parent's 1000 plus 10, so 260; the height is all of its 500 plus 0.
    // A pivot of (0, 0) puts the rectangle's origin at its lower corner.
    EXPECT_EQ(rect.rect(), (engine::Rect{0, 0, 260, 500}));
}

}  // namespace
