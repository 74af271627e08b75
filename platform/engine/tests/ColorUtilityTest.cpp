/*
 * Checks colour conversions against values worked out by hand: RGB to HSV and back, HTML hex text,
 * and whole bytes through Color32. A last test holds Vector4 hashing to the rule that equal
 * vectors hash alike.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/engine/ui/ColorUtility.h"
#include "platform/engine/ui/Vector.h"

using engine::Color;
using engine::Color32;
using engine::ColorUtility;

namespace {

// Hue, saturation and value worked out by hand: hue = the sector's angle / 360.
struct HsvCase {
    const char* name;
    Color color;
    float hue;
    float saturation;
    float value;
};

class RgbToHsv : public ::testing::TestWithParam<HsvCase> {};

TEST_P(RgbToHsv, GivesTheKnownComponentsAndComesBack) {
    const HsvCase& c = GetParam();
    // Starts outside the valid range, so an output that is never written fails the comparison.
    float hue = -1, saturation = -1, value = -1;
    ColorUtility::RGBToHSV(c.color, hue, saturation, value);
    EXPECT_NEAR(hue, c.hue, 1e-6f);
    EXPECT_NEAR(saturation, c.saturation, 1e-6f);
    EXPECT_NEAR(value, c.value, 1e-6f);
    const Color back = ColorUtility::HSVToRGB(hue, saturation, value);
    EXPECT_NEAR(back.r, c.color.r, 1e-6f);
    EXPECT_NEAR(back.g, c.color.g, 1e-6f);
    EXPECT_NEAR(back.b, c.color.b, 1e-6f);
    EXPECT_EQ(back.a, 1);
}

// SteelBlue has maximum 0.6 and minimum 0.2: saturation is 0.4 / 0.6, and hue is 60 * (4 + (0.2 -
// 0.4) / 0.4) = 210 degrees. The rose comes out at -30 degrees and needs 360 added. Grey and black
// have no spread between channels, so hue and saturation are 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RgbToHsv,
    ::testing::Values(HsvCase{"Orange", {1, 0.5f, 0}, 30.0f / 360, 1, 1},
                      HsvCase{"SteelBlue", {0.2f, 0.4f, 0.6f}, 210.0f / 360, 2.0f / 3, 0.6f},
                      HsvCase{"Magenta", {1, 0, 1}, 300.0f / 360, 1, 1},
                      HsvCase{"RoseBelowRedWrapsUp", {1, 0, 0.5f}, 330.0f / 360, 1, 1},
                      HsvCase{"Grey", {0.5f, 0.5f, 0.5f}, 0, 0, 0.5f}, HsvCase{"Black", {0, 0, 0}, 0, 0, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ColorUtility, AHueOfOneIsRedAgain) {
    // A hue of 1 is the full circle and must land in the same sector as 0.
    const Color red = ColorUtility::HSVToRGB(1, 1, 1);
    EXPECT_EQ(red, Color(1, 0, 0, 1));
}

TEST(ColorUtility, HtmlTextsRoundChannelsToTheNearestByte) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB({1, 0.5f, 0, 0.25f}), "FF8000");     // 127.5 rounds to even 128
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({1, 0.5f, 0, 0.25f}), "FF800040");  // 63.75 -> 64
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({2, -1, 0.1f, 1}), "FF001AFF");     // clamped; 25.5 -> 26
}

TEST(ColorUtility, Color32KeepsWholeBytesExactly) {
    for (int value : {0, 1, 127, 128, 254, 255}) {
        const auto byte = static_cast<std::uint8_t>(value);
        const Color32 bytes(byte, byte, byte, byte);
        EXPECT_EQ(Color32::FromColor(bytes.ToColor()), bytes) << value;
    }
}

TEST(Vector4, EqualVectorsHashAlike) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 0 and -0 compare equal but differ in their bits, so hashing the raw bits would break the
    // rule.
    EXPECT_EQ(engine::Vector4(0, 1, 2, 3).GetHashCode(), engine::Vector4(-0.0f, 1, 2, 3).GetHashCode());
    EXPECT_EQ(engine::Vector4(nan, 0, 0, 0).GetHashCode(), engine::Vector4(-nan, 0, 0, 0).GetHashCode());
    EXPECT_NE(engine::Vector4(1, 2, 3, 4).GetHashCode(), engine::Vector4(4, 3, 2, 1).GetHashCode());
}

}  // namespace
