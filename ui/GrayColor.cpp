/*
 * Text forms of a grey; the HTML ones widen it to a full colour first and leave the formatting to
 * the engine.
 */
#include "ui/GrayColor.h"

#include "platform/engine/ui/ColorUtility.h"
#include "utility/Format.h"

namespace ui {

std::string GrayColor::ToHtmlStringRGB() const {
    return engine::ColorUtility::ToHtmlStringRGB(ToColor());
}

std::string GrayColor::ToHtmlStringRGBA() const {
    return engine::ColorUtility::ToHtmlStringRGBA(ToColor());
}

std::string GrayColor::ToString() const {
    return utility::Format("Gray({0:F3}, {1:F3})", v, a);
}

}  // namespace ui
