#pragma once

#include <string>
#include <string_view>

namespace utility {

class StringUtil {
public:
    StringUtil() = delete;

    // The Levenshtein distance in UTF-16 code units: insertions, deletions and substitutions
    // each cost 1, ordinal and case-sensitive.
    static int EditDistance(std::string_view s, std::string_view t);
    // Both texts upper-cased (invariant) hold the same characters the same number of times;
    // spaces and punctuation count.
    static bool Anagram(std::string_view s1, std::string_view s2);
    // length characters drawn from "0" to "|" (codes 48 to 124), then wordCount - 1 draws of a
    // position that becomes a space (positions may repeat). The draws come from the game's one
    // generator (Random::Shared()). A negative length throws OverflowException; spaces in an
    // empty text throw IndexOutOfRangeException.
    static std::string Placeholder(int length, int wordCount);
};

}  // namespace utility
