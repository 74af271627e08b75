/*
 * Feeds labels to ParseRichText with a base size of 40 and checks the runs that come back. The
 * table covers how a label is split and sized; the tests after it cover colour and markup that is
 * switched off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/RichText.h"

namespace window {
namespace {

struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<std::string> runs;  // each run's text
    std::vector<float> sizes;       // each run's size, the label's being 40
};

class RichTextCases : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(RichTextCases, SplitsTheLabelIntoRunsOfOneStyle) {
    const MarkupCase& c = GetParam();
    const std::vector<TextRun> runs = ParseRichText(c.text, 40, true);
    // Stops on a wrong count, since the loop indexes both lists by the run's number. Each case
    // must list as many sizes as runs.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, c.runs[i]) << "run " << i;
        EXPECT_FLOAT_EQ(runs[i].size, c.sizes[i]) << "run " << i;
    }
}

// A percentage is taken of the enclosing size: in NestedSizes 50 % of 40 is 20, and 50 % of that
// is 10. The unclosed and the unknown tag stay in the text at the label's size.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextCases,
    ::testing::Values(MarkupCase{"Plain", "x3", {"x3"}, {40}},
                      MarkupCase{"PercentSize", "<size=75%>x</size>3", {"x", "3"}, {30, 40}},
                      MarkupCase{"AbsoluteSize", "<size=20>Lv</size> 5", {"Lv", " 5"}, {20, 40}},
                      MarkupCase{"NestedSizes", "<size=50%>a<size=50%>b</size></size>", {"a", "b"}, {20, 10}},
                      MarkupCase{"UnclosedTagIsText", "<size=50%>a", {"<size=50%>a"}, {40}},
                      MarkupCase{"UnknownTagIsText", "<wave>a</wave>", {"<wave>a</wave>"}, {40}},
                      MarkupCase{"LineBreak", "a\nb", {"a", "\n", "b"}, {40, 40, 40}},
                      MarkupCase{"BoldIsItsOwnRun", "<b>Win</b>!", {"Win", "!"}, {40, 40}}),
    [](const ::testing::TestParamInfo<MarkupCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(RichText, AColourTagColoursItsRunOnly) {
    const std::vector<TextRun> runs = ParseRichText("<color=#FF000080>hot</color> cold", 40, true);
    ASSERT_EQ(runs.size(), 2u);
    ASSERT_TRUE(runs[0].color.has_value());
    EXPECT_FLOAT_EQ(runs[0].color->r, 1.0f);
    EXPECT_FLOAT_EQ(runs[0].color->g, 0.0f);
    // The last two digits are the alpha: 80 in hexadecimal is 128.
    EXPECT_NEAR(runs[0].color->a, 128.0f / 255.0f, 1e-6);
    // The closing tag ends the colour, and the run after it carries none of its own.
    EXPECT_FALSE(runs[1].color.has_value());
}

TEST(RichText, WithoutRichTextTheMarkupIsShownAsWritten) {
    const std::vector<TextRun> runs = ParseRichText("<b>x</b>", 40, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
    EXPECT_FALSE(runs[0].bold);
}

}  // namespace
}  // namespace window
