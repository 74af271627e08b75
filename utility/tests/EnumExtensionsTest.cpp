#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>
#include <tuple>

#include "utility/EnumExtensions.h"
#include "utility/Exceptions.h"
#include "utility/InspectorAttributes.h"
#include "utility/MemberAttributes.h"

namespace enumtest {

enum class Element : std::uint32_t { None = 0, Fire = 1, Water = 2, Earth = 4 };
BOOST_DESCRIBE_ENUM(Element, None, Fire, Water, Earth)

enum class Rank { Low = 1, High = 2 };
BOOST_DESCRIBE_ENUM(Rank, Low, High)

enum class Signed : int { Minus = -1, One = 1 };
BOOST_DESCRIBE_ENUM(Signed, Minus, One)

}  // namespace enumtest

template <>
inline constexpr bool utility::IsFlagsEnum<enumtest::Element> = true;

template <>
struct utility::EnumAttributes<enumtest::Element> {
    static const auto& List() {
        static const auto list = std::tuple(
            Annotate(enumtest::Element::Fire, DescriptionAttribute("Burns")),
            Annotate(enumtest::Element::Water, LinkedIntegerAttribute(2)),
            Annotate(enumtest::Element::Water, LinkedIntegerAttribute(3)));  // the first one counts
        return list;
    }
};

namespace utility {
namespace {

using enumtest::Element;
using enumtest::Rank;

Element Bits(std::uint32_t value) {
    return static_cast<Element>(value);
}

struct TextCase {
    const char* name;
    std::string text;
    std::string expected;
};

class EnumTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(EnumTexts, FollowThePlatformsEnumerationText) {
    EXPECT_EQ(GetParam().text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnumTexts,
    ::testing::Values(
        TextCase{"Member", EnumExtensions::ToString(Element::Water), "Water"},
        TextCase{"ZeroMember", EnumExtensions::ToString(Element::None), "None"},
        TextCase{"FlagsFromTheLowest", EnumExtensions::ToString(Bits(5)), "Fire, Earth"},
        TextCase{"UnnamedBitsInDecimal", EnumExtensions::ToString(Bits(9)), "9"},
        TextCase{"CombinationOfAPlainEnumeration", EnumExtensions::ToString(static_cast<Rank>(3)), "3"},
        TextCase{"DescriptionWhereThereIsOne", EnumExtensions::GetDescription(Element::Fire), "Burns"},
        TextCase{"NameWithoutDescription", EnumExtensions::GetDescription(Element::Earth), "Earth"},
        TextCase{"TextOfACombination", EnumExtensions::GetDescription(Bits(3)), "Fire, Water"},
        TextCase{"NegativeMember", EnumExtensions::ToString(enumtest::Signed::Minus), "Minus"},
        TextCase{"UnnamedNegative", EnumExtensions::ToString(static_cast<enumtest::Signed>(-5)), "-5"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(EnumExtensions, AttributesBelongToSingleMembers) {
    const LinkedIntegerAttribute* water =
        EnumExtensions::GetAttribute<LinkedIntegerAttribute>(Element::Water);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->Value(), 2);
    EXPECT_EQ(EnumExtensions::GetAttribute<LinkedIntegerAttribute>(Element::Fire), nullptr);
    EXPECT_EQ(EnumExtensions::GetAttribute<DescriptionAttribute>(Bits(3)), nullptr);
    EXPECT_EQ(EnumExtensions::GetAttribute<DescriptionAttribute>(Rank::Low), nullptr);
}

TEST(EnumExtensions, FlagArithmeticAddsAndRemovesBits) {
    EXPECT_EQ(EnumExtensions::SetFlag(Element::Fire, Element::Earth), Bits(5));
    EXPECT_EQ(EnumExtensions::ClearFlag(Bits(5), Element::Earth), Element::Fire);
    EXPECT_EQ(EnumExtensions::ClearFlag(Element::Fire, Element::Earth), Element::Fire);
    EXPECT_EQ(EnumExtensions::SetFlags(Element::None, {Element::Fire, Element::Water, Element::Earth}),
              Bits(7));
    EXPECT_EQ(EnumExtensions::ClearFlags(Bits(7), {Element::Fire, Element::Earth}), Element::Water);
}

TEST(EnumExtensions, ANegativeValueHasNoUnsignedView) {
    EXPECT_THROW(EnumExtensions::SetFlag(enumtest::Signed::Minus, enumtest::Signed::One), OverflowException);
    EXPECT_THROW(EnumExtensions::ClearFlag(enumtest::Signed::One, enumtest::Signed::Minus),
                 OverflowException);
}

}  // namespace
}  // namespace utility
