#pragma once

#include <string>
#include <string_view>

namespace utility {

// The few number-format facts of a culture that the game's rules read: the sign texts of the
// integer parsers and the decimal separator of the culture-dependent text forms. The device's
// culture is an application fact: the engine sets Current() at start-up; until then, and in
// tests, it is the invariant culture.
struct NumberCulture {
    std::string positiveSign = "+";
    std::string negativeSign = "-";
    std::string numberDecimalSeparator = ".";

    static const NumberCulture& Invariant();
    // Main thread only, like every other application fact.
    static const NumberCulture& Current();
    static void SetCurrent(NumberCulture culture);

    // An invariant number text ("-1.5", "1E+20") rewritten with this culture's signs and separator.
    std::string Localize(std::string_view invariantNumber) const;

    bool operator==(const NumberCulture&) const = default;
};

}  // namespace utility
