/*
 * Opens the rating dialog in a test scene, presses its buttons by path and checks what is left
 * behind: the remembered answer in the settings, the addresses handed to the application for
 * opening, the log and the star sprites. The parameterised cases pair a star count with the button
 * that ends the dialog. The remaining tests cover the star row and the setting that replaces the
 * default store page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/dialogs/RateMePopup.h"
#include "interface/tests/DialogTestKit.h"
#include "platform/engine/Settings.h"

namespace {

using interface::RateMePopup;

class RateMe : public dialogtest::DialogScene {
protected:
    const std::vector<std::string>& OpenedUrls() { return engine.application().openedUrls; }
    // Star is counted from 1 to 5. The looked-up sprite is dereferenced unchecked, so the dialog
    // must be open before this is called.
    std::string StarSprite(int star) {
        return *driver.SpriteOf("@RateMePopup/Stars/Star" + std::to_string(star));
    }
};

struct RatingCase {
    const char* name;
    int stars;
    const char* answer;  // the button that ends the dialog
    // Whether the shown key exists in the settings afterwards; closing with LaterButton leaves it
    // unset, even with five stars chosen.
    bool remembered;
    bool storeOpened;
};

class Rating : public RateMe, public ::testing::WithParamInterface<RatingCase> {};

// Four stars or more with RateButton open the store, while three or fewer are only remembered.
// Every case ends with the dialog closed.
TEST_P(Rating, AGoodRatingOpensTheStorePageAndAnyAnswerIsRemembered) {
    const RatingCase& c = GetParam();
    Open<RateMePopup>();
    ASSERT_TRUE(Press("@RateMePopup/Stars/Star" + std::to_string(c.stars)));
    ASSERT_TRUE(Press(std::string("@RateMePopup/") + c.answer));
    EXPECT_EQ(engine::Settings::HasKey(RateMePopup::RateMeShownKey), c.remembered);
    if (c.remembered) {
        EXPECT_EQ(engine::Settings::GetInt(RateMePopup::RateMeShownKey), 1);
    }
    if (c.storeOpened) {
        ASSERT_EQ(OpenedUrls().size(), 1u);
        EXPECT_EQ(OpenedUrls().front(), RateMePopup::StorePageDefault);
        EXPECT_TRUE(log.Contains("OpenURL: "));
    } else {
        EXPECT_TRUE(OpenedUrls().empty());
    }
    EXPECT_FALSE(IsOpen<RateMePopup>());
}

INSTANTIATE_TEST_SUITE_P(Cases, Rating,
                         ::testing::Values(RatingCase{"FiveStars", 5, "RateButton", true, true},
                                           RatingCase{"FourStars", 4, "RateButton", true, true},
                                           RatingCase{"ThreeStars", 3, "RateButton", true, false},
                                           RatingCase{"OneStar", 1, "RateButton", true, false},
                                           RatingCase{"FiveStarsClosedWithoutRating", 5, "LaterButton", false,
                                                      false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Five stars are preselected on opening. Pressing Star4 after Star2 must light stars 3 and 4
// again, so each press redraws the whole row.
TEST_F(RateMe, TheChosenCountLightsThatManyStarsFromTheLeft) {
    RateMePopup& dialog = Open<RateMePopup>();
    ASSERT_EQ(dialog.starImageList.size(), 5u);
    EXPECT_EQ(dialog.selectedStars, 5);
    ASSERT_TRUE(Press("@RateMePopup/Stars/Star2"));
    EXPECT_EQ(dialog.selectedStars, 2);
    for (int star = 1; star <= 5; ++star) EXPECT_EQ(StarSprite(star), star <= 2 ? "On" : "Off") << star;
    ASSERT_TRUE(Press("@RateMePopup/Stars/Star4"));
    for (int star = 1; star <= 5; ++star) EXPECT_EQ(StarSprite(star), star <= 4 ? "On" : "Off") << star;
}

// No star is pressed here: the preselected five already count as a good rating.
TEST_F(RateMe, TheStorePageIsASetting) {
    engine::Settings::SetString(RateMePopup::StorePageKey, "https://store.example/fendrel");
    Open<RateMePopup>();
    ASSERT_TRUE(Press("@RateMePopup/RateButton"));
    ASSERT_EQ(OpenedUrls().size(), 1u);
    EXPECT_EQ(OpenedUrls().front(), "https://store.example/fendrel");
}

// An empty setting does not fall back to the default page, and the answer is remembered although
// nothing could be opened.
TEST_F(RateMe, AnEmptyStorePageIsLoggedAndNothingOpens) {
    engine::Settings::SetString(RateMePopup::StorePageKey, "");
    Open<RateMePopup>();
    ASSERT_TRUE(Press("@RateMePopup/RateButton"));
    EXPECT_TRUE(OpenedUrls().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "store page's address is not set"));
    EXPECT_EQ(engine::Settings::GetInt(RateMePopup::RateMeShownKey), 1);
}

}  // namespace
