/*
 * Checks how byte arrays become text, which is held as UTF-8. Fixed byte sequences pin the default
 * encoding and the replacement of malformed input, and random texts go through
 * StringExtensions::ToByteArray and back. The two directions have different defaults, UTF-8 when
 * encoding and UTF-16 when decoding, so a round trip must name the encoding on at least one side.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "utility/Exceptions.h"
#include "utility/Random.h"
#include "utility/SpecificArrayExtensions.h"
#include "utility/StringExtensions.h"

namespace utility {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Encoding = StringExtensions::EncodingTypes;

TEST(SpecificArrayExtensions, TheDefaultDecodingIsUtf16LittleEndian) {
    // The low byte comes first: F1 00 is U+00F1, and 3D D8 00 DE is the surrogate pair D83D DE00,
    // which stands for U+1F600.
    EXPECT_EQ(SpecificArrayExtensions::ConvertToString(Bytes{0x61, 0x00, 0xF1, 0x00, 0x3D, 0xD8, 0x00, 0xDE}),
              "añ\U0001F600");
    // UTF-8 bytes read as UTF-16 pair up into other characters.
    EXPECT_EQ(SpecificArrayExtensions::ConvertToString(StringExtensions::ToByteArray("ab")), "\u6261");
    // The four bytes 68 65 72 6F pair up into the two characters U+6568 and U+6F72.
    EXPECT_NE(SpecificArrayExtensions::ConvertToString(StringExtensions::ToByteArray("hero")), "hero");
}

TEST(SpecificArrayExtensions, Utf16DecodingReplacesWhatIsNotText) {
    EXPECT_EQ(SpecificArrayExtensions::ConvertToString(Bytes{0x61, 0x00, 0x62}), "a\uFFFD")
        << "an odd final byte";
    // Only the lone surrogate is replaced; the unit 0061 after it is still decoded as a letter.
    EXPECT_EQ(SpecificArrayExtensions::ConvertToString(Bytes{0x3D, 0xD8, 0x61, 0x00}), "\uFFFDa")
        << "a lead surrogate without its trail";
    EXPECT_EQ(SpecificArrayExtensions::ConvertToString(Bytes{}), "");
}

TEST(SpecificArrayExtensions, Utf8AndAsciiDecoding) {
    EXPECT_EQ(SpecificArrayExtensions::ConvertToString(Bytes{0xC3, 0xB1, 0x61}, Encoding::UTF8), "ña");
    EXPECT_EQ(SpecificArrayExtensions::ConvertToString(Bytes{0x61, 0xFF, 0x62}, Encoding::UTF8), "a\uFFFDb");
    // E2 82 starts a three-byte sequence that 61 breaks off. The 61 is not swallowed but read
    // again as a letter.
    EXPECT_EQ(SpecificArrayExtensions::ConvertToString(Bytes{0xE2, 0x82, 0x61}, Encoding::UTF8), "\uFFFDa")
        << "a cut sequence is one replacement";
    // Here each byte above 7F becomes its own question mark, so the two bytes of one letter give
    // two of them, while 7F itself is still ASCII.
    EXPECT_EQ(SpecificArrayExtensions::ConvertToString(Bytes{0x61, 0xC3, 0xB1, 0x7F}, Encoding::ASCII),
              "a??\x7F");
}

TEST(SpecificArrayExtensions, DecodingTheEncodedTextGivesItBack) {
    Random random(3);
    for (int n = 0; n < 200; ++n) {
        std::u32string points;
        // The length runs from 0 to 11, so empty texts are drawn too.
        for (int k = random.Next(12); k > 0; --k) {
            char32_t c = static_cast<char32_t>(random.Next(0x110000));
            // Surrogates have no UTF-8 form of their own and would come back as replacement
            // characters, so they are swapped for a plain letter.
            if (c >= 0xD800 && c <= 0xDFFF) c = U'x';
            points.push_back(c);
        }
        std::string text;  // the UTF-8 form of the drawn code points
        for (char32_t c : points) {
            if (c < 0x80) {
                text += static_cast<char>(c);
            } else if (c < 0x800) {
                // For U+00F1 the top bits give C0 | 3 = C3 and the low six give 80 | 31 = B1 in
                // hexadecimal.
                text += static_cast<char>(0xC0 | (c >> 6));
                text += static_cast<char>(0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                text += static_cast<char>(0xE0 | (c >> 12));
                text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                text += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                // U+1F600 becomes F0 9F 98 80 in this branch.
                text += static_cast<char>(0xF0 | (c >> 18));
                text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                text += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        ASSERT_EQ(SpecificArrayExtensions::ConvertToString(
                      StringExtensions::ToByteArray(text, Encoding::UTF8), Encoding::UTF8),
                  text);
        ASSERT_EQ(
            SpecificArrayExtensions::ConvertToString(StringExtensions::ToByteArray(text, Encoding::UTF16)),
            text);
    }
}

TEST(SpecificArrayExtensions, AnUnknownEncodingIsAnInvalidOperation) {
    try {
        SpecificArrayExtensions::ConvertToString(Bytes{0x61}, static_cast<Encoding>(7));
        // Reached only if nothing was thrown. The try block is used instead of EXPECT_THROW so
        // that the message can be checked as well.
        ADD_FAILURE();
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "The encoding type is not valid.");
    }
}

}  // namespace
}  // namespace utility
