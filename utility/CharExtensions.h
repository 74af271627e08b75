#pragma once

#include <string>

namespace utility {

class CultureInfo;

// Character helpers over code points (the game's characters are UTF-16 code units; a code point
// of the BMP is one of them, and one outside it is a whole surrogate pair here).
class CharExtensions {
public:
    CharExtensions() = delete;

    // The invariant case forms, or those of the given culture.
    static char32_t ToLower(char32_t c);
    static char32_t ToUpper(char32_t c);
    static char32_t ToLower(char32_t c, const CultureInfo& culture);
    static char32_t ToUpper(char32_t c, const CultureInfo& culture);

    // One of the 25 lower-case vowels "aeiouáéíóúàèìòùäëïöüâêîôû"; upper-case vowels are not.
    static bool IsVowel(char32_t c);
    // A letter outside the vowel set, so an upper-case vowel is a consonant.
    static bool IsConsonant(char32_t c);

    // The Unicode general-category tests: a decimal digit (Nd), a letter (L), either, a
    // lower-case (Ll) or upper-case (Lu) letter, and white space (Zs, Zl, Zp and the controls
    // tab to carriage return and next line).
    static bool IsDigit(char32_t c);
    static bool IsLetter(char32_t c);
    static bool IsLetterOrDigit(char32_t c);
    static bool IsLower(char32_t c);
    static bool IsUpper(char32_t c);
    static bool IsWhitespace(char32_t c);

    // count copies of c as UTF-8; a value that is not a character (a lone surrogate or one past
    // U+10FFFF) is written as U+FFFD. A negative count throws ArgumentOutOfRangeException.
    static std::string Repeat(char32_t c, int count);
};

}  // namespace utility
