/*
 * Cuts rectangles into equal strips or a single range. The Divide functions check the count, then
 * take each strip from the range functions, which turn two ratios of a side into its edges.
 */
#include "ui/RectExtensions.h"

#include <algorithm>

#include "utility/Exceptions.h"

namespace ui {

namespace {

// Must run before the count is cast to size_t for reserve, where a negative one would become huge.
void CheckCount(int rectCount) {
    if (rectCount <= 0)
        throw utility::ArgumentException("Cannot divide a rect into zero or negative parts.", "rectCount");
}

}  // namespace

std::vector<engine::Rect> RectExtensions::DivideHorizontal(engine::Rect r, int rectCount) {
    CheckCount(rectCount);
    std::vector<engine::Rect> strips;
    strips.reserve(static_cast<size_t>(rectCount));
    const auto n = static_cast<float>(rectCount);
    // Edges come from i / n and not from a running sum, so rounding does not build up: x 10, width
    // 90 and three parts start at 10, 40 and 70.
    for (int i = 0; i < rectCount; ++i)
        strips.push_back(HorizontalRange(r, static_cast<float>(i) / n, static_cast<float>(i + 1) / n));
    return strips;
}

std::vector<engine::Rect> RectExtensions::DivideVertical(engine::Rect r, int rectCount) {
    CheckCount(rectCount);
    std::vector<engine::Rect> strips;
    strips.reserve(static_cast<size_t>(rectCount));
    const auto n = static_cast<float>(rectCount);
    for (int i = 0; i < rectCount; ++i)
        strips.push_back(VerticalRange(r, static_cast<float>(i) / n, static_cast<float>(i + 1) / n));
    return strips;
}

// Sorting the ratios keeps the width from turning negative when they come reversed: x 10, width
// 100 with 0.75 and 0.25 gives x 35, width 50. Ratios outside 0 to 1 reach beyond r.
engine::Rect RectExtensions::HorizontalRange(engine::Rect r, float leftBorderRange, float rightBorderRange) {
    const float xMin = r.xMin() + r.width * std::min(leftBorderRange, rightBorderRange);
    const float xMax = r.xMin() + r.width * std::max(leftBorderRange, rightBorderRange);
    return {xMin, r.y, xMax - xMin, r.height};
}

engine::Rect RectExtensions::VerticalRange(engine::Rect r, float lowerBorderRange, float upperBorderRange) {
    const float yMin = r.yMin() + r.height * std::min(lowerBorderRange, upperBorderRange);
    const float yMax = r.yMin() + r.height * std::max(lowerBorderRange, upperBorderRange);
    return {r.x, yMin, r.width, yMax - yMin};
}

}  // namespace ui
