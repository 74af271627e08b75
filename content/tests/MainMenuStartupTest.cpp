/*
 * Loads the shipped main menu on a simulated engine and checks what its controller does on entry:
 * audio switches, the save, the first screen, level-up dialogs, time-gated dialogs, the training
 * poll and missing screens. A test usually prepares the record, the network state or the clock
 * first and then calls EnterMenu, which loads the scene and runs the one frame that builds it.
 * After that it advances simulated time in Frame steps and reads the outcome from the record, the
 * open dialogs, the captured log and the save counter. State meant for the entry itself must
 * therefore be set before EnterMenu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/tests/MenuControllerSupport.h"
#include "core/catalog/GameCharacter.h"
#include "core/fight/FightManager.h"
#include "core/lan/GameHost.h"
#include "core/model/PersistentData.h"
#include "core/services/TimeManagerResult.h"
#include "framework/services/SwitchToAuthManager.h"
#include "interface/dialogs/InternetCheckPopup.h"
#include "interface/dialogs/LevelUpPopup.h"
#include "interface/dialogs/SettingsPopup.h"
#include "interface/menu/MainMenuSceneManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/fightengine/FightEngine.h"
#include "ui/MessageBoxPopup.h"
#include "utility/DateTimeExtensions.h"
#include "utility/EventRecorder.h"

namespace {

using interface::MainMenuSceneManager;
using menucontrol::Frame;
using menucontrol::MenuController;

// Presses the dialog's close button, or its accept button when it has only that one.
void PressClose(ui::Popup& dialog) {
    engine::Button* button = dialog.closeButton.Get() ? dialog.closeButton.Get() : dialog.acceptButton.Get();
    // The assertion returns from this helper only, not from the test that called it: a dialog with
    // neither button records a failure and the caller runs on.
    ASSERT_NE(button, nullptr);
    // Clicks the button object directly instead of sending a pointer through the driver, so it
    // does not check that the dialog can be reached on screen.
    button->Click();
}

// ---- The entry steps -----------------------------------------------------------------------

struct AudioCase {
    const char* name;
    bool musicOn;
    bool soundOn;
};

// MenuController already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring a second Test base.
class MenuEntryAudio : public MenuController, public ::testing::WithParamInterface<AudioCase> {};

TEST_P(MenuEntryAudio, TheRecordsSwitchesReachTheMusicTheEffectsAndTheFightEngine) {
    // The switches are written before the menu is loaded, because the entry is what carries them
    // from the record to the audio manager and the fight engine.
    Record().musicOn = GetParam().musicOn;
    Record().soundOn = GetParam().soundOn;
    EnterMenu();
    const auto& fightEngine = engine.Service<fightengine::FightEngine>();
    EXPECT_EQ(core::AudioManager::MusicMuted(), !GetParam().musicOn);
    EXPECT_EQ(fightEngine.MusicVolume(), GetParam().musicOn ? 1.0f : 0.0f);
    EXPECT_EQ(fightEngine.SoundVolume(), GetParam().soundOn ? 1.0f : 0.0f);
    // Ambient sound and effects both hang on soundOn alone. In the MusicOff case the music volume
    // is 0 while the sound volume stays 1 and neither of these two is muted.
    EXPECT_EQ(core::AudioManager::AmbientSoundMuted(), !GetParam().soundOn);
    EXPECT_EQ(core::AudioManager::EffectSoundMuted(), !GetParam().soundOn)
        << "the menu's own effects follow it too";

    // Gives the splash screen time to open before it is touched. LastEffect then reads the voice
    // just behind the audio manager's voice pointer, (pointer + 3) % 4, which is the one used
    // last.
    Settle(0.2);
    ASSERT_TRUE(driver.PointerUp("Canvas/SplashScreen/TouchArea"));
    EXPECT_EQ(LastEffect(), GetParam().soundOn ? "Sounds/UiContinue" : "")
        << "no clip plays with the sound off";
}

// The lambda turns the case's name into the test's suffix, as in
// Switches/MenuEntryAudio.<test>/MusicOff. GoogleTest accepts only unique names made of letters,
// digits and underscores here.
INSTANTIATE_TEST_SUITE_P(Switches, MenuEntryAudio,
                         ::testing::Values(AudioCase{"BothOn", true, true},
                                           AudioCase{"MusicOff", false, true},
                                           AudioCase{"SoundOff", true, false},
                                           AudioCase{"BothOff", false, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(MenuController, EachEntrySavesOnceClearsTheFightEnginesActionsAndLogsTheSave) {
    auto& fightEngine = engine.Service<fightengine::FightEngine>();
    // Leaves one default action pending, so that the empty list after the entry shows it was
    // cleared and not merely empty from the start.
    fightEngine.PendingSynchronisedActions().emplace_back();
    EnterMenu();
    EXPECT_TRUE(fightEngine.PendingSynchronisedActions().empty());
    EXPECT_EQ(saves, 1);
    // The save is counted as soon as the entry frame has run, but its success message is looked
    // for only after two seconds, which leaves the storage time to finish.
    Settle(2.0);
    EXPECT_EQ(log.CountContaining("VorquelIdentity: Game saved successfully!"), 1);
    EXPECT_EQ(core::AudioManager::CurrentMusic().Name(), "Music/MainMenu");

    // Loads the menu a second time over the first. If the first controller still listened for
    // saves, the second save would be logged twice and the total would be 3 instead of 2.
    EnterMenu();
    Settle(2.0);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(log.CountContaining("VorquelIdentity: Game saved successfully!"), 2)
        << "one controller hears each save";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(MenuController, LeavingTheMenuStopsItsMusicAndTakesBackTheManagersHandlers) {
    EnterMenu();
    Settle(0.2);
    // An empty scene takes the menu's place, so the controller goes away with its scene while the
    // hub and its fight manager stay in use.
    engine::SceneRegistry::Register("MenuControllerElsewhere", 94, [](engine::Scene&) {});
    engine.LoadScene("MenuControllerElsewhere");
    engine.Step(Frame);
    EXPECT_FALSE(core::AudioManager::Instance()->MusicSource()->isPlaying());
    // With no energy the fight is refused, and a controller that was still subscribed could react
    // to that. The requests are counted after the empty scene has loaded, so its own load does not
    // blur the comparison.
    Record().currentEnergy = 0;
    const auto requests = engine.sceneLoadRequests().size();
    hub->FightManager()->RequestFight(Heroes()[0], Heroes()[1], 0);
    engine.Step(Frame);
    EXPECT_EQ(engine.sceneLoadRequests().size(), requests) << "no menu is left to answer";
}

// ---- The initial screen --------------------------------------------------------------------

struct InitialCase {
    // Used as the test's suffix, so it must be unique and hold no spaces.
    const char* name;
    core::GameScreen value;
    // The type name that Shown reports for the open screen; it is not always the enumerator's
    // name, as CharacterSelection opens CharacterPickScreen.
    const char* screen;
};

class MenuInitialScreen : public MenuController, public ::testing::WithParamInterface<InitialCase> {};

TEST_P(MenuInitialScreen, OpensOnTheScreenOfTheHubsReturnAddress) {
    // The address is read during the entry, so it must be in place before the scene loads. The
    // value 42 matches no listed screen and leaves the splash screen open.
    hub->mainMenuInitialScreen = GetParam().value;
    EnterMenu();
    Settle(0.2);
    EXPECT_EQ(Shown(), GetParam().screen);
    EXPECT_EQ(hub->mainMenuInitialScreen, GetParam().value) << "the controller leaves the address as it is";
}

INSTANTIATE_TEST_SUITE_P(
    GameScreens, MenuInitialScreen,
    ::testing::Values(
        InitialCase{"Splash", core::GameScreen::Splash, "SplashScreen"},
        InitialCase{"Main", core::GameScreen::Main, "MainScreen"},
        InitialCase{"CharacterSelection", core::GameScreen::CharacterSelection, "CharacterPickScreen"},
        InitialCase{"TeamSelection", core::GameScreen::TeamSelection, "TeamPickScreen"},
        InitialCase{"StoryChapterSelection", core::GameScreen::StoryChapterSelection,
                    "StoryChapterSelectionScreen"},
        InitialCase{"StoryProgress", core::GameScreen::StoryProgress, "StoryChapterProgressScreen"},
        InitialCase{"UnknownValueKeepsTheFirst", static_cast<core::GameScreen>(42), "SplashScreen"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// ---- Level-ups -----------------------------------------------------------------------------

class MenuLevelUps : public MenuController {
protected:
    // Gives the hero just what it needs to reach level 1.
    void ReadyToLevel(std::int32_t hero) {
        // The hero is unlocked at level 0, and the points added are exactly those the step from
        // level 0 asks for. The level itself rises only when the menu handles level-ups, so call
        // this before EnterMenu.
        Record().UnlockCharacter(hero, 0);
        Record().AddExperiencePoints(hero, core::PersistentData::ExperienceToNextLevel(0));
    }
};

TEST_F(MenuLevelUps, TwoPromotedHeroesGetOneDialogAtATimeAndOneSaveAfterTheLast) {
    const std::int32_t first = Heroes()[1];
    const std::int32_t second = Heroes()[2];
    ReadyToLevel(first);
    ReadyToLevel(second);
    EnterMenu();
    // Both heroes already have their new level while only the first dialog is open: promotion
    // happens for the whole group at once, and the dialogs merely report it one by one.
    ASSERT_EQ(Record().GetCharacterData(first)->level, 1) << "promoted before the first dialog";
    ASSERT_EQ(Record().GetCharacterData(second)->level, 1);
    auto* dialog = Dialog<interface::LevelUpPopup>();
    ASSERT_NE(dialog, nullptr);
    const std::string firstName = hub->CharacterManager()->GetCharacter(first).Name();
    EXPECT_EQ(dialog->LevelText(), firstName + " reached level 1!");
    EXPECT_EQ(saves, 1) << "only the entry's save so far";

    // Two seconds are far longer than the gap between dialogs tested below, so the second one is
    // held back by the open dialog and not by a timer.
    Settle(2.0);
    EXPECT_EQ(Dialog<interface::LevelUpPopup>(), dialog) << "the next waits for this one";
    PressClose(*dialog);
    // Closing takes a while. Dialog returns null for a popup that is closing, so null at 0.3 s
    // means that the second has not opened yet; by 0.7 s it must be there.
    engine.RunFor(0.3, Frame);
    EXPECT_EQ(Dialog<interface::LevelUpPopup>(), nullptr) << "not while the first is still going";
    engine.RunFor(0.4, Frame);
    auto* next = Dialog<interface::LevelUpPopup>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->LevelText(), hub->CharacterManager()->GetCharacter(second).Name() + " reached level 1!");
    // Closing the first dialog must not save. The level-ups are saved together after the last
    // dialog, which brings the total to 2: one for the entry and one for both heroes.
    EXPECT_EQ(saves, 1);
    PressClose(*next);
    Settle(1.0);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(Dialog<interface::LevelUpPopup>(), nullptr);
}

TEST_F(MenuLevelUps, NoPromotionGivesNoDialogAndNoSave) {
    EnterMenu();
    Settle(2.0);
    EXPECT_EQ(Dialog<interface::LevelUpPopup>(), nullptr);
    // The single save is the entry's own; without a promotion the level-up step adds none.
    EXPECT_EQ(saves, 1);
}

TEST_F(MenuLevelUps, AHeroTheCatalogueLacksIsLoggedAndSkippedAndTheOthersStillShowAndSave) {
    // The record accepts an identifier that the catalogue does not have, which lets the test
    // promote a hero with no name to show.
    const std::int32_t unknown = 900;
    ReadyToLevel(unknown);
    ReadyToLevel(Heroes()[1]);
    EnterMenu();
    EXPECT_EQ(log.CountContaining("[MainMenuSceneManager] The promoted hero 900 is not in the catalogue; its "
                                  "level-up is not shown."),
              1);
    auto* dialog = Dialog<interface::LevelUpPopup>();
    ASSERT_NE(dialog, nullptr);
    // Closing this one dialog ends the sequence, so the skipped hero neither holds up the final
    // save nor takes a turn of its own.
    PressClose(*dialog);
    Settle(1.0);
    EXPECT_EQ(saves, 2);
}

// ---- The time gates ------------------------------------------------------------------------

struct GateCase {
    const char* name;
    // Real time since startup at the moment the menu is built, not when its load is requested.
    double secondsSinceStart;
    bool online;
    // Whether the cloud offer has been made by the end of the entry frame, read from the manager's
    // alreadyAsked flag.
    bool offered;
    bool noNetworkDialog;
};

// The cases sit on both sides of two limits. Exactly 200 s and exactly 600 s do not count as
// passed, while 200.5 and 600.5 do. The network decides which dialog may come: offline at 700 s
// gives the no-network dialog and no offer.
class MenuTimeGates : public MenuController, public ::testing::WithParamInterface<GateCase> {};

TEST_P(MenuTimeGates, TheCloudOfferAndTheNoNetworkDialogWaitTheirTime) {
    engine.application().internetReachability =
        GetParam().online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                          : engine::NetworkReachability::NotReachable;
    // The menu is made at the end of the frame that loads it.
    engine.time().realtimeSinceStartup = GetParam().secondsSinceStart - Frame;
    EnterMenu();
    // The flag lives in the manager and not in the menu, which is how the offer can stay limited
    // to one per run across several entries.
    auto* switcher = VorquelEntity::SwitchToAuthManager::Instance();
    EXPECT_EQ(switcher->alreadyAsked, GetParam().offered);
    EXPECT_EQ(Dialog<interface::InternetCheckPopup>() != nullptr, GetParam().noNetworkDialog);
}

INSTANTIATE_TEST_SUITE_P(Gates, MenuTimeGates,
                         ::testing::Values(GateCase{"OfflineAt200", 200.0, false, false, false},
                                           GateCase{"OfflineJustAfter200", 200.5, false, false, true},
                                           GateCase{"OnlineAfter200", 300.0, true, false, false},
                                           GateCase{"OnlineAt600", 600.0, true, false, false},
                                           GateCase{"OnlineJustAfter600", 600.5, true, true, false},
                                           GateCase{"OfflineAfter600", 700.0, false, false, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(MenuController, TheCloudOfferComesOncePerRunAndTheNoNetworkDialogOnEveryEntry) {
    // One second past the offer's limit, so the first online entry makes the offer.
    engine.time().realtimeSinceStartup = 601;
    engine.application().internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    EnterMenu();
    auto* switcher = VorquelEntity::SwitchToAuthManager::Instance();
    ASSERT_TRUE(switcher->alreadyAsked);
    switcher->alreadyAsked = true;
    // Dialogs are counted rather than looked up by type, so a second entry that opened any further
    // dialog would fail here.
    const int dialogsAfterOffer = static_cast<int>(driver.Dialogs().size());
    EnterMenu();
    EXPECT_EQ(static_cast<int>(driver.Dialogs().size()), dialogsAfterOffer) << "no second offer";

    engine.application().internetReachability = engine::NetworkReachability::NotReachable;
    for (int entry = 0; entry < 2; ++entry) {
        EnterMenu();
        auto* check = Dialog<interface::InternetCheckPopup>();
        ASSERT_NE(check, nullptr) << "entry " << entry;
        // The dialog is closed and given a second to go, so that the one found on the next entry
        // is a new one.
        PressClose(*check);
        Settle(1.0);
    }
}

// ---- The training poll ---------------------------------------------------------------------

class MenuTrainingPoll : public MenuController {
protected:
    // A training of the hero that the device clock has already seen end.
    void TrainingEnded(std::int32_t hero) {
        Record().UnlockCharacter(hero, 0);
        // Training lasts two hours. Started at 06:00 against a clock that stands at 09:00, it
        // ended at 08:00.
        Record().StartTraining(hero, Today.AddHours(-3));
    }
    int Experience(std::int32_t hero) { return Record().GetCharacterData(hero)->experiencePoints; }
};

TEST_F(MenuTrainingPoll, AnEndedTrainingGivesItsExperienceAndSaysSoNamingTheHero) {
    const std::int32_t hero = Heroes()[3];
    TrainingEnded(hero);
    EnterMenu();
    // The time answer arrives some frames after the entry, so the result is not checked straight
    // after EnterMenu.
    engine.RunFor(0.5, Frame);
    EXPECT_EQ(Record().trainingCharacterIdentifier, -1);
    EXPECT_EQ(Experience(hero), 1000);
    auto* message = Dialog<ui::MessageBoxPopup>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->TitleText(), "Training complete");
    EXPECT_EQ(message->CaptionText(), hub->CharacterManager()->GetCharacter(hero).Name() +
                                          " has finished training and gained experience!");
    // Taken while the message is open, to tell the save that follows its closing from the earlier
    // ones.
    const int savesBefore = saves;
    PressClose(*message);
    engine.RunFor(0.1, Frame);
    EXPECT_GE(Record().GetCharacterData(hero)->level, 1) << "the level-ups follow the message";
    // The level-up dialog is still open at this point, so this save does not wait for it to be
    // closed.
    EXPECT_EQ(saves, savesBefore + 1);
    EXPECT_NE(Dialog<interface::LevelUpPopup>(), nullptr);
}

TEST_F(MenuTrainingPoll, AskEveryFourSecondsOfRealTimeWhileAHeroTrains) {
    const std::int32_t hero = Heroes()[3];
    Record().UnlockCharacter(hero, 0);
    Record().StartTraining(hero, Today);
    // Subscribed before the entry, since the first question is asked right then and its answer
    // would otherwise be missed.
    utility::EventRecorder<core::TimeManagerResult> answers(hub->TimeManager()->OnTimeRetrieved);
    EnterMenu();
    engine.RunFor(0.5, Frame);
    EXPECT_EQ(answers.Count(), 1u) << "the first check comes right at the entry";
    // Brings the time since the entry to about 3.9 s, just short of the next question; the
    // following half second crosses the four-second mark.
    engine.RunFor(3.4, Frame);
    EXPECT_EQ(answers.Count(), 1u);
    engine.RunFor(0.5, Frame);
    EXPECT_EQ(answers.Count(), 2u);
    EXPECT_EQ(Record().trainingCharacterIdentifier, hero) << "two hours have not passed";

    Record().trainingCharacterIdentifier = -1;
    // Long enough for two more rounds of the poll, which must pass without a question now that no
    // hero trains.
    engine.RunFor(8.5, Frame);
    EXPECT_EQ(answers.Count(), 2u) << "nobody trains: nothing is asked";
}

TEST_F(MenuTrainingPoll, AnswersStillInFlightCompleteTheTrainingOnce) {
    const std::int32_t hero = Heroes()[3];
    TrainingEnded(hero);
    EnterMenu();
    // With game time stopped the answers wait their hand-over while the poll asks in real time.
    engine.time().timeScale = 0;
    // At four seconds a round, 8.5 s leave several answers waiting together. Each of them says the
    // training is over, yet only the first may pay: a second would raise the experience to 2000
    // and open another message.
    engine.RunFor(8.5, Frame);
    engine.time().timeScale = 1;
    engine.RunFor(1.5, Frame);
    EXPECT_EQ(Experience(hero), 1000);
    EXPECT_EQ(static_cast<int>(driver.Dialogs().size()), 1) << "one message";
}

TEST_F(MenuTrainingPoll, AnAnswerForAMenuThatHasGoneReachesOnlyTheLiveOne) {
    const std::int32_t hero = Heroes()[3];
    TrainingEnded(hero);
    // Game time stops before the first entry, so its answer is still undelivered when the second
    // entry replaces that menu.
    engine.time().timeScale = 0;
    EnterMenu();
    EnterMenu();  // the first menu's answer is still waiting
    engine.Step(Frame);
    engine.time().timeScale = 1;
    engine.RunFor(1.0, Frame);
    EXPECT_EQ(Experience(hero), 1000);
    EXPECT_EQ(static_cast<int>(driver.Dialogs().size()), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(MenuTrainingPoll, AHeroInTrainingThatTheCatalogueLacksEndsItsTrainingLoggedAndSaved) {
    // The hero is put in training without being unlocked, so the record holds an identifier that
    // the catalogue cannot name.
    Record().StartTraining(900, Today.AddHours(-3));
    EnterMenu();
    const int savesAtEntry = saves;
    engine.RunFor(0.5, Frame);
    // The identifier must be cleared even though no experience can be given; otherwise the poll
    // would keep asking about a hero that can never finish.
    EXPECT_EQ(Record().trainingCharacterIdentifier, -1);
    EXPECT_EQ(log.CountContaining(
                  "[MainMenuSceneManager] The hero in training 900 is not in the catalogue; its training "
                  "ends without experience."),
              1);
    EXPECT_EQ(saves, savesAtEntry + 1);
    EXPECT_TRUE(driver.Dialogs().empty());
}

// ---- Missing screens -----------------------------------------------------------------------

// A menu whose navigator lists no screen and no top bar.
void BuildBareMenu(engine::Scene&) {
    // The navigator is created first, so it exists by the time the controller is built. The
    // controller finds a screen manager, but none of the screens it looks for.
    engine::Engine::Current().Instantiate(
        [](engine::GameObject& root) { root.AddChild("ScreenManager").AddComponent<ui::ScreenManager>(); },
        "Canvas");
    engine::Engine::Current().Instantiate(
        [](engine::GameObject& root) { root.AddComponent<MainMenuSceneManager>(); }, "MainMenuSceneManager");
}

class MenuMissingScreens : public MenuController, public ::testing::WithParamInterface<const char*> {};

TEST_P(MenuMissingScreens, EachIsAnErrorNamingItAndTheMenuGoesOn) {
    // The same bare scene is loaded for each parameter, and each case looks for the message about
    // its own screen. The semicolon after the name in the text makes the match end exactly there.
    engine::SceneRegistry::Register("BareMenu", 95, BuildBareMenu);
    engine.LoadScene("BareMenu");
    engine.Step(Frame);
    Settle(1.0);
    EXPECT_EQ(log.CountContaining(std::string("[MainMenuSceneManager] The menu has no ") + GetParam() +
                                  "; its events are not wired."),
              1);
    EXPECT_EQ(saves, 1) << "the rest of the entry still runs";
}

// The parameters serve as test suffixes too, so they must stay plain identifiers.
INSTANTIATE_TEST_SUITE_P(Screens, MenuMissingScreens,
                         ::testing::Values("SplashScreen", "MainScreen", "CharacterPickScreen",
                                           "TeamPickScreen", "StoryChapterSelectionScreen",
                                           "StoryChapterProgressScreen", "VersusMenuScreen",
                                           "StagePickScreen", "CollectionScreen", "GymScreen",
                                           "CharacterTrainScreen", "StoryVictoryScreen", "ShopScreen",
                                           "UpperBarDecoration"),
                         [](const auto& caseInfo) { return std::string(caseInfo.param); });

// The counterpart of the bare menu: with the shipped content, wiring all the screens must leave no
// error in the log.
TEST_F(MenuController, TheShippedMenuHasEveryScreenTheControllerWires) {
    EnterMenu();
    Settle(0.2);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
