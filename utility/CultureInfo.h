#pragma once

#include <string>
#include <string_view>

namespace utility {

// A culture for the text rules that name one: case mapping and culture-aware search. It is a
// locale name ("tr-TR", "es"); the empty name is the invariant culture. The device's culture is
// an application fact: until it is set, and in tests, the current culture is the invariant one.
//
// Case mapping is one code point to one code point, as the game's platform maps characters. The
// invariant culture uses ICU's simple mappings, except that dotless i does not upper-case to I
// and dotted capital I does not lower-case to i. A named culture takes ICU's mapping for its
// language where that gives one code point (so i upper-cases to dotted I in Turkish), and the
// simple mapping where it would give several (a sharp s stays itself).
class CultureInfo {
public:
    CultureInfo() = default;
    explicit CultureInfo(std::string localeName);

    static const CultureInfo& InvariantCulture();
    // Main thread only, like every other application fact.
    static const CultureInfo& CurrentCulture();
    static void SetCurrentCulture(CultureInfo culture);

    const std::string& Name() const { return name; }
    bool IsInvariant() const { return name.empty(); }

    char32_t ToUpper(char32_t c) const;
    char32_t ToLower(char32_t c) const;
    // Every code point of the UTF-8 text mapped as above.
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

    // The locale ID ICU expects ("tr_TR"); empty for the invariant culture, which is ICU's root.
    std::string IcuLocale() const;

    bool operator==(const CultureInfo&) const = default;

private:
    std::string name;
};

}  // namespace utility
