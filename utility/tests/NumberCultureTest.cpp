#include <gtest/gtest.h>

#include "utility/NumberCulture.h"

namespace utility {
namespace {

TEST(NumberCulture, TheInvariantCultureIsTheDefault) {
    EXPECT_EQ(NumberCulture::Current(), NumberCulture::Invariant());
    EXPECT_EQ(NumberCulture::Invariant().positiveSign, "+");
    EXPECT_EQ(NumberCulture::Invariant().negativeSign, "-");
    EXPECT_EQ(NumberCulture::Invariant().numberDecimalSeparator, ".");
}

TEST(NumberCulture, TheEngineCanReplaceTheCurrentCulture) {
    NumberCulture::SetCurrent(NumberCulture{"+", "\u2212", ","});
    EXPECT_EQ(NumberCulture::Current().negativeSign, "\u2212");
    EXPECT_EQ(NumberCulture::Current().Localize("-1.5E+20"), "\u22121,5E+20");
    NumberCulture::SetCurrent(NumberCulture::Invariant());
    EXPECT_EQ(NumberCulture::Current().Localize("-1.5"), "-1.5");
}

}  // namespace
}  // namespace utility
