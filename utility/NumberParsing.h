#pragma once

#include <string_view>

#include "utility/NumberCulture.h"
#include "utility/Result.h"

namespace utility {

// The parts of a number text a parse accepts, with the game's platform's flag values.
enum class NumberStyles {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowDecimalPoint = 32,
    AllowExponent = 128,
    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    Float = Integer | AllowDecimalPoint | AllowExponent,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<int>(a) | static_cast<int>(b));
}

// Floating-point parsing independent of the machine's locale: the culture gives the signs and
// the decimal separator. The text is [white][sign]digits[separator digits][e[sign]digits][white],
// each part where the styles allow it: decimal digits only (at least one), no group separators;
// the white space is the space and tab to carriage return. The symbols "NaN", "Infinity" and
// "Infinity" after a sign stand for themselves. The value is the correctly rounded one; a value
// too small for the type rounds to zero, while one too large for it is a failure, as it is on
// the game's platform.
class NumberParsing {
public:
    NumberParsing() = delete;

    static Result<float> ParseFloat(std::string_view text, NumberStyles styles = NumberStyles::Float,
                                    const NumberCulture& culture = NumberCulture::Invariant());
    static Result<double> ParseDouble(std::string_view text, NumberStyles styles = NumberStyles::Float,
                                      const NumberCulture& culture = NumberCulture::Invariant());
};

}  // namespace utility
