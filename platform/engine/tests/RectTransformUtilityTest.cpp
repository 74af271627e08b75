/*
 * Checks the conversion of screen points into a rectangle's local space, looking along the z axis,
 * for a scaled, a tilted and an edge-on rectangle.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Quaternion.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "testsupport/TestEngine.h"

using engine::Quaternion;
using engine::RectTransform;
using engine::RectTransformUtility;
using engine::Vector2;
using testsupport::TestEngine;

namespace {

TEST(RectTransformUtility, AScreenPointLandsInTheRectanglesOwnSpace) {
    TestEngine engine;
    auto& canvas = engine.CreateGameObject("Canvas").AddComponent<RectTransform>();
    canvas.SetLocalPosition({40, 10, 7});
    canvas.SetLocalScale({2, 4, 1});
    Vector2 local{-1, -1};
    // Position is subtracted before scale is divided out: (100 - 40) / 2 = 30 and (50 - 10) / 4 =
    // 10. The rectangle's depth of 7 has no effect on the result.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas, {100, 50}, local));
    EXPECT_NEAR(local.x, 30, 1e-4f);
    EXPECT_NEAR(local.y, 10, 1e-4f);
}

TEST(RectTransformUtility, ATiltedPlaneIsMetAlongTheViewAxis) {
    TestEngine engine;
    auto& panel = engine.CreateGameObject("Panel").AddComponent<RectTransform>();
    panel.SetRotation(Quaternion::Euler(0, 60, 0));  // local x leans into the screen
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {5, 3}, local));
    // The tilt about y foreshortens x only, so y comes back unchanged.
    EXPECT_NEAR(local.x, 10, 1e-3f);  // 5 / cos 60
    EXPECT_NEAR(local.y, 3, 1e-4f);
}

TEST(RectTransformUtility, AnEdgeOnPlaneHasNoPointUnderTheScreen) {
    TestEngine engine;
    auto& panel = engine.CreateGameObject("Panel").AddComponent<RectTransform>();
    panel.SetRotation(Quaternion::Euler(0, 90, 0));
    Vector2 local{1, 1};
    // At 90 degrees the view line runs parallel to the plane and there is no single meeting point.
    // The call reports failure and also overwrites the output with zero, so callers do not keep
    // the old (1, 1).
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {5, 3}, local));
    EXPECT_EQ(local, Vector2::zero());
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint({4, 5, 6}), (Vector2{4, 5}));
}

}  // namespace
