/*
 * Follows the step between the menus and the fight: it prepares a hero, mode and energy, loads the
 * pre-fight scene and watches which scene is requested next. Enter returns as soon as the
 * analytics file holds the start event, and both suites take over from that moment. One suite
 * covers fights that go ahead, checking energy, payload and the delay before the fight scene; the
 * other covers fights refused for lack of energy, where a message box leads back to the menu.
 * Results are read from the engine's scene requests, the analytics file and the live record.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "content/Scenes.h"
#include "content/fight/FightScene.h"
#include "content/tests/ScenarioSupport.h"
#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/fight/FightManager.h"
#include "core/services/Localization.h"
#include "core/services/TimeManager.h"
#include "core/startup/FendrelPreloader.h"
#include "core/startup/IBannerControl.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "testsupport/LogCapture.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"

namespace {

using core::FendrelPreloader;
using core::PlayMode;

constexpr const char* PreFightScene = "FendrelPreloader";
// Enter writes this into the record, and a story fight must report the same number.
constexpr int StoryChapter = 7;

// Counts the banner hides asked of the advertisements.
class BannerHides final : public core::IBannerControl {
public:
    // Makes itself the current banner control for as long as it lives and clears the slot on
    // destruction, so no pointer to a dead object stays behind.
    BannerHides() { SetCurrent(this); }
    ~BannerHides() override { SetCurrent(nullptr); }
    void HideBanner() override { ++count; }
    int count = 0;
};

// The game's hub and content on a fresh data directory, entering the pre-fight scene as the menus
// do. The fight itself is the versus scenario's: here the fight scene is an empty stand-in, so the
// step can be followed to the scene change without a prepared fight.
class PreFightStep : public ::testing::Test {
protected:
    PreFightStep() {
        content::RegisterAll();
        // Has to follow RegisterAll, so that the empty scene takes the place of the real fight
        // scene under the same name and index.
        engine::SceneRegistry::Register(FendrelPreloader::FightScene, content::FightSceneBuildIndex,
                                        [](engine::Scene&) {});
        scenario::EnsureScene(FendrelPreloader::MenuScene);
        engine::SetSystemClock(std::make_unique<engine::ManualSystemClock>(
            utility::DateTime{2026, 12, 26, 9, 0, 0, utility::DateTimeKind::Utc}));
        // Points the time service at a closed port on this machine, so no test depends on a
        // network answer.
        engine::Settings::SetString(core::TimeManager::TimeServerHostKey, "127.0.0.1");
        engine::Settings::SetInt(core::TimeManager::TimeServerPortKey, testsupport::ClosedUdpPort());
        core::Localization::Initialize();
        hub = core::GameManager::Instance();
    }
    ~PreFightStep() override {
        // The captured log is printed only for a failed test, to explain the failure without
        // cluttering passing runs.
        if (HasFailure())
            for (const auto& [type, message] : log.Messages())
                std::cerr << engine::LogTypeName(type) << ": " << message << "\n";
        engine.Shutdown();
        // The scene registry outlives the fixture, so the real fight scene is put back over the
        // empty one.
        content::RegisterFightScene();
    }

    // The menus prepare a fight before they load the pre-fight scene; the payload of a versus
    // fight names the prepared player hero.
    const core::GameCharacter& PreparePlayer() {
        // Takes the first hero of the catalog; at(0) throws if the catalog is empty. The fight
        // manager keeps a pointer to the catalog's own hero, not a copy.
        core::CharacterManager* characters = hub->CharacterManager();
        const auto identifiers = characters->GetAllIdentifiers();
        core::GameCharacter& hero = characters->GetCharacter(identifiers.at(0));
        hub->FightManager()->playerGameCharacter = &hero;
        return hero;
    }

    // Loads the pre-fight scene and runs until its event is in the analytics file.
    bool Enter(PlayMode mode, int energy) {
        // Mode, energy and chapter are set before the load, because the scene acts on them as soon
        // as it runs.
        hub->gameMode = mode;
        hub->PersistentData().currentEnergy = energy;
        hub->PersistentData().currentChapterIdentifier = StoryChapter;
        engine.LoadScene(PreFightScene);
        // At most 30 frames, 0.3 s, which is shorter than the 0.4 s before the fight scene is
        // requested. False means that no event came or that another scene was already active when
        // it did.
        for (int frame = 0; frame < 30; ++frame) {
            engine.Step(Frame);
            if (!CombatStarts().empty()) return engine.activeScene().name() == PreFightScene;
        }
        return false;
    }

    // Reads the file again on every call, so the count reflects what has really been written by
    // then.
    std::vector<engine::Json> CombatStarts() const {
        return scenario::AnalyticsEvents(engine.DataDirectory(), FendrelPreloader::CombatStartEvent);
    }
    // Null both when there is no popup manager and when no message box exists, so callers can poll
    // it from the first frame.
    ui::MessageBoxPopup* MessageBox() const {
        ui::PopupManager* popups = ui::PopupManager::Instance();
        return popups ? popups->GetPopup<ui::MessageBoxPopup>() : nullptr;
    }

    // Fine enough to measure the 0.4 s delay to within two frames, 0.02 s.
    static constexpr float Frame = 1.0f / 100.0f;
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    core::GameManager* hub = nullptr;
    // Declared last, so it is created after the engine and is still the current control when the
    // destructor shuts the engine down.
    BannerHides bannerHides;
};

struct PassCase {
    const char* name;
    PlayMode mode;
    int energyBefore;
    int energyAfter;
    // The reported text is not always the mode's own name: Versus is sent as "Arcade" and Online
    // as "Multiplayer".
    const char* modeText;
};

class PreFightPasses : public PreFightStep, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PreFightPasses, ReportsTheFightTakesItsEnergyAndLoadsTheFightSceneLater) {
    const PassCase& c = GetParam();
    const std::string heroName = PreparePlayer().Name();
    ASSERT_FALSE(heroName.empty());
    ASSERT_TRUE(Enter(c.mode, c.energyBefore)) << "no \"CombatStart\" event in the pre-fight scene";
    // Read right after the frame in which the event appeared; the delay below is measured from
    // here.
    const double sentAt = engine.time().time;

    // Checked without another frame, so the energy must already be taken when the event is first
    // seen, not when the fight scene loads.
    EXPECT_EQ(hub->PersistentData().currentEnergy, c.energyAfter);
    EXPECT_EQ(bannerHides.count, 1) << "the fight is played without the banner";

    const auto events = CombatStarts();
    ASSERT_EQ(events.size(), 1u);
    const engine::Json& payload = events[0]["payload"];
    ASSERT_TRUE(payload["Mode"].is_string()) << payload.dump();
    EXPECT_EQ(payload["Mode"].get<std::string>(), c.modeText);
    if (c.mode == PlayMode::Versus) {
        // The exact size also rules out extra fields: two entries for versus and story fights, the
        // mode alone for the rest.
        ASSERT_EQ(payload.size(), 2u) << payload.dump();
        ASSERT_TRUE(payload["Character"].is_string()) << payload.dump();
        EXPECT_EQ(payload["Character"].get<std::string>(), heroName);
    } else if (c.mode == PlayMode::Story) {
        ASSERT_EQ(payload.size(), 2u) << payload.dump();
        ASSERT_TRUE(payload["Chapter"].is_number_integer()) << "the chapter is a number: " << payload.dump();
        EXPECT_EQ(payload["Chapter"].get<int>(), StoryChapter);
    } else {
        EXPECT_EQ(payload.size(), 1u) << payload.dump();
    }

    // The fight scene is asked for once 0.4 s of game time have passed, not before.
    while (!scenario::WasRequested(engine, FendrelPreloader::FightScene) && engine.time().time < sentAt + 2.0)
        engine.Step(Frame);
    ASSERT_TRUE(scenario::WasRequested(engine, FendrelPreloader::FightScene));
    const double delay = engine.time().time - sentAt;
    // The small allowance absorbs rounding in the summed frame times; the upper limit allows two
    // frames, so 0.40 to 0.42 s passes.
    EXPECT_GE(delay, FendrelPreloader::FightSceneDelay - 1e-4);
    EXPECT_LE(delay, FendrelPreloader::FightSceneDelay + 2 * Frame);
    // A requested scene becomes active with the next step, hence one more frame before the name is
    // compared.
    engine.Step(Frame);
    EXPECT_EQ(engine.activeScene().name(), FendrelPreloader::FightScene);
    EXPECT_EQ(MessageBox(), nullptr);
    EXPECT_FALSE(scenario::WasRequested(engine, FendrelPreloader::MenuScene));
    EXPECT_EQ(CombatStarts().size(), 1u) << "one event per fight";
}

INSTANTIATE_TEST_SUITE_P(
    EveryPlayMode, PreFightPasses,
    ::testing::Values(PassCase{"Survival", PlayMode::Survival, 3, 2, "Survival"},
                      // Survival goes on without energy, and the energy does not go below 0.
                      PassCase{"SurvivalWithoutEnergy", PlayMode::Survival, 0, 0, "Survival"},
                      PassCase{"Versus", PlayMode::Versus, 5, 4, "Arcade"},
                      PassCase{"Online", PlayMode::Online, 2, 1, "Multiplayer"},
                      PassCase{"StoryLastUnit", PlayMode::Story, 1, 0, "Story"},
                      PassCase{"PracticeIsFree", PlayMode::Practice, 4, 4, "Practice"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct NoEnergyCase {
    const char* name;
    PlayMode mode;
    const char* language;
    const char* title;
    const char* caption;
    const char* button;
};

class PreFightWithoutEnergy : public PreFightStep, public ::testing::WithParamInterface<NoEnergyCase> {};

TEST_P(PreFightWithoutEnergy, SaysSoInTheCurrentLanguageAndReturnsToTheMainMenuWhenClosed) {
    const NoEnergyCase& c = GetParam();
    PreparePlayer();
    core::Localization::SetCurrentLanguage(c.language);
    // Passes although the fight will be refused, because the start event is written whether or not
    // there is energy.
    ASSERT_TRUE(Enter(c.mode, 0));

    ui::MessageBoxPopup* popup = nullptr;
    // The assignment inside the condition ends the loop at the first frame that has a box and
    // keeps the pointer for the checks.
    for (int frame = 0; frame < 30 && !(popup = MessageBox()); ++frame) engine.Step(Frame);
    ASSERT_NE(popup, nullptr) << "no message box without energy";
    EXPECT_EQ(popup->TitleText(), c.title);
    EXPECT_EQ(popup->CaptionText(), c.caption);
    EXPECT_EQ(popup->ButtonText(), c.button);
    EXPECT_EQ(CombatStarts().size(), 1u) << "the fight is reported before the energy is looked at";

    // The box waits for the player; nothing is spent and no fight starts meanwhile.
    engine.RunFor(5.0, Frame * 10);
    // Five seconds are far more than the 0.4 s delay, so a fight scene still on its way would have
    // been requested by now.
    EXPECT_EQ(engine.activeScene().name(), PreFightScene);
    EXPECT_FALSE(scenario::WasRequested(engine, FendrelPreloader::FightScene));
    EXPECT_FALSE(scenario::WasRequested(engine, FendrelPreloader::MenuScene));
    EXPECT_EQ(hub->PersistentData().currentEnergy, 0);
    EXPECT_EQ(bannerHides.count, 0) << "the banner stays for the way back to the menu";

    ASSERT_NE(popup->acceptButton.Get(), nullptr);
    // Closing the box is what triggers the return: the menu had not been requested before this
    // click.
    popup->acceptButton.Get()->Click();
    for (int frame = 0; frame < 30 && engine.activeScene().name() != FendrelPreloader::MenuScene; ++frame)
        engine.Step(Frame);
    EXPECT_EQ(engine.activeScene().name(), FendrelPreloader::MenuScene);
    EXPECT_FALSE(scenario::WasRequested(engine, FendrelPreloader::FightScene));
    EXPECT_EQ(hub->PersistentData().currentEnergy, 0);
}

// Survival has no row because it goes ahead at 0 energy, as the table of passing cases shows.
INSTANTIATE_TEST_SUITE_P(
    Languages, PreFightWithoutEnergy,
    ::testing::Values(NoEnergyCase{"VersusSpanish", PlayMode::Versus, "es", "Energía insuficiente",
                                   "Volviendo al menú principal.", "Aceptar"},
                      NoEnergyCase{"VersusEnglish", PlayMode::Versus, "en", "No energy",
                                   "Returning to the main menu.", "OK"},
                      // Practice costs nothing, yet it is refused like any other fight.
                      NoEnergyCase{"PracticeEnglish", PlayMode::Practice, "en", "No energy",
                                   "Returning to the main menu.", "OK"},
                      NoEnergyCase{"StorySpanish", PlayMode::Story, "es", "Energía insuficiente",
                                   "Volviendo al menú principal.", "Aceptar"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
