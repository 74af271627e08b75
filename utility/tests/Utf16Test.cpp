#include <gtest/gtest.h>

#include "utility/Utf16.h"

namespace utility {
namespace {

TEST(Utf16, LengthCountsCodeUnits) {
    EXPECT_EQ(Utf16::Length(""), 0);
    EXPECT_EQ(Utf16::Length("abc"), 3);
    EXPECT_EQ(Utf16::Length("ñ"), 1);
    EXPECT_EQ(Utf16::Length("\u20AC"), 1);
    EXPECT_EQ(Utf16::Length("\U0001F600"), 2);
    EXPECT_EQ(Utf16::Length("\xFF"), 1);  // an ill-formed byte is one replacement character
}

TEST(Utf16, ConversionsRoundTrip) {
    const std::string text = "añ\u20AC\U0001F600";
    const std::u16string units = Utf16::FromUtf8(text);
    EXPECT_EQ(units, u"añ\u20AC\U0001F600");
    EXPECT_EQ(Utf16::ToUtf8(units), text);
    EXPECT_EQ(Utf16::ToUtf8(std::u16string(1, u'\xD800')), "\uFFFD");
    EXPECT_EQ(Utf16::FromUtf8("\xC3"), u"\uFFFD");
}

TEST(Utf16, PrefixBytesStopsBeforeAHalfPair) {
    const std::string text = "a\U0001F600b";
    EXPECT_EQ(Utf16::PrefixBytes(text, 0), 0u);
    EXPECT_EQ(Utf16::PrefixBytes(text, 2), 1u);
    EXPECT_EQ(Utf16::PrefixBytes(text, 3), 5u);
    EXPECT_EQ(Utf16::PrefixBytes(text, 99), text.size());
}

}  // namespace
}  // namespace utility
