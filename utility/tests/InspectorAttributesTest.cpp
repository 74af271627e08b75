/*
 * Checks the default settings of the inspector attributes and the lookup of attributes attached to
 * class members. A class offers its attributes through a static InspectorAttributes() function
 * that returns a tuple of annotations, and GetFieldAttribute searches it either by member pointer
 * or by member name. The result is a pointer to the stored attribute, or null when there is none.
 */
#include <gtest/gtest.h>

#include <boost/describe/class.hpp>
#include <string>
#include <tuple>

#include "utility/InspectorAttributes.h"
#include "utility/MemberAttributes.h"

namespace attributetest {

// Carries both parts the lookup by name needs: the annotations and a Boost.Describe listing of its
// members, the private one included.
class Chapter {
public:
    int identifier = 0;
    float speed = 1;

    static const auto& InspectorAttributes() {
        // A function-local static is built once and keeps its address, so attribute pointers stay
        // valid after the call and can be compared.
        static const auto attributes =
            std::tuple(utility::Annotate(&Chapter::identifier, utility::LimitedAttribute(0, 999)),
                       utility::Annotate(&Chapter::portrait, utility::WarningIfNullAttribute("No portrait")));
        return attributes;
    }

private:
    const void* portrait = nullptr;
    BOOST_DESCRIBE_CLASS(Chapter, (), (identifier, speed), (), (portrait))
};

// Has neither annotations nor a member description; a lookup on it must still compile and give
// null.
class Plain {
public:
    int value = 0;
};

}  // namespace attributetest

namespace utility {
namespace {

using attributetest::Chapter;

TEST(InspectorAttributes, DefaultsAreThePermissiveOnes) {
    EXPECT_TRUE(PositiveAttribute().AllowZero());
    EXPECT_FALSE(PositiveAttribute(false).AllowZero());
    EXPECT_FALSE(ReadOnlyAttribute().OnlyInPlayMode());
    EXPECT_FALSE(ButtonAttribute().Name().has_value());
    EXPECT_EQ(ButtonAttribute().Mode(), ButtonMode::AlwaysEnabled);
    EXPECT_FALSE(ButtonAttribute(ButtonMode::DisabledInPlayMode).Name().has_value());
    EXPECT_EQ(ButtonAttribute("Reset", ButtonMode::EnabledInPlayMode).Name(), "Reset");
    EXPECT_EQ(static_cast<int>(ButtonMode::DisabledInPlayMode), 2);
}

TEST(MemberAttributes, AFieldsAttributeIsFoundByPointerAndByName) {
    const LimitedAttribute* limits = GetFieldAttribute<LimitedAttribute>(&Chapter::identifier);
    ASSERT_NE(limits, nullptr);
    EXPECT_EQ(limits->Min(), 0);
    EXPECT_EQ(limits->Max(), 999);
    // Both ways of asking must reach the same stored object, not an equal copy.
    EXPECT_EQ((GetFieldAttribute<LimitedAttribute, Chapter>("identifier")), limits);

    // The member is private, so the test cannot name it in a member pointer and asks by its name.
    const auto* warning = GetFieldAttribute<WarningIfNullAttribute, Chapter>("portrait");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->WarningMessage(), "No portrait");
}

TEST(MemberAttributes, FieldsWithoutThatAttributeHaveNone) {
    EXPECT_EQ(GetFieldAttribute<LimitedAttribute>(&Chapter::speed), nullptr);
    EXPECT_EQ(GetFieldAttribute<WarningIfNullAttribute>(&Chapter::identifier), nullptr);
    EXPECT_EQ((GetFieldAttribute<LimitedAttribute, Chapter>("missing")), nullptr);
    EXPECT_EQ(GetFieldAttribute<LimitedAttribute>(&attributetest::Plain::value), nullptr);
}

}  // namespace
}  // namespace utility
