/*
 * Holds a label's text and its layout settings as plain values; the setters only store, and
 * nothing is measured or drawn here.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/engine/ui/Graphic.h"

namespace engine {

// Numbered row by row, three to a row: value / 3 gives the row and value % 3 the column, so
// MiddleRight (5) is row 1, column 2.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

// A label. The text is kept exactly as given, rich-text markup ("<size=75%>x</size>3") included.
class Text : public Graphic {
public:
    const std::string& text() const { return textValue; }
    // Taken by value and moved in, so a temporary string is not copied.
    void SetText(std::string value) { textValue = std::move(value); }
    int fontSize() const { return fontSizeValue; }
    void SetFontSize(int value) { fontSizeValue = value; }
    TextAnchor alignment() const { return alignmentValue; }
    void SetAlignment(TextAnchor value) { alignmentValue = value; }
    bool supportRichText() const { return richText; }
    void SetSupportRichText(bool value) { richText = value; }

private:
    std::string textValue;
    int fontSizeValue = 14;
    TextAnchor alignmentValue = TextAnchor::UpperLeft;
    bool richText = true;
};

}  // namespace engine
