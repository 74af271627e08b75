/*
 * Checks the colour helpers, the gray and transparent colour types, and the polar and spherical
 * vectors against numbers worked out by hand. Two tables feed texts through the hex colour parser
 * and the single byte parser; the other tests stand alone and share no state. Most comparisons
 * allow a small error because the values are floats. Where the exact float matters, as in the
 * stored polar azimuths, the comparison is exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Vector.h"
#include "ui/ColorExtensions.h"
#include "ui/GrayColor.h"
#include "ui/PolarVector2.h"
#include "ui/SphericalVector3.h"
#include "ui/TransparentColor.h"

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using ui::ColorExtensions;

namespace {

// Compares channel by channel within 1e-5, so that rounding in the arithmetic does not fail a test
// while a wrong channel is still named in the report.
void ExpectNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(ColourHelpers, HueSaturationAndValueAreTheEnginesOwn) {
    const Color steel(0.2f, 0.4f, 0.6f, 0.5f);
    EXPECT_NEAR(ColorExtensions::GetHue(steel), 210.0f / 360, 1e-6f);
    EXPECT_NEAR(ColorExtensions::GetSaturation(steel), 2.0f / 3, 1e-6f);
    EXPECT_NEAR(ColorExtensions::GetValue(steel), 0.6f, 1e-6f);
    // This and the next three results have alpha 1 although steel has 0.5: these helpers do not
    // carry the alpha over.
    ExpectNear(ColorExtensions::WithHue(steel, 0), {0.6f, 0.2f, 0.2f, 1});
    ExpectNear(ColorExtensions::WithSaturation(steel, 0), {0.6f, 0.6f, 0.6f, 1});
    // Half of 2/3 is 1/3, so the lowest channel becomes 0.6 * (1 - 1/3) = 0.4, and green stays
    // midway at 0.5.
    ExpectNear(ColorExtensions::ScaleSaturation(steel, 0.5f), {0.4f, 0.5f, 0.6f, 1});
    ExpectNear(ColorExtensions::OffsetSaturation(steel, 1.0f / 3), {0, 0.3f, 0.6f, 1});
}

TEST(ColourHelpers, LighterDarkerAndInverseKeepTheAlpha) {
    const Color c(0.2f, 0.4f, 0.6f, 0.5f);
    // Without a factor each channel goes a quarter of the way to 1: 0.2 + 0.8 * 0.25 = 0.4.
    ExpectNear(ColorExtensions::Lighter(c), {0.4f, 0.55f, 0.7f, 0.5f});
    ExpectNear(ColorExtensions::Lighter(c, 2), {1, 1, 1, 0.5f});  // the factor is clamped
    ExpectNear(ColorExtensions::Darker(c), {0.15f, 0.3f, 0.45f, 0.5f});
    // A factor below the range gives black, not the unchanged colour. Without a factor three
    // quarters of each channel remain, as in 0.6 * 0.75 = 0.45.
    ExpectNear(ColorExtensions::Darker(c, -1), {0, 0, 0, 0.5f});
    ExpectNear(ColorExtensions::Inverse(c), {0.8f, 0.6f, 0.4f, 0.5f});
    EXPECT_EQ(ColorExtensions::Opaque(c), (Color{0.2f, 0.4f, 0.6f, 1}));
}

// A difference of 0.019 in two channels passes, while 0.03 in a single one fails, be it alpha or
// blue. No sample lies on 0.02 itself, where rounding would decide.
TEST(ColourHelpers, ApproximatelyEqualMeansEveryChannelWithinTwoHundredths) {
    const Color c(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_TRUE(ColorExtensions::EqualsApproximately(c, {0.519f, 0.481f, 0.5f, 0.5f}));
    EXPECT_FALSE(ColorExtensions::EqualsApproximately(c, {0.5f, 0.5f, 0.5f, 0.53f}));
    EXPECT_FALSE(ColorExtensions::EqualsApproximately(c, {0.5f, 0.5f, 0.47f, 0.5f}));
}

TEST(ColourHelpers, BrightnessAndItsScaling) {
    const Color c(0.2f, 0.4f, 0.6f, 0.5f);
    // The plain brightness is the mean of the three colours, (0.2 + 0.4 + 0.6) / 3; the perceptual
    // one weights them, green most.
    EXPECT_FLOAT_EQ(ColorExtensions::Brightness(c), 0.4f);
    EXPECT_FLOAT_EQ(ColorExtensions::BrightnessPerceptual(c),
                    0.2126f * 0.2f + 0.7152f * 0.4f + 0.0722f * 0.6f);
    // Scales by 0.2 / 0.4 = 0.5. Black has no ratio to scale by, so the next case gets the wanted
    // brightness in all three colours.
    ExpectNear(ColorExtensions::WithBrightness(c, 0.2f), {0.1f, 0.2f, 0.3f, 0.5f});
    ExpectNear(ColorExtensions::WithBrightness({0, 0, 0, 0.3f}, 0.5f), {0.5f, 0.5f, 0.5f, 0.3f});
    // The perceptual brightness of c is about 0.372, so the scale is about 1.88 and blue rises to
    // about 1.13. The result still measures 0.7, which it would not if blue were cut off at 1.
    EXPECT_NEAR(ColorExtensions::BrightnessPerceptual(ColorExtensions::WithBrightnessPerceptual(c, 0.7f)),
                0.7f, 1e-6f);
}

TEST(ColourHelpers, HexCodesAreEightUpperCaseDigits) {
    EXPECT_EQ(ColorExtensions::ToHexCode(Color::white()), "FFFFFFFF");
    // 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex.
    EXPECT_EQ(ColorExtensions::ToHexCode({1, 0.5f, 0, 0}), "FF800000");
}

struct HexCase {
    const char* name;
    const char* text;
    Color expected;
};

class ColourFromHex : public ::testing::TestWithParam<HexCase> {};

// The fallback of every case is (0.2, 0.4, 0.6, 0.8): bytes 51, 102, 153, 204.
TEST_P(ColourFromHex, ReadsPairsOrFallsBack) {
    const Color fallback(0.2f, 0.4f, 0.6f, 0.8f);
    ExpectNear(ColorExtensions::ToColorFromHex(GetParam().text, fallback), GetParam().expected);
}

// The prefix is looked for before the hash marks are removed. "0x#FF80" shrinks to four digits and
// is too short. "0#xFF8000" has no prefix at first and becomes "0xFF8000", read as the pairs 0x,
// FF, 80 and 00: the first is unreadable and takes the fallback's red, the last becomes the alpha.
// An unreadable alpha pair gives 1 instead of the fallback's 0.8. Each case name becomes part of a
// test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourFromHex,
    ::testing::Values(
        HexCase{"Hash", "#FF8000", {1, 128 / 255.0f, 0, 1}},
        HexCase{"PrefixAndAlpha", "0xFF800080", {1, 128 / 255.0f, 0, 128 / 255.0f}},
        HexCase{"LowerCase", "ff8000", {1, 128 / 255.0f, 0, 1}},
        HexCase{"TooShortGivesTheFallbackUnchanged", "FF80", {0.2f, 0.4f, 0.6f, 0.8f}},
        HexCase{"ShortOnceThePrefixIsGone", "0x#FF80", {0.2f, 0.4f, 0.6f, 0.8f}},
        HexCase{"AnUnreadablePairTakesTheFallbacksChannel", "GG8000", {51 / 255.0f, 128 / 255.0f, 0, 1}},
        HexCase{"AnUnreadableAlphaIsOpaque", "FF8000ZZ", {1, 128 / 255.0f, 0, 1}},
        HexCase{"SevenCharactersHaveNoAlpha", "FF80001", {1, 128 / 255.0f, 0, 1}},
        HexCase{"MarksAnywhereAreRemoved", "#FF#80#00", {1, 128 / 255.0f, 0, 1}},
        HexCase{"APrefixMadeByRemovingAHashStays", "0#xFF8000", {51 / 255.0f, 1, 128 / 255.0f, 0}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ColourHelpers, WithoutAFallbackWhiteIsUsed) {
    // Three digits are too few, so this white is the default fallback and not a reading of the
    // short form.
    EXPECT_EQ(ColorExtensions::ToColorFromHex("#FFF"), Color::white());
}

struct ByteCase {
    const char* name;
    const char* text;
    int expected;  // 7 is the default value
};

class HexBytes : public ::testing::TestWithParam<ByteCase> {};

TEST_P(HexBytes, ReadOneByteInTheInvariantHexStyle) {
    EXPECT_EQ(ColorExtensions::TryParseByte(GetParam().text, 7), GetParam().expected);
}

// None of the readable texts has the value 7, so success and fallback stay distinct. Leading zeros
// do not count towards a limit, but "100" is 256 and no longer fits a byte.
INSTANTIATE_TEST_SUITE_P(Cases, HexBytes,
                         ::testing::Values(ByteCase{"Digits", "7f", 127}, ByteCase{"UpperCase", "FF", 255},
                                           ByteCase{"SurroundingWhiteSpace", " \t0a\r\n", 10},
                                           ByteCase{"LeadingZeros", "000ff", 255},
                                           ByteCase{"Overflow", "100", 7}, ByteCase{"Sign", "+7f", 7},
                                           ByteCase{"Prefix", "0x7f", 7}, ByteCase{"InnerSpace", "7 f", 7},
                                           ByteCase{"Empty", "", 7}, ByteCase{"OnlySpace", "  ", 7},
                                           ByteCase{"NotHex", "g1", 7}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(GrayColor, IsAColourWithOneValueForRedGreenAndBlue) {
    const ui::GrayColor gray(0.5f, 0.25f);
    EXPECT_EQ(gray.ToColor(), (Color{0.5f, 0.5f, 0.5f, 0.25f}));
    const Color converted = gray;
    EXPECT_EQ(converted, gray.ToColor());
    EXPECT_EQ(static_cast<engine::Vector4>(gray), (engine::Vector4{0.5f, 0.5f, 0.5f, 0.25f}));
    EXPECT_EQ(ui::GrayColor(0.3f).a, 1);
    EXPECT_EQ(gray.ToString(), "Gray(0.500, 0.250)");
    EXPECT_EQ(gray.ToHtmlStringRGB(), "808080");
    // The alpha 0.25 * 255 = 63.75 rounds to 64, which is 40 in hex.
    EXPECT_EQ(gray.ToHtmlStringRGBA(), "80808040");
    EXPECT_EQ(gray.WithValue(1), ui::GrayColor(1, 0.25f));
    EXPECT_EQ(gray.WithAlpha(1), ui::GrayColor(0.5f, 1));
    EXPECT_TRUE(gray.Equals(ui::GrayColor(0.5f, 0.25f)));
    EXPECT_TRUE(gray != ui::GrayColor(0.5f, 0.26f));
    EXPECT_EQ(gray.GetHashCode(), (engine::Vector4{0.5f, 0.5f, 0.5f, 0.25f}).GetHashCode());
}

TEST(TransparentColor, IsClearBlack) {
    const ui::TransparentColor clear;
    EXPECT_EQ(clear.ToString(), "Transparent");
    // The conversion to Color is implicit, while the one to Vector4 below needs the cast.
    const Color converted = clear;
    EXPECT_EQ(converted, (Color{0, 0, 0, 0}));
    EXPECT_EQ(static_cast<engine::Vector4>(clear), engine::Vector4::zero());
    EXPECT_EQ(clear.ToHtmlStringRGB(), "000000");
    EXPECT_EQ(clear.ToHtmlStringRGBA(), "00000000");
    EXPECT_EQ(clear.GetHashCode(), engine::Vector4::zero().GetHashCode());
}

// Azimuths are brought into the range from -pi up to, but not including, pi: pi itself becomes
// -pi, and 3 * pi / 2 becomes -pi / 2. Single precision leaves a trace, so an angle of 0 is stored
// as -2^-22. Code that compares azimuths with 0 must allow for that.
TEST(PolarVector2, StoresTheAzimuthsOfSinglePrecisionNormalisation) {
    EXPECT_EQ(ui::PolarVector2::Up.azimuth, 1.5707967f);
    EXPECT_EQ(ui::PolarVector2::Right.azimuth, -std::ldexp(1.0f, -22));
    EXPECT_EQ(ui::PolarVector2::Zero.azimuth, -std::ldexp(1.0f, -22));
    EXPECT_EQ(ui::PolarVector2::Zero.radius, 0);
    EXPECT_EQ(ui::PolarVector2::Left.azimuth, -3.1415927f);
    EXPECT_NEAR(ui::PolarVector2::Down.azimuth, -1.5707964f, 1e-6f);
    EXPECT_NEAR(ui::PolarVector2(2, 3 * 3.1415927f / 2).azimuth, -1.5707964f, 1e-6f);
    EXPECT_EQ(ui::PolarVector2(2, 3.1415927f).azimuth, -3.1415927f);
    EXPECT_EQ(ui::PolarVector2(-2, 0).radius, -2);  // kept as given
}

TEST(PolarVector2, ConvertsToAndFromCartesian) {
    const ui::PolarVector2 polar = Vector2{0, -3};
    EXPECT_FLOAT_EQ(polar.radius, 3);
    EXPECT_NEAR(polar.azimuth, -1.5707964f, 1e-6f);
    // 2 * cos(60 degrees) = 1 and 2 * sin(60 degrees) = sqrt(3).
    const Vector2 back = ui::PolarVector2(2, 3.1415927f / 3);
    EXPECT_NEAR(back.x, 1, 1e-6f);
    EXPECT_NEAR(back.y, std::sqrt(3.0f), 1e-6f);
}

TEST(SphericalVector3, ConvertsBothWays) {
    // The inclination lifts the point out of the xz plane: y = 2 * sin(30 degrees) = 1. The
    // remaining 2 * cos(30 degrees) = sqrt(3) lies along z, as the azimuth turns from x towards z.
    const Vector3 point = ui::SphericalVector3(2, 3.1415927f / 2, 3.1415927f / 6).ToCartesian();
    EXPECT_NEAR(point.x, 0, 1e-6f);
    EXPECT_NEAR(point.y, 1, 1e-6f);
    EXPECT_NEAR(point.z, std::sqrt(3.0f), 1e-6f);

    // The arc tangent of 1 / -1 is -pi / 4 and cannot tell this point from (1, 0, -1); the added
    // half turn makes it 3 * pi / 4.
    const ui::SphericalVector3 behind = ui::SphericalVector3::CartesianToSpherical({-1, 0, 1});
    EXPECT_NEAR(behind.radius, std::sqrt(2.0f), 1e-6f);
    EXPECT_NEAR(behind.azimuthAngle, 3 * 3.1415927f / 4, 1e-6f);  // x < 0: a half turn added
    EXPECT_NEAR(behind.inclinationAngle, 0, 1e-6f);
    const Vector3 back = behind.ToCartesian();
    EXPECT_NEAR(back.x, -1, 1e-6f);
    EXPECT_NEAR(back.z, 1, 1e-6f);
}

TEST(SphericalVector3, OnTheVerticalAxisAndAtTheOrigin) {
    // Starts from values the conversion cannot give for the radius, so an output left unwritten
    // would show.
    float radius = -1, azimuth = -1, inclination = -1;
    ui::SphericalVector3::CartesianToSpherical({0, 0, 2}, radius, azimuth, inclination);
    EXPECT_FLOAT_EQ(radius, 2);
    EXPECT_NEAR(azimuth, 3.1415927f / 2, 1e-6f);  // x = 0 read as the smallest positive float
    const ui::SphericalVector3 origin = ui::SphericalVector3::CartesianToSpherical({0, 0, 0});
    EXPECT_EQ(origin.radius, 0);
    // The origin has no direction, and its inclination is NaN. Callers have to look at the radius
    // before they use the angle.
    EXPECT_TRUE(std::isnan(origin.inclinationAngle));
}

}  // namespace
