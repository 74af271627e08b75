/*
 * Plays the developer launcher as a developer would: choose a mode, pick heroes, pick a stage,
 * then wait for the fight or for the launcher to give up. The hub's catalogues supply the
 * identifiers, so the tests choose heroes and stages by position. A stage press starts a
 * preparation that needs real time, which is why the tests pump frames until a condition holds.
 * They then compare the fight manager, the active scene and the launcher's loading state with the
 * picks, including a refused fight and one replaced by another request.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/dev/DevFightScene.h"
#include "content/fight/FightScene.h"
#include "content/tests/MenuSceneSupport.h"
#include "core/GameManager.h"
#include "core/catalog/CharacterDefinition.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/catalog/StageManager.h"
#include "core/fight/FightManager.h"
#include "core/lan/CustomNetworkDiscovery.h"
#include "core/lan/LanIdentifiers.h"
#include "core/services/Localization.h"
#include "fight/lan/CustomHost.h"
#include "fight/launch/TestingSelectionScreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/services/lan/NetworkDiscovery.h"
#include "testsupport/LogCapture.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
// The hero's identifier is appended, not its position in the list: hero 7 would be
// ".../Heroes/Hero7".
constexpr const char* HeroPath = "Canvas/CharacterSelectionScreen/Heroes/Hero";

// The developer launcher of the shipped content over a new record, offline.
class DevFightLauncher : public ::testing::Test {
protected:
    DevFightLauncher() {
        // Goes first, so that the hub made by the next line already starts under the offline
        // settings.
        menuscene::PrepareOffline(engine);
        hub = core::GameManager::Instance();
        heroes = hub->CharacterManager()->GetAllIdentifiers();
        stages = hub->StageManager()->StageIdentifiers();
        engine.LoadScene(content::DevFightSceneName);
        engine.Step(Frame);
    }
    // Prints the captured log only after a failure. The destructor's body runs before the members
    // are destroyed, so the log is still there to read.
    ~DevFightLauncher() override {
        if (::testing::Test::HasFailure())
            for (const auto& [type, message] : log.Messages())
                std::cerr << engine::LogTypeName(type) << ": " << message << "\n";
    }

    core::GameCharacter& Hero(std::int32_t identifier) {
        return hub->CharacterManager()->GetCharacter(identifier);
    }
    // Dereferences the search result unchecked, so it may be called only while the launcher's
    // scene is loaded.
    fight::TestingSelectionScreen& Launcher() {
        return *engine.FindObjectOfType<fight::TestingSelectionScreen>();
    }
    // A panel counts as shown when its canvas group is both visible and interactable. One that is
    // missing or has no group counts as hidden, so a check for hidden also passes on a misspelt
    // name.
    bool Shown(const char* panel) {
        const engine::GameObject* object = driver.Find(std::string("Canvas/") + panel);
        const engine::CanvasGroup* group = object ? object->GetComponent<engine::CanvasGroup>() : nullptr;
        return group != nullptr && group->alpha() > 0 && group->interactable();
    }
    // A failed ASSERT here leaves only this helper and not the calling test, which goes on and
    // fails at its next check.
    void PickHero(std::int32_t hero) {
        ASSERT_TRUE(driver.PointerUp(HeroPath + std::to_string(hero)).Ok()) << "hero " << hero;
    }
    // The preparation reads the definitions on worker threads: real time between frames.
    bool RunUntil(const std::function<bool()>& condition) {
        // Gives up after 20 seconds and returns false, so a preparation that never ends fails the
        // test instead of hanging it.
        return testsupport::PumpUntil(engine, condition, 20.0);
    }

    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    engine::UiDriver driver{engine};
    core::GameManager* hub = nullptr;
    std::vector<std::int32_t> heroes;
    std::vector<std::int32_t> stages;
};

// The record is new, so the comparison with the whole catalogue also covers heroes the player has
// not unlocked.
TEST_F(DevFightLauncher, ListsEveryHeroOfTheCatalogueLockedOnesToo) {
    for (std::int32_t hero : heroes)
        EXPECT_NE(driver.Find(HeroPath + std::to_string(hero)), nullptr) << "hero " << hero;
    EXPECT_TRUE(Shown("OnlineScreen"));
    EXPECT_FALSE(Shown("CharacterSelectionScreen"));
    EXPECT_FALSE(Shown("StageSelectionScreen"));
}

TEST_F(DevFightLauncher, AVersusPairingOfTwoHeroesAndAStageReachesTheFight) {
    ASSERT_GE(heroes.size(), 3u);
    ASSERT_FALSE(stages.empty());
    // Not the first entries, and a stage other than the first when there is one: the picks must
    // be the ones fought with.
    const std::int32_t player = heroes[2];
    const std::int32_t foe = heroes[1];
    // The number in a stage button's name is its position in the stage list: "Stage1" stands for
    // stages[1], whatever that stage's identifier is.
    const int stageButton = stages.size() > 1 ? 1 : 0;
    // Must be above zero, since a fight with no energy is refused. The exact value is compared
    // again at the end to show that none was spent.
    hub->PersistentData().currentEnergy = 3;

    ASSERT_TRUE(driver.Press("Canvas/OnlineScreen/VersusButton").Ok());
    EXPECT_EQ(hub->gameMode, core::PlayMode::Versus);
    EXPECT_TRUE(Shown("CharacterSelectionScreen"));
    PickHero(player);
    EXPECT_FALSE(Shown("StageSelectionScreen")) << "versus needs a second hero first";
    PickHero(foe);
    EXPECT_TRUE(Shown("StageSelectionScreen"));
    EXPECT_EQ(driver.SpriteOf("Canvas/PlayerOne/Character"),
              hub->CharacterManager()->GetCharacter(player).Portrait().name);
    EXPECT_EQ(driver.SpriteOf("Canvas/PlayerTwo/Character"),
              hub->CharacterManager()->GetCharacter(foe).Portrait().name);

    const std::string stagePath = "Canvas/StageSelectionScreen/Stage" + std::to_string(stageButton);
    ASSERT_TRUE(driver.Press(stagePath).Ok());
    EXPECT_FALSE(driver.Find(stagePath)->GetComponent<engine::Button>()->interactable())
        << "the stage buttons wait with the launcher";

    // Subscribed before the frames that carry out the preparation are run, so the start of the
    // fight cannot be missed.
    int gamesBegun = 0;
    fightengine::FightEngine& fightEngine = engine.Service<fightengine::FightEngine>();
    utility::Connection onBegin = fightEngine.OnGameBegin.Subscribe(
        [&](const fightengine::CharacterRecord&, const fightengine::CharacterRecord&,
            const fightengine::StageSlot&) { ++gamesBegun; });
    ASSERT_TRUE(RunUntil([&] { return gamesBegun > 0; })) << "the fight never began";
    EXPECT_EQ(engine.activeScene().name(), content::FightSceneName);

    core::FightManager& fights = *hub->FightManager();
    ASSERT_NE(fights.stageDefinition, nullptr);
    // Compares the addresses of the definitions: the fight must use the very object the catalogue
    // holds for the pressed stage.
    EXPECT_EQ(fights.stageDefinition.get(), hub->StageManager()
                                                ->GetGameStage(stages[static_cast<std::size_t>(stageButton)])
                                                ->StageDefinition()
                                                .get());
    fightengine::FightRoot* fightRoot = fightEngine.CurrentFight();
    ASSERT_NE(fightRoot, nullptr);
    EXPECT_EQ(fightRoot->GetPlayer1()->characterName, hub->CharacterManager()->GetCharacter(player).Name());
    EXPECT_EQ(fightRoot->GetPlayer2()->characterName, hub->CharacterManager()->GetCharacter(foe).Name());
    EXPECT_TRUE(fightRoot->IsCPU(2));
    EXPECT_EQ(hub->PersistentData().currentEnergy, 3) << "a developer's fight spends no energy";
    // The handler refers to the local counter, so it is disconnected before that counter goes out
    // of scope.
    onBegin.Disconnect();
}

TEST_F(DevFightLauncher, AFightPreparedForSomeoneElseIsNotOpened) {
    ASSERT_GE(heroes.size(), 4u);
    ASSERT_TRUE(driver.Press("Canvas/OnlineScreen/VersusButton").Ok());
    PickHero(heroes[1]);
    PickHero(heroes[2]);
    ASSERT_TRUE(driver.Press("Canvas/StageSelectionScreen/Stage0").Ok());
    ASSERT_TRUE(Launcher().IsLoading());

    // A request from elsewhere takes the fight manager over before the launcher's is ready.
    bool otherReady = false;
    utility::Connection onReady =
        hub->FightManager()->OnFightPreparationReady.Subscribe([&] { otherReady = true; });
    // Goes straight to the fight manager while the launcher is still loading. The launcher also
    // hears that a fight is ready and has to notice that it is not the pairing it asked for.
    hub->FightManager()->RequestFight(heroes[3], heroes[3], stages.front());
    ASSERT_TRUE(RunUntil([&] { return otherReady; }));
    // Half a second more, 30 frames, gives the launcher time to react, so a scene opened by
    // mistake would be seen below.
    engine.RunFor(0.5, Frame);

    EXPECT_EQ(engine.activeScene().name(), content::DevFightSceneName);
    EXPECT_FALSE(Launcher().IsLoading());
    EXPECT_TRUE(
        driver.Find("Canvas/StageSelectionScreen/Stage0")->GetComponent<engine::Button>()->interactable())
        << "the developer can start the pairing again";
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    onReady.Disconnect();
}

TEST_F(DevFightLauncher, ARefusedFightIsLoggedAndTheStagesAreGivenBack) {
    // No energy is what makes the fight manager refuse the request.
    hub->PersistentData().currentEnergy = 0;
    ASSERT_TRUE(driver.Press("Canvas/OnlineScreen/VersusButton").Ok());
    PickHero(heroes[0]);
    // Picking the same hero twice is allowed: the second press counts as the opponent's pick.
    PickHero(heroes[0]);
    ASSERT_TRUE(driver.Press("Canvas/StageSelectionScreen/Stage0").Ok());
    engine.RunFor(0.5, Frame);

    EXPECT_EQ(engine.activeScene().name(), content::DevFightSceneName);
    EXPECT_FALSE(Launcher().IsLoading());
    EXPECT_TRUE(
        driver.Find("Canvas/StageSelectionScreen/Stage0")->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(log.Contains("[TestingSelectionScreen] The fight was refused: Insufficient energy"));
}

// --- Picks in each mode --------------------------------------------------------------------------

struct ModeCase {
    std::string name;
    const char* modeButton;
    core::PlayMode mode;
    // Compared with the hub only in LAN modes; for versus the value is not looked at.
    bool host;
    int picksBeforeStages;
};

// Joins the launcher fixture with a parameter, so each mode runs as a test of its own on a freshly
// loaded launcher.
class DevFightLauncherModes : public DevFightLauncher, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DevFightLauncherModes, ShowTheStagesAfterTheirNumberOfPicks) {
    const ModeCase& c = GetParam();
    ASSERT_TRUE(driver.Press(std::string("Canvas/OnlineScreen/") + c.modeButton).Ok());
    EXPECT_EQ(hub->gameMode, c.mode);
    const bool lan = c.mode == core::PlayMode::Online;
    if (lan) {
        EXPECT_EQ(hub->isNetworkHost, c.host);
    }
    EXPECT_FALSE(Shown("OnlineScreen"));
    EXPECT_EQ(driver.IsActive("Canvas/PlayerTwo"), !lan) << "LAN play shows one pick";
    EXPECT_EQ(driver.IsActive("Canvas/PlayerTwoLabel"), !lan);
    EXPECT_EQ(driver.Find("Canvas/OnlineActive")->GetComponent<engine::Toggle>()->isOn(), lan);
    // Counts from 1 and uses the count as the index too: versus picks heroes[1] and then
    // heroes[2], LAN only heroes[1]. Player one's portrait is thus heroes[1] in each mode.
    for (int pick = 1; pick <= c.picksBeforeStages; ++pick) {
        EXPECT_FALSE(Shown("StageSelectionScreen")) << "before pick " << pick;
        PickHero(heroes[static_cast<std::size_t>(pick)]);
    }
    EXPECT_TRUE(Shown("StageSelectionScreen"));
    EXPECT_FALSE(Shown("CharacterSelectionScreen"));
    EXPECT_EQ(driver.SpriteOf("Canvas/PlayerOne/Character"), Hero(heroes[1]).Portrait().name);
}

// The last argument turns the case's name into part of the test's name, so the names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DevFightLauncherModes,
    ::testing::Values(ModeCase{"Versus", "VersusButton", core::PlayMode::Versus, false, 2},
                      ModeCase{"LanHost", "HostButton", core::PlayMode::Online, true, 1},
                      ModeCase{"LanClient", "JoinButton", core::PlayMode::Online, false, 1}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(DevFightLauncher, ALanHostsPickStartsThePrototypeWithTheLoadedHero) {
    // Loopback only: a port the system picks, announcements to a closed port.
    engine::Settings::SetInt(core::LanGamePortKey, 0);
    engine::Settings::SetString(services::NetworkDiscovery::BroadcastAddressKey, "127.0.0.1");
    engine::Settings::SetInt(services::NetworkDiscovery::BroadcastPortKey, testsupport::ClosedUdpPort());
    // The settings above have to be in place by now, since hosting reads the port and the
    // broadcast address from them.
    ASSERT_TRUE(driver.Press("Canvas/OnlineScreen/HostButton").Ok());
    PickHero(heroes[2]);
    ASSERT_TRUE(driver.Press("Canvas/StageSelectionScreen/Stage0").Ok());
    // Loading also ends when a preparation fails, so this alone proves nothing; the prototype
    // looked up next does.
    ASSERT_TRUE(RunUntil([&] { return !Launcher().IsLoading(); }));
    engine.Step(Frame);

    const auto* prototype = engine.FindObjectOfType<fight::CustomHost>();
    ASSERT_NE(prototype, nullptr) << "the host's prototype was not started";
    EXPECT_TRUE(prototype->IsActive());
    EXPECT_EQ(prototype->gameObject().GetComponent<core::CustomNetworkDiscovery>()->broadcastData,
              std::to_string(heroes[2]))
        << "the announcement carries the host's hero";
    EXPECT_EQ(hub->FightManager()->playerGameCharacter, &Hero(heroes[2]));
    // The definition must be loaded by the time the prototype runs, not just the hero chosen.
    EXPECT_NE(hub->FightManager()->playerGameCharacter->CharacterDefinition(), nullptr);
    EXPECT_EQ(engine.activeScene().name(), content::DevFightSceneName) << "the fight waits for the client";
}

}  // namespace
