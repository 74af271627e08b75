#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/Color.h"

namespace window {

// A stretch of a label with one style.
struct TextRun {
    std::string text;
    float size = 14;                     // in reference units
    std::optional<engine::Color> color;  // none: the label's colour
    bool bold = false;
    bool lineBreak = false;  // a run of its own: "\n"
};

// Splits a label into runs by its markup: <size=N>, <size=N%>, <color=#RRGGBB[AA]> or a colour
// name, <b>, each closed by its </...>. A tag it does not know, or one that is not closed by the
// end, is shown as written, as the engine does. Without rich text the whole text is one run.
std::vector<TextRun> ParseRichText(std::string_view text, float baseSize, bool richText);

}  // namespace window
