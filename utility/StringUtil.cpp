/*
 * Measures how far apart two strings are, tests whether they are anagrams and produces random
 * filler text. Both comparisons convert UTF-8 input to UTF-16 first, so they work on code units,
 * not bytes. The filler text draws on the shared random generator, while the comparisons keep no
 * state.
 */
#include "utility/StringUtil.h"

#include <algorithm>
#include <vector>

#include "utility/Exceptions.h"
#include "utility/Random.h"
#include "utility/StringExtensions.h"
#include "utility/Utf16.h"

namespace utility {

int StringUtil::EditDistance(std::string_view s, std::string_view t) {
    const std::u16string a = Utf16::FromUtf8(s);
    const std::u16string b = Utf16::FromUtf8(t);
    if (a.empty()) return static_cast<int>(b.size());
    if (b.empty()) return static_cast<int>(a.size());
    // One row of the matrix at a time: row[j] is the distance from a's prefix to b's first j units.
    std::vector<int> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Keeps the previous row's value at j - 1, which the write to row[j] would otherwise
        // destroy. For "cat" and "cut", the a/u mismatch costs 1 and the matching t carries that 1
        // to the result.
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            const int substitution = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
            diagonal = above;
        }
    }
    return row[b.size()];
}

bool StringUtil::Anagram(std::string_view s1, std::string_view s2) {
    std::u16string a = Utf16::FromUtf8(StringExtensions::ToUpperInvariant(s1));
    std::u16string b = Utf16::FromUtf8(StringExtensions::ToUpperInvariant(s2));
    // Sorting makes order irrelevant: LISTEN and SILENT both become EILNST.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

std::string StringUtil::Placeholder(int length, int wordCount) {
    // Must come before the cast to size_t, which would turn -1 into a huge size.
    if (length < 0) throw OverflowException();
    Random& random = Random::Shared();
    std::string text(static_cast<std::size_t>(length), ' ');
    for (char& c : text) c = static_cast<char>(random.Range(48, 125));
    for (int space = 1; space < wordCount; ++space) {
        const auto position = static_cast<std::size_t>(random.Next(length));
        if (position >= text.size()) throw IndexOutOfRangeException();
        text[position] = ' ';
    }
    return text;
}

}  // namespace utility
