/*
 * Opens the menus' dialogs from their shipped templates over a fight scene and checks their
 * labels, their buttons and what the buttons change. The MenuDialogs fixture registers the
 * templates and keeps a copy of each saved record, so a test can press a button by its path and
 * then look at the record, the settings, the audio manager and the saves. Further tests cover the
 * ways into these dialogs from a fight: a refused request, the options of the pause dialog and
 * leaving a story fight.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/tests/FightEndSupport.h"
#include "content/ui/MenuDialogTemplates.h"
#include "content/ui/WidgetTemplates.h"
#include "core/fight/FightManager.h"
#include "core/model/GameTeamMember.h"
#include "core/services/AudioManager.h"
#include "core/services/Localization.h"
#include "core/services/LocalizedText.h"
#include "fight/hud/PauseGamePopup.h"
#include "fight/results/EndOfFight.h"
#include "interface/dialogs/InsufficientEnergyPopup.h"
#include "interface/dialogs/LevelUpPopup.h"
#include "interface/dialogs/RateMePopup.h"
#include "interface/dialogs/SettingsPopup.h"
#include "interface/dialogs/TrainingOccupiedPopup.h"
#include "interface/dialogs/TrainingSkipPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "ui/YesNoPopup.h"

namespace {

using core::PlayMode;
using endtest::EndScene;

// The fight scene of the end-of-fight suites with the menus' dialogs and the game's audio manager
// installed, and the record's saves counted.
class MenuDialogs : public ::testing::Test {
protected:
    explicit MenuDialogs(PlayMode mode = PlayMode::Versus) : scene(mode) {
        content::RegisterMenuDialogTemplates();
        content::RegisterWidgetTemplates();  // the audio manager the settings switch
        // Copies each record as it is saved, so a test sees the values at that moment even if the
        // live record changes later.
        core::GameManager::SetRecordSaver(
            [this](const core::PersistentData& record) { saves.push_back(record); });
    }
    ~MenuDialogs() override {
        // These hooks are static and outlive the fixture. The saver holds a pointer to this
        // object, so it must be removed before the members it writes to are destroyed.
        core::GameManager::SetRecordSaver(nullptr);
        core::FightManager::SetInsufficientEnergyDialog(nullptr);
        fight::PauseGamePopup::SetOptionsDialog(nullptr);
    }

    // The localisation keys of every label of the dialog.
    static std::vector<std::string> KeysOf(const engine::GameObject& dialog) {
        // Keys are kept in the order found, repeats included, so the size counts labels and not
        // distinct texts.
        std::vector<std::string> keys;
        for (const core::LocalizedText* text : dialog.GetComponentsInChildren<core::LocalizedText>(true))
            keys.push_back(text->originalKey);
        return keys;
    }

    template <class T>
    void ExpectLaidOut(const char* dialogName, size_t keys) {
        // Adds the dialog's name to each failure below, since the same checks run for several
        // dialogs.
        SCOPED_TRACE(dialogName);
        T* dialog = scene.Popups().ShowPopup<T>();
        // Leaves only this helper, so the dialogs after it are still checked.
        ASSERT_NE(dialog, nullptr);
        const std::vector<std::string> found = KeysOf(dialog->gameObject());
        // The expected number is exact: adding or removing a localised label in a template means
        // changing the number passed in the test.
        EXPECT_EQ(found.size(), keys);
        for (const std::string& key : found) {
            EXPECT_TRUE(core::Localization::HasString("en", key)) << key;
            EXPECT_TRUE(core::Localization::HasString("es", key)) << key;
        }
        // Every button can be pressed as the dialog opens, but for those that wait for something.
        for (const engine::Button* button :
             dialog->gameObject().template GetComponentsInChildren<engine::Button>()) {
            const std::string& name = button->gameObject().name();
            // The skip is by name and applies to each dialog that has such a button.
            if (name == "SkipFullButton" || name == "ConnectButton") continue;  // wait for gems, a local save
            EXPECT_TRUE(scene.driver.CanReach(button->gameObject())) << button->gameObject().name();
        }
    }

    EndScene scene;
    std::vector<core::PersistentData> saves;
};

TEST_F(MenuDialogs, EveryDialogIsLaidOutWithItsTextsInBothLanguages) {
    // Gives the record a stock of gems before the first dialog opens, as the training skip is paid
    // in gems.
    scene.Record().gems = 1000;
    ExpectLaidOut<interface::TrainingSkipPopup>("TrainingSkipPopup", 5);
    ExpectLaidOut<interface::InsufficientEnergyPopup>("InsufficientEnergyPopup", 4);
    ExpectLaidOut<interface::TrainingOccupiedPopup>("TrainingOccupiedPopup", 3);
    ExpectLaidOut<interface::RateMePopup>("RateMePopup", 4);
    ExpectLaidOut<interface::SettingsPopup>("SettingsPopup", 6);
    ExpectLaidOut<interface::LevelUpPopup>("LevelUpPopup", 2);
}

TEST_F(MenuDialogs, TheButtonsArePressedByTheirPaths) {
    // Exactly the price the dialog shows, so that a full skip leaves 500 - 500 = 0 gems.
    scene.Record().gems = 500;
    // Gives the dialog a training to skip; both the hero and the end time are set before it opens.
    scene.Record().trainingCharacterIdentifier = endtest::Fighter;
    scene.Record().timestampToCompleteTraining = 1'700'000'000'000;
    ASSERT_NE(scene.Popups().ShowPopup<interface::TrainingSkipPopup>(), nullptr);
    EXPECT_EQ(*scene.driver.TextOf("@TrainingSkipPopup/Panel/Price/Amount"), "500");
    ASSERT_TRUE(scene.Press("@TrainingSkipPopup/Panel/SkipFullButton"));
    EXPECT_EQ(scene.Record().gems, 0);
    EXPECT_EQ(saves.size(), 1u);

    ASSERT_NE(scene.Popups().ShowPopup<interface::RateMePopup>(), nullptr);
    ASSERT_TRUE(scene.Press("@RateMePopup/Panel/Stars/Star2"));
    // Choosing the second star must leave the third one unlit.
    EXPECT_EQ(*scene.driver.SpriteOf("@RateMePopup/Panel/Stars/Star3"), "UI/RateStarOff");
    ASSERT_TRUE(scene.Press("@RateMePopup/Panel/RateButton"));
    // Rating leaves a mark in the settings and not in the player's record.
    EXPECT_EQ(engine::Settings::GetInt(interface::RateMePopup::RateMeShownKey), 1);

    ASSERT_NE(scene.Popups().ShowPopup<interface::SettingsPopup>(), nullptr);
    EXPECT_EQ(*scene.driver.TextOf("@SettingsPopup/Panel/MusicToggle/Label"), "Music");
    ASSERT_TRUE(scene.Press("@SettingsPopup/Panel/LanguageButton"));
    // The dialog stays open while the language changes, so its labels must be refreshed in place,
    // and the flag and the record must follow.
    EXPECT_EQ(*scene.driver.TextOf("@SettingsPopup/Panel/MusicToggle/Label"), "Música");
    EXPECT_EQ(*scene.driver.SpriteOf("@SettingsPopup/Panel/LanguageButton/Icon"), "UI/FlagEs");
    EXPECT_EQ(scene.Record().language, "es");
    ASSERT_TRUE(scene.Press("@SettingsPopup/Panel/MusicToggle"));
    // One press of the toggle changes both the record and the audio manager, without waiting for
    // the dialog to be confirmed.
    EXPECT_FALSE(scene.Record().musicOn);
    EXPECT_TRUE(core::AudioManager::MusicMuted());
}

TEST(GameTemplates, TheSettingsSwitchesReachTheGamesAudioManager) {
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    content::RegisterWidgetTemplates();
    // Muted before the test first asks for the manager: the static switch must also reach the
    // music source of the instance obtained afterwards.
    core::AudioManager::SetMusicMuted(true);
    ASSERT_NE(core::AudioManager::Instance(), nullptr);
    EXPECT_TRUE(core::AudioManager::MusicMuted());
    EXPECT_TRUE(core::AudioManager::Instance()->MusicSource()->mute());
    // A missing template would be expected to show up as an error that names the manager.
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "AudioManager"));
}

TEST_F(MenuDialogs, AFightRefusedForLackOfEnergyShowsTheEnergyDialog) {
    scene.Record().currentEnergy = 0;
    scene.fightManager->RequestFight(endtest::Fighter, endtest::Foe, 1);
    EXPECT_NE(scene.Dialog<interface::InsufficientEnergyPopup>(), nullptr);
    // The refusal costs nothing, so energy stays at zero and does not turn negative.
    EXPECT_EQ(scene.Record().currentEnergy, 0);
}

TEST_F(MenuDialogs, AFightWithEnergyShowsNoEnergyDialog) {
    // The counterpart of the refusal: the same request with energy left must not open the dialog.
    scene.Record().currentEnergy = 3;
    scene.fightManager->RequestFight(endtest::Fighter, endtest::Foe, 1);
    EXPECT_EQ(scene.Dialog<interface::InsufficientEnergyPopup>(), nullptr);
}

TEST_F(MenuDialogs, SettingsChangedFromThePauseDialogAreSaved) {
    scene.Start();
    scene.Display().ShowPauseScreen();
    ASSERT_TRUE(scene.Press("@PauseGamePopup/Panel/OptionsButton"));
    ASSERT_NE(scene.Dialog<interface::SettingsPopup>(), nullptr);
    EXPECT_TRUE(scene.fight->IsPaused());
    ASSERT_TRUE(scene.Press("@SettingsPopup/Panel/SoundToggle"));
    // The switch reaches the fight engine at once, before the dialog is confirmed.
    EXPECT_EQ(engine::Engine::Current().Service<fightengine::FightEngine>().SoundVolume(), 0.0f);
    ASSERT_TRUE(scene.Press("@SettingsPopup/Panel/OkButton"));
    // One save in all for the toggle and the confirmation together. The size is asserted first
    // because front() on an empty vector is undefined.
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_FALSE(saves.front().soundOn);
    EXPECT_TRUE(scene.fight->IsPaused()) << "the pause dialog stays";
}

// A story fight under way, with a team of three whose selected member is the one fighting.
class StoryLeave : public MenuDialogs {
protected:
    StoryLeave() : MenuDialogs(PlayMode::Story) {
        // The team is filled and its fighter selected before Start, so the fight begins with them
        // in place.
        const std::vector<std::int32_t> team{endtest::Fighter, endtest::Foe, endtest::Third};
        scene.story->playerTeam.InitializeMembers(team);
        scene.story->playerTeam.SelectMemberWithIdentifier(endtest::Fighter);
        scene.Start();
    }
};

TEST_F(StoryLeave, AFighterWithALifeMaximumOfZeroLeavesWithARatioOfZero) {
    fightengine::CharacterRecord* player = fight::EndOfFight::Player(1);
    ASSERT_NE(player, nullptr);
    // With both values at zero a plain division would be 0 / 0, which gives NaN, and NaN compares
    // unequal to the 0 expected below.
    player->lifePoints = 0.0f;
    player->currentLifePoints = 0.0f;
    scene.Display().ShowPauseScreen();
    ASSERT_TRUE(scene.Press("@PauseGamePopup/Panel/LeaveButton"));
    ui::YesNoPopup* question = scene.Dialog<ui::YesNoPopup>();
    ASSERT_NE(question, nullptr);
    // It is the question's cancel action after which the team's health is expected in the record.
    question->CancelButtonAction();
    EXPECT_EQ(scene.story->playerTeam.SelectedMember()->HealthRatio(), 0.0f);
    // The fighter is the team's first member, so its ratio is the front entry; the check guards
    // front() against an empty list.
    ASSERT_FALSE(scene.Record().currentChapterTeam.memberHealthRatios.empty());
    EXPECT_EQ(scene.Record().currentChapterTeam.memberHealthRatios.front(), 0.0f);
}

}  // namespace
