/*
 * Runs the gym screen on a menu hub whose clock and time answers the tests control. A test
 * prepares the record, builds the screen with Make and shows it, then delivers the pending time
 * answer, from which the countdown starts. Run then steps frames to let the countdown move. The
 * hub's clock and the engine's frames advance separately, and the expected times depend on that. A
 * parameterised suite covers the menu buttons and the event each one raises.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/model/PersistentData.h"
#include "interface/screens/GymScreen.h"
#include "interface/tests/MenuTestHub.h"
#include "interface/widgets/CharacterButton.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "utility/EventRecorder.h"

using engine::GameObject;
using interface::GymScreen;
using menutest::Frame;

namespace {

class Gym : public ::testing::Test {
protected:
    GymScreen& Make() {
        GameObject& root = engine().CreateGameObject("GymScreen");
        // Inactive until its fields are filled, so the screen starts up with its display, time
        // label and skip button already in place.
        root.SetActive(false);
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<engine::Animator>();
        auto& screen = root.AddComponent<GymScreen>();
        GameObject& tile = root.AddChild("TrainingHero");
        auto& button = tile.AddComponent<interface::CharacterButton>();
        button.characterImage = &tile.AddChild("Portrait").AddComponent<engine::Image>();
        button.SetResponsive(false);
        screen.trainingCharacterDisplay = &button;
        screen.trainingCharacterTime = &root.AddChild("TrainingTime").AddComponent<engine::Text>();
        screen.fastForwardButton = &root.AddChild("SkipButton");
        root.SetActive(true);
        return screen;
    }
    engine::Engine& engine() { return menu.Engine(); }
    void Run(double seconds) {
        // Sixteen steps stand for one second, so Run(65) makes 1040 steps. The cast cuts off any
        // part of a step.
        for (int frames = static_cast<int>(seconds * 16); frames > 0; --frames) engine().Step(Frame);
    }
    static std::string Label(const GymScreen& screen) { return screen.trainingCharacterTime->text(); }
    static bool TrainingShown(const GymScreen& screen) {
        return screen.trainingCharacterDisplay->gameObject().activeSelf() &&
               screen.trainingCharacterTime->gameObject().activeSelf() &&
               screen.fastForwardButton->activeSelf();
    }
    // Not simply the opposite of TrainingShown: here all three elements must be off, and there all
    // three must be on. A mixed state fails both checks.
    static bool TrainingHidden(const GymScreen& screen) {
        return !screen.trainingCharacterDisplay->gameObject().activeSelf() &&
               !screen.trainingCharacterTime->gameObject().activeSelf() &&
               !screen.fastForwardButton->activeSelf();
    }

    menutest::MenuHub menu{{1, 2}, {1}};
};

TEST_F(Gym, CountsTheTrainingDownFromTheNetworkTime) {
    menu.Record().UnlockCharacter(2, 3);
    menu.Record().StartTraining(2, menutest::MenuHub::Today);
    GymScreen& screen = Make();
    screen.Show();
    EXPECT_TRUE(TrainingShown(screen));
    EXPECT_EQ(screen.trainingCharacterDisplay->CharacterSprite()->name, "Portraits/Hero2");
    EXPECT_FALSE(screen.screenShowTimestampValid);

    menu.DeliverTimeAnswers();
    ASSERT_TRUE(screen.screenShowTimestampValid);
    ASSERT_LT(screen.screenShowSeconds, 1.0f);
    // Of the two hours, 65 seconds and the part of a second already counted have passed. That
    // leaves a little under 01:58:55, which is cut down to 01:58:54.
    Run(65);
    EXPECT_EQ(Label(screen), "01:58:54");

    Run(2 * 3600);
    EXPECT_EQ(Label(screen), "00:00:00") << "a training past its end reads zero until the menu completes it";
}

TEST_F(Gym, EachShowingCountsFromItsOwnAnswer) {
    menu.Record().UnlockCharacter(1, 1);
    menu.Record().StartTraining(1, menutest::MenuHub::Today);
    GymScreen& screen = Make();
    screen.Show();
    menu.DeliverTimeAnswers();
    Run(10);
    const std::string first = Label(screen);
    EXPECT_EQ(first, "01:59:49");

    screen.Hide();
    EXPECT_FALSE(screen.screenShowTimestampValid);
    // Only this moves the clock; the ten seconds run before it did not. The second countdown is
    // therefore 2:00:00 less 600 seconds, then less ten and a fraction, which gives 01:49:49 and
    // not 01:49:39.
    menu.clock->Advance(utility::TimeSpan::FromSeconds(600));
    screen.Show();
    EXPECT_FALSE(screen.screenShowTimestampValid);
    EXPECT_EQ(Label(screen), first) << "the label keeps its text until the answer";
    menu.DeliverTimeAnswers();
    ASSERT_LT(screen.screenShowSeconds, 1.0f);
    Run(10);
    EXPECT_EQ(Label(screen), "01:49:49");
}

TEST_F(Gym, WithoutATrainingTheHeroTimeAndSkipAreHidden) {
    GymScreen& screen = Make();
    screen.Show();
    EXPECT_TRUE(TrainingHidden(screen));
}

TEST_F(Gym, AHeroInTrainingMissingFromTheCatalogueShowsNoTraining) {
    // Written straight into the record to name a hero the catalogue lacks. The screen then looks
    // as it does without a training, but an error is logged as well.
    menu.Record().trainingCharacterIdentifier = 99;
    GymScreen& screen = Make();
    screen.Show();
    EXPECT_TRUE(TrainingHidden(screen));
    EXPECT_TRUE(menu.hub.log.Contains(engine::LogType::Error, "(99) is not in the catalogue"));
}

TEST_F(Gym, AnAnswerAfterTheScreenIsGoneIsDropped) {
    GymScreen& screen = Make();
    screen.Show();
    engine().Destroy(&screen.gameObject());
    // Destroy is followed by a step so that the object is gone before the answer arrives. From
    // here on the screen reference must not be used.
    engine().Step(Frame);
    menu.DeliverTimeAnswers();
    EXPECT_EQ(menu.time->PendingAnswerCount(), 0);
    EXPECT_EQ(menu.hub.log.Count(engine::LogType::Error), 0);
}

// One button index with the number of times each of the four events is expected.
struct ItemCase {
    const char* name;
    int index;
    int practice, train, skip, back;
};

class GymItems : public Gym, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(GymItems, EachButtonIndexRaisesItsEvent) {
    GymScreen& screen = Make();
    // All four events are recorded in each case, so an event raised in addition to the right one
    // is caught as well.
    utility::EventRecorder<> practice(screen.OnPracticeButtonPressed);
    utility::EventRecorder<> train(screen.OnTrainButtonPressed);
    utility::EventRecorder<> skip(screen.OnTrainSkipButtonPressed);
    utility::EventRecorder<> back(screen.OnBackButtonPressed);
    screen.GymMenuItemClick(GetParam().index);
    EXPECT_EQ(practice.Count(), static_cast<size_t>(GetParam().practice));
    EXPECT_EQ(train.Count(), static_cast<size_t>(GetParam().train));
    EXPECT_EQ(skip.Count(), static_cast<size_t>(GetParam().skip));
    EXPECT_EQ(back.Count(), static_cast<size_t>(GetParam().back));
}

// Indices 0, 1 and 2 have events of their own, while both 3 and -1 raise the back event. The names
// become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Indices, GymItems,
                         ::testing::Values(ItemCase{"Practice", 0, 1, 0, 0, 0},
                                           ItemCase{"Train", 1, 0, 1, 0, 0}, ItemCase{"Skip", 2, 0, 0, 1, 0},
                                           ItemCase{"Back", 3, 0, 0, 0, 1},
                                           ItemCase{"AnyOtherIsBack", -1, 0, 0, 0, 1}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
