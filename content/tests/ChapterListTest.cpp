/*
 * Drives the shipped menu's chapter list through its interface and compares what it shows with the
 * player's record. The fixture starts the menu offline; a test then writes chapter progress or the
 * current chapter into the record, shows the list, and reads labels, sprites, dialogs and button
 * states back by object path. The order matters, because the buttons take their state from the
 * record when the screen is shown: a later change to the record needs another Show. Continued
 * chapters are gathered through one subscription that the fixture keeps. The last test covers the
 * victory screen and the achievement it unlocks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/menu/MenuContent.h"
#include "content/tests/MenuSceneSupport.h"
#include "content/ui/UiBuilders.h"
#include "core/GameManager.h"
#include "core/model/PersistentData.h"
#include "core/modes/StoryChapter.h"
#include "core/modes/StoryCombatNode.h"
#include "core/services/AudioManager.h"
#include "core/services/Localization.h"
#include "framework/services/AchievementIdentifiers.h"
#include "framework/services/AchievementsAdapter.h"
#include "framework/services/AchievementsManager.h"
#include "framework/services/VorquelUnit.h"
#include "interface/screens/StoryChapterSelectionScreen.h"
#include "interface/screens/StoryVictoryScreen.h"
#include "interface/widgets/ChapterButton.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/UiDriver.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "testsupport/fight/HudTestSupport.h"
#include "ui/ScreenManager.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr const char* List = "Canvas/StoryChapterSelectionScreen";

using hudtest::RecordingAchievements;

// Chapter 2, for example, gives "Canvas/StoryChapterSelectionScreen/Chapters/ChapterButton2".
// Child names such as "/Progress" or "/Glow" are appended to this path.
std::string ButtonPath(int chapter) {
    return std::string(List) + "/Chapters/ChapterButton" + std::to_string(chapter);
}

// The "MainMenu" scene of the shipped content over a new record, with an achievements adapter
// that records unlocks.
class ChapterList : public ::testing::Test {
protected:
    // The achievements objects are created before the game manager and the menu, so the recording
    // adapter is already the current one when the menu loads.
    ChapterList() {
        menuscene::PrepareOffline(engine);
        engine.Instantiate(
            [this](engine::GameObject& root) {
                root.AddComponent<VorquelEntity::VorquelUnit>();
                engine::GameObject& holder = root.AddChild("Achievements");
                manager = &holder.AddComponent<VorquelEntity::AchievementsManager>();
                achievements = &holder.AddComponent<RecordingAchievements>();
            },
            "VorquelUnit");
        manager->Initialize();
        manager->SetCurrentAdapter<RecordingAchievements>();
        core::GameManager::Instance();
        menuscene::LoadMainMenu(engine, Frame);
    }

    // Fetched from the game manager at each call, so the tests change the same record that the
    // screens read.
    core::PersistentData& Record() { return core::GameManager::Instance()->PersistentData(); }
    ui::ScreenManager& Screens() { return *ui::ScreenManager::Instance(); }
    interface::StoryChapterSelectionScreen& Screen() {
        return *Screens().GetScreenOfType<interface::StoryChapterSelectionScreen>();
    }
    // Dereferences the lookup unchecked, so the chapter must be one that has a button, 1 to 6.
    interface::ChapterButton& Button(int chapter) {
        return *driver.ComponentAt<interface::ChapterButton>(ButtonPath(chapter));
    }
    // Appends an entry without looking for an earlier one for the same chapter. Tests that go
    // through several cases therefore clear the list before calling this again.
    void Complete(int chapter, float ratio = 1.0f) {
        Record().chapterProgresses.emplace_back(chapter, true, ratio);
    }
    // The second of frames after the switch, 60 steps of 1/60, lets the change of screen finish
    // before a test presses or reads anything.
    void ShowList() {
        Screens().SwitchToScreen<interface::StoryChapterSelectionScreen>();
        engine.RunFor(1.0, Frame);
    }
    // Collects in ascending order, so the result can be compared directly with a sorted list of
    // chapters.
    std::vector<int> Interactable() {
        std::vector<int> open;
        for (int chapter = 1; chapter <= 6; ++chapter)
            if (Button(chapter).GetComponent<engine::Button>()->interactable()) open.push_back(chapter);
        return open;
    }
    // A missing label yields a marker text, so the comparison fails with a readable message
    // instead of reading an empty optional.
    std::string Text(const std::string& path) { return driver.TextOf(path).value_or("<no label>"); }
    // Looks for a voice that holds the screen's beep clip, by clip name. It does not ask whether
    // the voice is still sounding, so a beep that has already ended still counts as long as its
    // clip stays assigned.
    bool BeepPlayed() {
        for (int i = 0; i < core::AudioManager::EffectVoiceCount; ++i)
            if (const engine::AudioSource* voice = core::AudioManager::Instance()->EffectVoice(i))
                if (voice->clip().Name() == Screen().uiBeep.Name()) return true;
        return false;
    }
    // The chapters that Continue (or the question's yes) went on with, by identifier.
    std::vector<int> ConfirmedChapters() {
        // The first call makes the subscription, so a test must call this once before the press it
        // wants recorded. Later calls only return the list, which keeps growing until the test
        // clears it.
        if (!confirmations.Connected())
            confirmations = Screen().OnContinueConfirm.Subscribe(
                [this](core::StoryChapter& chapter) { confirmed.push_back(chapter.Identifier()); });
        return confirmed;
    }

    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    engine::UiDriver driver{engine};
    // Neither pointer owns its component: both are set while the "VorquelUnit" object is built and
    // belong to that object.
    VorquelEntity::AchievementsManager* manager = nullptr;
    RecordingAchievements* achievements = nullptr;
    std::vector<int> confirmed;
    // Declared last and so destroyed first, while the confirmed list and the engine with its
    // screen still exist.
    utility::Connection confirmations;
};

// An empty button slot or a button without a chapter counts as -1, so the failed comparison shows
// which position is wrong.
TEST_F(ChapterList, ListsTheShippedChaptersInOrderWithChapterOneFirst) {
    std::vector<int> identifiers;
    for (const auto& button : Screen().chapterButtons)
        identifiers.push_back(button.Get() && button->StoryChapter() ? button->StoryChapter()->Identifier()
                                                                     : -1);
    EXPECT_EQ(identifiers, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Text(ButtonPath(1) + "/Number"), "1");
    EXPECT_EQ(Text(ButtonPath(1) + "/Title"), "Chapter");
}

// A list whose buttons were placed in another order still puts chapter 1 first and selects it; its
// presses leave the menu's own list alone.
TEST_F(ChapterList, ButtonsPlacedOutOfOrderAreKeptInChapterOrder) {
    ShowList();
    std::vector<core::StoryChapter*> chapters;
    // Inserting at the front reverses the order: chapters 1 to 6 end up as 6 to 1, the worst case
    // for a list that has to sort them.
    for (const auto& button : Screen().chapterButtons)
        chapters.insert(chapters.begin(), button->StoryChapter());
    interface::StoryChapterSelectionScreen* other = nullptr;
    // The buttons are added inside the callback, while the object is still being built. The list
    // is then expected in chapter order as soon as Instantiate returns, before Show is called.
    engine.Instantiate(
        [&](engine::GameObject& root) {
            other = &content::AddScreen<interface::StoryChapterSelectionScreen>(root, "OtherList");
            for (core::StoryChapter* chapter : chapters) {
                engine::GameObject* made = engine.Instantiate(interface::ChapterButton::TemplateName, &root);
                auto* button = made->GetComponent<interface::ChapterButton>();
                button->storyChapter = chapter;
                other->chapterButtons.push_back(button);
            }
        },
        "OtherCanvas");
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->chapterButtons.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(other->chapterButtons[i]->StoryChapter()->Identifier(), static_cast<int>(i) + 1);
    // Showing the list selects its first button, which is chapter 1 only because the sorting came
    // before.
    other->Show();
    EXPECT_EQ(other->selectedChapterButton.Get(), other->chapterButtons.front().Get());
    other->chapterButtons[1]->OnChapterButtonClicked();
    EXPECT_EQ(other->selectedChapterButton.Get(), other->chapterButtons[1].Get());
    // Both lists refer to the same chapters, so a selection kept with the chapter, or a click
    // heard by both screens, would show up here.
    EXPECT_EQ(Screen().selectedChapterButton.Get(), &Button(1)) << "the menu's list keeps its selection";
    EXPECT_TRUE(Button(1).IsSelected());
}

// With no stored progress only chapter 1 is open, since it has no chapter before it. The other
// five are still listed, each with "0%".
TEST_F(ChapterList, AFreshRecordOpensOnlyChapterOneSelectedGlowingAndAtZeroPercent) {
    ShowList();
    EXPECT_EQ(Interactable(), std::vector<int>{1});
    for (int chapter = 1; chapter <= 6; ++chapter) {
        EXPECT_EQ(Text(ButtonPath(chapter) + "/Progress"), "0%") << chapter;
        EXPECT_EQ(Button(chapter).IsSelected(), chapter == 1) << chapter;
    }
    EXPECT_EQ(Screen().selectedChapterButton.Get(), &Button(1));
    EXPECT_TRUE(BeepPlayed());
    // The glow pulses between transparent and 0.75 on the selected chapter only.
    float brightest = 0;
    // Watches one second of the pulse, 60 frames, and keeps the peak, because a single frame could
    // fall anywhere between dark and bright.
    for (int frame = 0; frame < 60; ++frame) {
        engine.Step(Frame);
        brightest = std::max(brightest, driver.ColorOf(ButtonPath(1) + "/Glow")->a);
        EXPECT_EQ(driver.ColorOf(ButtonPath(2) + "/Glow")->a, 0.0f);
    }
    // The lower bound stays a little under 0.75 because the frames sample the pulse and may step
    // over its exact peak.
    EXPECT_GT(brightest, 0.7f);
    EXPECT_LE(brightest, 0.75f);
    // Chapter 1's preview: its stage and its foes.
    engine::GameObject* preview = driver.Find(std::string(List) + "/MapPreview/StoryChapter01Preview(Clone)");
    // The instantiated preview carries the "(Clone)" suffix, and the lookups below would
    // dereference null without it, hence the ASSERT.
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->Find("Stage"), nullptr);
    EXPECT_TRUE(driver.SpriteOf(driver.PathOf(*preview) + "/Stage").has_value());
    ASSERT_NE(preview->Find("Foes"), nullptr);
    EXPECT_FALSE(preview->Find("Foes")->children().empty());
}

// A foe the catalogue lacks (content edited by hand) is logged and left out of the preview; the
// rest of the preview and the list go on.
TEST_F(ChapterList, APreviewLeavesOutAFoeTheCatalogueLacks) {
    ShowList();
    std::vector<core::StoryCombatNode*> combats = Button(1).StoryChapter()->StoryCombatNodes();
    ASSERT_FALSE(combats.empty());
    // ShowList has already built a preview with the real foe, so this change only shows once the
    // click builds a new one. The step after the click lets the old preview go; both have the same
    // name, and the lookup could otherwise find the wrong one.
    combats.front()->enemyIdentifier = 99;
    Button(1).OnChapterButtonClicked();
    engine.Step(Frame);
    engine::GameObject* preview = driver.Find(std::string(List) + "/MapPreview/StoryChapter01Preview(Clone)");
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->Find("Foes"), nullptr);
    // Foes are named "Foe" plus their hero identifier, so hero 99 would appear as "Foe99".
    EXPECT_EQ(preview->Find("Foes/Foe99"), nullptr);
    EXPECT_FALSE(preview->Find("Foes")->children().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "sets hero 99 against the team"));
}

// A chapter is open when it is chapter 1 or when the one directly before it is completed; its own
// completion does not count. With only chapter 3 completed, chapter 4 opens, while 2 and even 3
// stay closed because 1 and 2 are not done.
TEST_F(ChapterList, AChapterOpensOnceTheChapterBeforeItIsCompleted) {
    struct Case {
        const char* name;
        std::vector<int> completed;
        std::vector<int> open;
    };
    const Case cases[] = {
        {"nothing completed", {}, {1}},
        {"chapter 1 completed", {1}, {1, 2}},
        {"only chapter 3 completed: chapter 4 opens without chapter 2", {3}, {1, 4}},
        {"chapters 1 and 2 completed", {1, 2}, {1, 2, 3}},
        {"all six completed", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one record and one screen, so each starts from an empty progress list
        // and shows the list again to refresh the buttons.
        Record().chapterProgresses.clear();
        for (const int chapter : c.completed) Complete(chapter);
        Screen().Show();
        EXPECT_EQ(Interactable(), c.open);
    }
}

// The label is the stored ratio times 100, rounded to the nearest whole: 0.667 gives 66.7 and so
// "67%", 0.999 gives 99.9 and so "100%". For the record's current chapter the in-progress text and
// sprite take the place of the percentage.
TEST_F(ChapterList, EachButtonShowsItsStoredCompletionOrThatItIsInProgress) {
    struct Case {
        const char* name;
        float ratio;        // stored for chapter 2
        int inProgress;     // the record's current chapter
        std::string label;  // chapter 2's
        const char* sprite;
    };
    const Case cases[] = {
        {"half done", 0.5f, -1, "50%", "UI/Story/ChapterButton"},
        {"two thirds rounds to the nearest whole", 0.667f, -1, "67%", "UI/Story/ChapterButton"},
        {"nearly all rounds up", 0.999f, -1, "100%", "UI/Story/ChapterButton"},
        {"in progress hides the percentage", 0.5f, 2, "In progress", "UI/Story/ChapterButtonInProgress"},
        {"another chapter in progress", 0.5f, 3, "50%", "UI/Story/ChapterButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().chapterProgresses.clear();
        // Complete flags the chapter as completed whatever the ratio, so a stored 0.5 still reads
        // "50%": the label follows the ratio and not the flag.
        Complete(2, c.ratio);
        Record().currentChapterIdentifier = c.inProgress;
        ShowList();
        // From the second case on the list is already the current screen, so Show is called
        // directly to make the buttons read the changed record.
        Screen().Show();
        EXPECT_EQ(Text(ButtonPath(2) + "/Progress"), c.label);
        EXPECT_EQ(driver.SpriteOf(ButtonPath(2)).value_or("<none>"), c.sprite);
        EXPECT_EQ(Button(2).IsChapterInProgress(), c.inProgress == 2);
    }
}

// No Show follows the change of language, so the button has to renew its text by itself. Chapter
// 2's percentage stays as it was.
TEST_F(ChapterList, TheInProgressLabelFollowsASwitchOfLanguage) {
    Record().currentChapterIdentifier = 1;
    ShowList();
    EXPECT_EQ(Text(ButtonPath(1) + "/Progress"), "In progress");
    core::Localization::SetCurrentLanguage("es");
    EXPECT_EQ(Text(ButtonPath(1) + "/Progress"), "En curso");
    EXPECT_EQ(Text(ButtonPath(2) + "/Progress"), "0%");
}

// The question comes only when a chapter is in progress and it is not the selected one; -1 stands
// for none. With chapter 2 in progress, continuing with 2 goes on at once, while 4 asks first.
TEST_F(ChapterList, ContinueGoesOnAtOnceOrAsksBeforeDroppingAnotherChaptersProgress) {
    struct Case {
        const char* name;
        int inProgress;
        int selected;
        bool asks;
    };
    const Case cases[] = {
        {"no chapter in progress", -1, 4, false},
        {"the chapter in progress", 2, 2, false},
        {"another chapter than the one in progress", 2, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().chapterProgresses.clear();
        for (const int chapter : {1, 3}) Complete(chapter);  // chapters 1, 2 and 4 open
        Record().currentChapterIdentifier = c.inProgress;
        // The menu resumes a chapter in progress with its saved team: one that can fight.
        Record().currentChapterTeam.memberIdentifiers.clear();
        for (const auto& hero : Record().unlockedCharacters)
            Record().currentChapterTeam.memberIdentifiers.push_back(hero.identifier);
        // One ratio for each member just added, all at full health; the two lists are matched by
        // position and must be equally long.
        Record().currentChapterTeam.memberHealthRatios.assign(Record().unlockedCharacters.size(), 1.0f);
        ShowList();
        // Drops the previous case's confirmation. The call after it is made only for its
        // subscription, which has to exist before Continue is pressed.
        confirmed.clear();
        ConfirmedChapters();
        ASSERT_TRUE(driver.Press(ButtonPath(c.selected)));
        ASSERT_TRUE(driver.Press(std::string(List) + "/ContinueButton"));
        if (!c.asks) {
            EXPECT_TRUE(driver.Dialogs().empty());
            EXPECT_EQ(ConfirmedChapters(), std::vector<int>{c.selected});
            engine.RunFor(1.0, Frame);  // the menu goes on to the chapter's team or map
            continue;
        }
        // Exactly one question may be open, and until it is answered the chapter must not have
        // been handed on.
        ASSERT_EQ(driver.Dialogs().size(), 1u);
        EXPECT_TRUE(ConfirmedChapters().empty()) << "nothing before the answer";
        ASSERT_TRUE(driver.Press("@YesNoPopup/Panel/YesButton"));
        EXPECT_EQ(ConfirmedChapters(), std::vector<int>{c.selected});
        engine.RunFor(1.0, Frame);
    }
}

TEST_F(ChapterList, BackOnTheQuestionLeavesEverythingAsItWas) {
    // Completing chapter 3 opens chapter 4 so that it can be pressed, and chapter 2 in progress
    // makes Continue ask.
    Complete(3);
    Record().currentChapterIdentifier = 2;
    ShowList();
    ConfirmedChapters();
    ASSERT_TRUE(driver.Press(ButtonPath(4)));
    ASSERT_TRUE(driver.Press(std::string(List) + "/ContinueButton"));
    ASSERT_TRUE(driver.Press("@YesNoPopup/Panel/NoButton"));
    engine.RunFor(1.0, Frame);
    EXPECT_TRUE(driver.Dialogs().empty());
    EXPECT_TRUE(ConfirmedChapters().empty());
    EXPECT_EQ(Record().currentChapterIdentifier, 2);
    // Refusing keeps the selection too: chapter 4 stays selected, and only going on with it was
    // called off.
    EXPECT_EQ(Screen().selectedChapterButton.Get(), &Button(4));
}

// The question is in the player's language; in Spanish it keeps the texts the game always had.
TEST_F(ChapterList, TheChapterSwitchQuestionSpeaksThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* caption;
        const char* back;
        const char* go;
    };
    const Case cases[] = {
        {"en", "Careful!", "You will lose all the progress of another chapter if you go on.", "Back",
         "Continue"},
        {"es", "¡Cuidado!", "Perderás todo el progreso de otro de los capítulos si continúas.", "Atrás",
         "Continuar"},
    };
    Complete(3);
    Record().currentChapterIdentifier = 2;
    ShowList();
    // The list is shown only once: each case changes the language and opens the question anew, so
    // its texts must be looked up at that moment. Pressing No and running a second of frames
    // clears the dialog before the next case counts the open ones.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        core::Localization::SetCurrentLanguage(c.language);
        ASSERT_TRUE(driver.Press(ButtonPath(4)));
        ASSERT_TRUE(driver.Press(std::string(List) + "/ContinueButton"));
        ASSERT_EQ(driver.Dialogs().size(), 1u);
        EXPECT_EQ(Text("@YesNoPopup/Panel/Title"), c.title);
        EXPECT_EQ(Text("@YesNoPopup/Panel/Caption"), c.caption);
        EXPECT_EQ(Text("@YesNoPopup/Panel/NoButton/Label"), c.back);
        EXPECT_EQ(Text("@YesNoPopup/Panel/YesButton/Label"), c.go);
        ASSERT_TRUE(driver.Press("@YesNoPopup/Panel/NoButton"));
        engine.RunFor(1.0, Frame);
    }
}

// A locked chapter takes no press; selected by other means, it is still never continued with,
// neither at once nor through the question.
TEST_F(ChapterList, OnlyAnUnlockedChapterIsContinuedWith) {
    ShowList();
    ConfirmedChapters();
    // The driver refuses to press a button that is not interactable, so the click handler is
    // called directly to get a locked chapter selected.
    EXPECT_FALSE(driver.Press(ButtonPath(3)));
    Button(3).OnChapterButtonClicked();
    ASSERT_EQ(Screen().selectedChapterButton.Get(), &Button(3));
    ASSERT_TRUE(driver.Press(std::string(List) + "/ContinueButton"));
    EXPECT_TRUE(driver.Dialogs().empty());
    EXPECT_TRUE(ConfirmedChapters().empty());

    // Chapter 4 open, another chapter in progress: the question is open when chapter 4 closes again.
    Complete(3);
    Record().currentChapterIdentifier = 2;
    Screen().Show();
    ASSERT_TRUE(driver.Press(ButtonPath(4)));
    ASSERT_TRUE(driver.Press(std::string(List) + "/ContinueButton"));
    // Clearing the progress locks chapter 4 while the question is still open. The yes must
    // therefore check the lock again when it is pressed; a check made only at Continue would let
    // the chapter through.
    Record().chapterProgresses.clear();
    ASSERT_TRUE(driver.Press("@YesNoPopup/Panel/YesButton"));
    EXPECT_TRUE(ConfirmedChapters().empty());
}

TEST_F(ChapterList, ABackPressRaisesBackAndAChapterWithoutAPreviewLeavesTheAreaEmpty) {
    ShowList();
    int backs = 0;
    const utility::Connection back = Screen().OnBackButtonPress.Subscribe([&] { ++backs; });
    ASSERT_TRUE(driver.Press(std::string(List) + "/BackButton"));
    EXPECT_EQ(backs, 1);

    // Chapter 1 completed opens chapter 2, and Show refreshes its button so that the press below
    // is accepted.
    Complete(1);
    Screen().Show();
    // Without a preview to build, selecting chapter 2 must still remove the one chapter 1 left
    // behind, or the area would show the wrong map.
    Button(2).villainFoesPreviewMap = {};
    ASSERT_TRUE(driver.Press(ButtonPath(2)));
    engine.Step(Frame);  // the earlier preview goes at the end of the frame
    EXPECT_TRUE(driver.Find(std::string(List) + "/MapPreview")->children().empty());
    EXPECT_TRUE(Button(2).IsSelected());
    EXPECT_FALSE(Button(1).IsSelected());
}

TEST_F(ChapterList, TheVictoryScreenUnlocksTheWholeStoryAtEveryShowingAndContinues) {
    const std::string story = VorquelEntity::AchievementIdentifiers::StoryCompleted();
    Screens().SwitchToScreen<interface::StoryVictoryScreen>();
    engine.RunFor(1.0, Frame);
    // One showing gives one unlock, even though the screen has been up for a second of frames.
    EXPECT_EQ(achievements->unlocked, std::vector<std::string>{story});
    EXPECT_EQ(Text("Canvas/StoryVictoryScreen/Title"), "The story is complete!");
    int continues = 0;
    const utility::Connection go =
        Screens().GetScreenOfType<interface::StoryVictoryScreen>()->OnContinuePress.Subscribe(
            [&] { ++continues; });
    ASSERT_TRUE(driver.Press("Canvas/StoryVictoryScreen/ContinueButton"));
    EXPECT_EQ(continues, 1);

    // Going to the list and back makes a second showing. The unlock is sent again without asking
    // whether it was sent before, so the adapter records the same identifier twice.
    Screens().SwitchToScreen<interface::StoryChapterSelectionScreen>();
    engine.RunFor(1.0, Frame);
    Screens().SwitchToScreen<interface::StoryVictoryScreen>();
    engine.RunFor(1.0, Frame);
    EXPECT_EQ(achievements->unlocked, (std::vector<std::string>{story, story}));
}

}  // namespace
