#pragma once

#include <string>
#include <string_view>

namespace utility {

// The bridge between the UTF-8 text the game stores and the UTF-16 code units its rules count.
// Ill-formed input never fails: each ill-formed UTF-8 sequence or lone surrogate becomes U+FFFD.
class Utf16 {
public:
    Utf16() = delete;

    static std::u16string FromUtf8(std::string_view text);
    static std::string ToUtf8(std::u16string_view text);
    // The number of UTF-16 code units of the text, without converting it.
    static int Length(std::string_view text);
    // The byte length of the longest prefix of text holding at most maxUnits UTF-16 code units
    // that does not end inside a surrogate pair.
    static std::size_t PrefixBytes(std::string_view text, int maxUnits);
};

}  // namespace utility
