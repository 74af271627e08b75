/*
 * Opens the settings dialog in a test scene, works its controls by path and compares what they
 * change: the player's record, the audio mutes, the fight engine's volumes, the language and the
 * list of saves. The audio and language states are static and shared, so tests that need a certain
 * start set it before opening, because opening applies or shows it. Further tests cover the
 * connect button, the cheats entry and who saves the changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/services/AudioManager.h"
#include "core/services/Localization.h"
#include "framework/services/SwitchToAuthManager.h"
#include "interface/devtools/CheatController.h"
#include "interface/dialogs/SettingsPopup.h"
#include "interface/tests/DialogTestKit.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/fightengine/FightEngine.h"
#include "ui/YesNoPopup.h"

namespace {

using core::AudioManager;
using core::Localization;
using interface::SettingsPopup;

class SettingsDialog : public dialogtest::DialogScene {
protected:
    fightengine::FightEngine& Fight() { return engine.Service<fightengine::FightEngine>(); }
    engine::GameObject& ConnectButton() { return *driver.Find("@SettingsPopup/ConnectButton"); }
    std::string ConnectLabel() { return *driver.TextOf("@SettingsPopup/ConnectButton/Label"); }
    std::string LanguageIcon() { return *driver.SpriteOf("@SettingsPopup/LanguageButton/Icon"); }
    // Changes only what the application reports; an open dialog takes it up in the next frame, so
    // tests step once afterwards.
    void SetNetwork(engine::NetworkReachability reachability) {
        engine.application().internetReachability = reachability;
    }
};

struct SwitchCase {
    const char* name;
    const char* toggle;
    // The position the toggle is moved to; the test starts from the opposite one.
    bool on;
};

// The helpers pick the channel by the toggle's name: MusicToggle means music and anything else
// means sound. The name is turned into a std::string first, because comparing two char pointers
// would compare addresses and not text.
class AudioSwitch : public SettingsDialog, public ::testing::WithParamInterface<SwitchCase> {
protected:
    bool RecordSwitch() {
        return std::string(GetParam().toggle) == "MusicToggle" ? Record().musicOn : Record().soundOn;
    }
    bool Muted() {
        return std::string(GetParam().toggle) == "MusicToggle" ? AudioManager::MusicMuted()
                                                               : AudioManager::EffectSoundMuted();
    }
    float FightVolume() {
        return std::string(GetParam().toggle) == "MusicToggle" ? Fight().MusicVolume()
                                                               : Fight().SoundVolume();
    }
    // Swaps the two channels, to show that one toggle leaves the other channel alone.
    bool OtherMuted() {
        return std::string(GetParam().toggle) == "MusicToggle" ? AudioManager::EffectSoundMuted()
                                                               : AudioManager::MusicMuted();
    }
};

// For MusicOff both switches start on, so nothing is muted on opening. Moving the toggle then
// clears the record's switch, mutes the music and sets the fight's music volume to 0, while sound
// stays unmuted. Starting from the opposite side makes sure that the toggle really changes.
TEST_P(AudioSwitch, TheToggleSetsTheRecordTheAudioAndTheFightsVolume) {
    const SwitchCase& c = GetParam();
    // Start from the other side of the switch.
    Record().musicOn = Record().soundOn = !c.on;
    Open<SettingsPopup>();
    ASSERT_EQ(Muted(), c.on) << "the creation step applies the record's switch";
    ASSERT_TRUE(driver.SetToggle(std::string("@SettingsPopup/") + c.toggle, c.on));
    EXPECT_EQ(RecordSwitch(), c.on);
    EXPECT_EQ(Muted(), !c.on);
    EXPECT_EQ(FightVolume(), c.on ? 1.0f : 0.0f);
    // Both switches started at !c.on and the other was not touched, so its mute still equals c.on.
    EXPECT_EQ(OtherMuted(), c.on) << "the other channel keeps its switch";
    EXPECT_TRUE(saves.empty()) << "saving is for whoever opened the dialog";
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioSwitch,
                         ::testing::Values(SwitchCase{"MusicOff", "MusicToggle", false},
                                           SwitchCase{"MusicOn", "MusicToggle", true},
                                           SwitchCase{"SoundOff", "SoundToggle", false},
                                           SwitchCase{"SoundOn", "SoundToggle", true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The two switches are given different values, so a dialog that mixed up the channels would fail.
// The mute and the fight's volume are set by opening alone, before any toggle is moved.
TEST_F(SettingsDialog, OpeningShowsTheRecordsSwitchesAndAppliesThem) {
    Record().musicOn = false;
    Record().soundOn = true;
    SettingsPopup& dialog = Open<SettingsPopup>();
    EXPECT_FALSE(dialog.musicToggle->isOn());
    EXPECT_TRUE(dialog.soundToggle->isOn());
    EXPECT_TRUE(AudioManager::MusicMuted());
    EXPECT_FALSE(AudioManager::EffectSoundMuted());
    EXPECT_EQ(Fight().MusicVolume(), 0.0f);
}

struct LanguageCase {
    const char* name;
    const char* shown;   // the texts' language when the dialog opens
    const char* stored;  // the record's
    // Expected both as the current language and in the record.
    const char* after;
    const char* icon;
};

class LanguageSwitch : public SettingsDialog, public ::testing::WithParamInterface<LanguageCase> {};

// The next language depends on the one shown, not on the record: English in either case of letters
// goes to Spanish, anything else to English. With English shown and Spanish stored the result is
// therefore Spanish, and the record ends up matching. The connect label proves that the texts
// already on screen are redrawn.
TEST_P(LanguageSwitch, GoesFromTheLanguageShownAndKeepsTheRecordInStep) {
    const LanguageCase& c = GetParam();
    Localization::SetCurrentLanguage(c.shown);
    Record().language = c.stored;
    Open<SettingsPopup>();
    ASSERT_TRUE(Press("@SettingsPopup/LanguageButton"));
    EXPECT_EQ(Localization::CurrentLanguage(), c.after);
    EXPECT_EQ(Record().language, c.after);
    EXPECT_EQ(LanguageIcon(), c.icon);
    EXPECT_EQ(ConnectLabel(), std::string(c.after) == "es" ? "Conectado" : "Connected") << "the texts follow";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageSwitch,
    ::testing::Values(LanguageCase{"EnglishToSpanish", "en", "en", "es", "UI/FlagEs"},
                      LanguageCase{"SpanishToEnglish", "es", "es", "en", "UI/FlagEn"},
                      LanguageCase{"EnglishInCapitalsToSpanish", "EN", "EN", "es", "UI/FlagEs"},
                      LanguageCase{"AnyOtherLanguageToEnglish", "fr", "fr", "en", "UI/FlagEn"},
                      LanguageCase{"ARecordOutOfStepFollowsTheTextsShown", "en", "es", "es", "UI/FlagEs"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SettingsDialog, TheLanguageIconShowsTheLanguageOnOpening) {
    Localization::SetCurrentLanguage("es");
    Open<SettingsPopup>();
    EXPECT_EQ(LanguageIcon(), "UI/FlagEs");
}

// Relies on the scene starting in English, since no language is set here.
TEST_F(SettingsDialog, TwoSwitchesComeBackToTheFirstLanguage) {
    Open<SettingsPopup>();
    ASSERT_TRUE(Press("@SettingsPopup/LanguageButton"));
    ASSERT_TRUE(Press("@SettingsPopup/LanguageButton"));
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
    EXPECT_EQ(Record().language, "en");
}

// The dialog watches the network while it is open: the button goes and comes back without
// reopening, and a carrier connection counts as much as any other.
TEST_F(SettingsDialog, TheConnectButtonIsShownExactlyWhileThereIsANetwork) {
    Open<SettingsPopup>();
    engine.Step(dialogtest::Frame);
    EXPECT_TRUE(ConnectButton().activeSelf());
    SetNetwork(engine::NetworkReachability::NotReachable);
    engine.Step(dialogtest::Frame);
    EXPECT_FALSE(ConnectButton().activeSelf());
    SetNetwork(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    engine.Step(dialogtest::Frame);
    EXPECT_TRUE(ConnectButton().activeSelf());
}

// The test steps no frame of its own here, so the state has to be right as soon as the dialog has
// been opened and not only after a later update.
TEST_F(SettingsDialog, OpenedWithoutANetworkTheConnectButtonIsHiddenAtOnce) {
    SetNetwork(engine::NetworkReachability::NotReachable);
    Open<SettingsPopup>();
    EXPECT_FALSE(ConnectButton().activeSelf());
}

TEST_F(SettingsDialog, WithoutALocalSaveTheConnectButtonSaysConnectedAndCannotBePressed) {
    Open<SettingsPopup>();
    EXPECT_EQ(ConnectLabel(), "Connected");
    EXPECT_FALSE(driver.ComponentAt<engine::Button>("@SettingsPopup/ConnectButton")->interactable());
}

// The button is first put into a wrong state by hand, enabled and with a stale label, so only a
// redraw can bring back the expected one. No frame is stepped after the event, which means that
// the redraw happens while it is raised.
TEST_F(SettingsDialog, TheEndOfTheSwitchToTheCloudRedrawsTheConnectButton) {
    auto& switcher = engine.CreateGameObject("Switch").AddComponent<VorquelEntity::SwitchToAuthManager>();
    Open<SettingsPopup>();
    driver.ComponentAt<engine::Button>("@SettingsPopup/ConnectButton")->SetInteractable(true);
    driver.ComponentAt<engine::Text>("@SettingsPopup/ConnectButton/Label")->SetText("stale");
    switcher.OnSwitchToAuthFinished.Raise();
    EXPECT_EQ(ConnectLabel(), "Connected");
    EXPECT_FALSE(driver.ComponentAt<engine::Button>("@SettingsPopup/ConnectButton")->interactable());
}

TEST_F(SettingsDialog, ConnectOffersTheSwitchOnlyWhileTheLocalSaveIsInUse) {
    engine.CreateGameObject("Switch").AddComponent<VorquelEntity::SwitchToAuthManager>();
    SettingsPopup& dialog = Open<SettingsPopup>();
    // Called directly, because without a local save the button cannot be pressed. The switch
    // manager exists in the scene, so the missing offer is due to the save and no error about the
    // manager may be logged.
    dialog.Connect();
    EXPECT_FALSE(IsOpen<ui::YesNoPopup>()) << "no local save in use: no offer";
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "SwitchToAuthManager"));
}

// The first press finds no panel and must still succeed. The panel is created while the dialog is
// already open, so it has to be looked up when the entry is pressed, not when the dialog opens.
// Showing it means raising its alpha from 0 to 1, and the settings dialog stays open.
TEST_F(SettingsDialog, TheHiddenEntryShowsTheScenesCheatsPanel) {
    Open<SettingsPopup>();
    ASSERT_TRUE(Press("@SettingsPopup/CheatsEntry")) << "no panel in the scene: nothing happens";

    engine::GameObject& panel = engine.CreateGameObject("Cheats");
    panel.SetTag(interface::CheatController::PanelTag);
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    panel.AddComponent<interface::CheatController>();
    engine.Step(dialogtest::Frame);
    ASSERT_TRUE(Press("@SettingsPopup/CheatsEntry"));
    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_TRUE(IsOpen<SettingsPopup>());
}

// Either closing button must save exactly once, and only on closing: the list is still empty after
// the toggle has moved. The saved record already holds the new switch.
TEST_F(SettingsDialog, OpenedOverAFightItSavesTheChangesWhenItCloses) {
    for (const char* answer : {"CloseButton", "OkButton"}) {
        SCOPED_TRACE(answer);
        saves.clear();
        // The previous round left the music off; without this reset the toggle would have nothing
        // to change.
        Record().musicOn = true;
        ASSERT_TRUE(SettingsPopup::ShowSavingOnClose());
        ASSERT_TRUE(driver.SetToggle("@SettingsPopup/MusicToggle", false));
        EXPECT_TRUE(saves.empty());
        ASSERT_TRUE(Press(std::string("@SettingsPopup/") + answer));
        ASSERT_EQ(saves.size(), 1u);
        EXPECT_FALSE(saves.front().musicOn);
        // Gives the closed dialog time to go away before the next round opens another.
        for (int i = 0; i < 20; ++i) engine.Step(dialogtest::Frame);
    }
}

// Opened the ordinary way, the dialog changes the record in memory but leaves saving to its
// opener.
TEST_F(SettingsDialog, OpenedFromTheMenuItSavesNothingItself) {
    Open<SettingsPopup>();
    ASSERT_TRUE(driver.SetToggle("@SettingsPopup/SoundToggle", false));
    ASSERT_TRUE(Press("@SettingsPopup/OkButton"));
    EXPECT_TRUE(saves.empty());
    EXPECT_FALSE(Record().soundOn);
}

}  // namespace
