/*
 * Plays the online lobby from both sides: the engine runs the shipped scene for one player, while
 * a bare LAN client or server on loopback stands for the other. A test enters as host or client,
 * lets the two sides find each other, then presses buttons or sends raw messages. It then checks
 * the shown screen, the popups, the requested scenes and what the peer received. Simulated time
 * moves only when the engine is stepped, while socket traffic needs repeated polling, so waits on
 * the peer go through Pump and waits on time go through RunFor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/lan/LobbyContent.h"
#include "content/tests/MenuSceneSupport.h"
#include "content/tests/ScenarioSupport.h"
#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/catalog/StageManager.h"
#include "core/fight/FightManager.h"
#include "core/lan/CustomNetworkDiscovery.h"
#include "core/lan/GameClient.h"
#include "core/lan/GameHost.h"
#include "core/lan/LanIdentifiers.h"
#include "core/services/Localization.h"
#include "core/services/TimeManager.h"
#include "fight/lan/OnlineMenuSceneManager.h"
#include "fight/lan/SyncScreen.h"
#include "interface/screens/CharacterPickScreen.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/services/lan/LanClient.h"
#include "platform/services/lan/LanMessage.h"
#include "platform/services/lan/LanServer.h"
#include "platform/services/lan/NetworkDiscovery.h"
#include "testsupport/LogCapture.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

using fight::OnlineMenuSceneManager;
using services::LanMessage;

// Length of one simulated step in seconds, so a run of 0.1 takes about six steps.
constexpr float Frame = 1.0f / 60.0f;
// Both directions share this id and differ in payload: the client sends its hero as an integer,
// the host answers with a "hero;stage" text.
constexpr std::uint16_t PickMessage = 100;
constexpr const char* HeroTile = "Canvas/CharacterPickScreen/Tiles/CharacterButton(Clone)";

// The other player's side as its bytes reach this game: a bare LAN client or server, so that the
// test says exactly what the other game sends.
struct PeerLog {
    // Counted, not flagged, so that waiting for exactly 1 also fails if a second connection is
    // reported.
    int connected = 0;
    int lost = 0;
    std::vector<std::int32_t> heroes;
    std::vector<std::string> texts;
    int lastConnection = 0;

    // Serves the client and the server alike, because both offer RegisterHandler. The handlers
    // capture this object, so the log must stay in place for as long as the LAN object can still
    // deliver messages.
    template <class Lan>
    void Listen(Lan& lan) {
        lan.RegisterHandler(LanMessage::ConnectId, [this](const LanMessage& m) {
            ++connected;
            lastConnection = m.connectionId;
        });
        lan.RegisterHandler(LanMessage::DisconnectId, [this](const LanMessage&) { ++lost; });
        // Keeps integer and text payloads apart in arrival order, so a test can check the format
        // as well as the value.
        lan.RegisterHandler(PickMessage, [this](const LanMessage& m) {
            if (m.kind == services::LanMessageKind::Integer)
                heroes.push_back(m.integer);
            else
                texts.push_back(m.text);
        });
    }
};

// The "OnlineMenu" scene of the shipped content over a new record, talking on loopback only: the
// hub's host serves 127.0.0.1 on a free port and announces itself to a closed port; the hub's
// client listens on 127.0.0.1 and hears the announcements of the test's own host.
class LobbyScene : public ::testing::Test {
protected:
    // Settings are written before the hub is fetched and before a scene is loaded, so code that
    // reads them at start-up already finds loopback addresses.
    LobbyScene() {
        menuscene::PrepareOffline(engine);
        engine::Settings::SetString(core::TimeManager::TimeServerHostKey, "127.0.0.1");
        // Nothing listens on this port, so no time server can answer and influence a test.
        engine::Settings::SetInt(core::TimeManager::TimeServerPortKey, testsupport::ClosedUdpPort());
        engine::Settings::SetString(services::NetworkDiscovery::BroadcastAddressKey, "127.0.0.1");
        // Port 0 lets the system choose a free port, so parallel runs do not collide.
        // ConnectClient asks the host for the real one; EnterAsClient overwrites this value with
        // the test server's port.
        engine::Settings::SetInt(core::LanGamePortKey, 0);
        hub = core::GameManager::Instance();
        hub->gameMode = core::PlayMode::Online;
        // Enough energy for a fight to be accepted; the refusal test lowers it to 0.
        hub->PersistentData().currentEnergy = 5;
        hub->GameHost()->listenAddress = "127.0.0.1";
        hub->GameClient()->GetComponent<core::CustomNetworkDiscovery>()->listenAddress = "127.0.0.1";
    }
    // Runs before the members are destroyed, so the engine shuts down while the log, the peer and
    // the sockets still exist.
    ~LobbyScene() override { engine.Shutdown(); }

    // The helpers that use ASSERT_ return void because such a macro leaves its function with a
    // plain return.
    void EnterAsHost() {
        hub->isNetworkHost = true;
        engine::Settings::SetInt(services::NetworkDiscovery::BroadcastPortKey, testsupport::ClosedUdpPort());
        Enter();
        ASSERT_TRUE(hub->GameHost()->IsActive());
    }
    void EnterAsClient() {
        hub->isNetworkHost = false;
        // With port 0 the hub's discovery binds a free port, which AnnounceHost later reads back
        // through BoundPort.
        engine::Settings::SetInt(services::NetworkDiscovery::BroadcastPortKey, 0);
        // The server has to listen before the scene loads: its port is known only after Listen and
        // must be in the settings by the time the hub's client wants to connect.
        server = std::make_unique<services::LanServer>("TestHost");
        ASSERT_TRUE(server->Listen(0, "127.0.0.1", 1).Ok());
        peer.Listen(*server);
        engine::Settings::SetInt(core::LanGamePortKey, server->Port());
        Enter();
    }
    void Enter() {
        engine.LoadScene(content::LobbySceneName);
        engine.Step(Frame);         // loads the scene
        // This tenth of a second already counts towards time-outs that start with the scene, which
        // matters for the margins in the time-out tests.
        engine.RunFor(0.1, Frame);  // the navigator shows the search screen
        ASSERT_EQ(engine.activeScene().name(), content::LobbySceneName);
        ASSERT_NE(Lobby(), nullptr);
    }

    // The test's client finds the hub's host on its port.
    void ConnectClient() {
        client = std::make_unique<services::LanClient>("TestClient");
        // Handlers are in place before Connect, so the connect message cannot arrive unheard.
        peer.Listen(*client);
        ASSERT_TRUE(client->Connect("127.0.0.1", hub->GameHost()->ListeningPort()).Ok());
        // Waits for both ends: the peer has seen the connection and the hub has moved on to the
        // hero pick. Either may come first.
        ASSERT_TRUE(Pump([&] { return peer.connected == 1 && Shown() == "CharacterPickScreen"; }))
            << "shown: " << Shown();
    }
    // The test's host announces itself to the hub's client, which connects.
    void AnnounceHost() {
        engine::GameObject& object = engine.CreateGameObject("TestHostDiscovery");
        auto& discovery = object.AddComponent<services::NetworkDiscovery>();
        ASSERT_TRUE(discovery.Initialize());
        discovery.broadcastAddress = "127.0.0.1";
        // Aims at the port that the hub's discovery really bound, so the scene must have been
        // entered as client before. A 0 here would mean that nothing is bound, hence the check
        // before the start.
        discovery.broadcastPort =
            hub->GameClient()->GetComponent<core::CustomNetworkDiscovery>()->BoundPort();
        // A short interval lets the hub hear an announcement within a few frames.
        discovery.broadcastInterval = 0.1f;
        ASSERT_NE(discovery.broadcastPort, 0);
        ASSERT_TRUE(discovery.StartAsServer());
        ASSERT_TRUE(Pump([&] { return peer.connected == 1 && Shown() == "CharacterPickScreen"; }))
            << "shown: " << Shown();
    }

    // Steps the engine (letting the sockets work between frames) until the condition holds.
    bool Pump(const std::function<bool()>& condition) {
        // The bare client and server are not engine objects, so they are polled by hand; a test
        // may have created neither or just one. Polling comes before the condition, so messages
        // handled in this round already count.
        return testsupport::PumpUntil(engine, [&] {
            if (client) client->Poll();
            if (server) server->Poll();
            return condition();
        });
    }
    // Gives screen switches one simulated second to finish. It does not poll the peer, so what the
    // hub sends meanwhile shows up in the peer log only at the next Pump.
    void Settle() { engine.RunFor(1.0, Frame); }

    // The first hero of the pick screen, picked and confirmed as a player would.
    std::int32_t PickFirstHero() {
        // EXPECT_ is used because this method returns a value. The hero is read before the
        // confirmation, which moves on to another screen.
        EXPECT_TRUE(driver.PointerUp(HeroTile).Ok());
        const std::int32_t hero = PickedHero();
        EXPECT_TRUE(driver.Press("Canvas/CharacterPickScreen/ContinueButton").Ok());
        return hero;
    }
    // Reads the choice from the screen's own display, so the pick screen must exist in the scene.
    // The result is -1 while no hero is linked.
    std::int32_t PickedHero() {
        auto* pick = ui::ScreenManager::Instance()->GetScreenOfType<interface::CharacterPickScreen>();
        const core::GameCharacter* hero = pick->selectedCharacterDisplay->LinkedCharacter();
        return hero ? hero->Identifier() : -1;
    }
    // A hero of the catalogue other than `not`, for the other player.
    std::int32_t OtherHero(std::int32_t other) {
        // Takes the first id that differs: with heroes 1, 2, 3 an argument of 1 gives 2. Passing
        // -1 simply gives the first hero, as long as no hero has that id.
        for (std::int32_t id : hub->CharacterManager()->GetAllIdentifiers())
            if (id != other) return id;
        // With no second hero in the catalogue, both players get the same one.
        return other;
    }
    // Needs at least one stage in the catalogue, since front() on an empty list is undefined.
    std::int32_t FirstStage() { return hub->StageManager()->StageIdentifiers().front(); }
    std::int32_t UnknownHero() {
        // Counts up past ids in use: if 1000 and 1001 were taken, the result would be 1002. This
        // keeps the id unknown even when the catalogue grows.
        std::int32_t id = 1000;
        const std::vector<std::int32_t> heroes = hub->CharacterManager()->GetAllIdentifiers();
        while (std::find(heroes.begin(), heroes.end(), id) != heroes.end()) ++id;
        return id;
    }

    // Null once the lobby scene has been left, which the scene life test relies on.
    OnlineMenuSceneManager* Lobby() { return engine.FindObjectOfType<OnlineMenuSceneManager>(); }
    fight::SyncScreen* Sync() { return ui::ScreenManager::Instance()->GetScreenOfType<fight::SyncScreen>(); }
    // Gives "none" when there is no navigator or no shown screen, so conditions and failure
    // messages can use it at any moment.
    std::string Shown() {
        ui::ScreenManager* screens = ui::ScreenManager::Instance();
        const auto state = screens ? screens->ShownScreen() : std::nullopt;
        return state ? state->type : std::string("none");
    }
    // The fallback keeps a missing label apart from an empty one; several tests expect the sync
    // title to be exactly "".
    std::string Text(const std::string& path) { return driver.TextOf(path).value_or("<no label>"); }
    bool MessageShown(const std::string& title, const std::string& caption) {
        return Text("@MessageBoxPopup/Panel/Title") == title &&
               Text("@MessageBoxPopup/Panel/Caption") == caption;
    }
    // Concerns the request for a load, not its completion, so it can be true right after a button
    // press, before the next step.
    bool Requested(const std::string& scene) { return scenario::WasRequested(engine, scene); }

    // Members are destroyed in reverse order of declaration. The log therefore covers the engine's
    // whole life, and the peer log outlives the client and server whose handlers point into it.
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    engine::UiDriver driver{engine};
    core::GameManager* hub = nullptr;
    PeerLog peer;
    std::unique_ptr<services::LanClient> client;
    std::unique_ptr<services::LanServer> server;
};

// --- Both ready -------------------------------------------------------------------------------------

TEST_F(LobbyScene, TheHostPicksHeroAndStageAndBothPlayersFightWithTheHostsHeroFirst) {
    EnterAsHost();
    EXPECT_TRUE(log.Contains("Host initialized."));
    EXPECT_EQ(Shown(), "SyncScreen");
    EXPECT_EQ(Text("Canvas/SyncScreen/Title"), "Looking for players...");
    ConnectClient();
    // The search is over: its text is gone and its time-out stopped, so the host can take its time
    // over the hero.
    EXPECT_EQ(Text("Canvas/SyncScreen/Title"), "");
    EXPECT_FALSE(Sync()->TimeOutActive());

    // The client picked first: its hero is there before the host has picked anything.
    const std::int32_t clientHero = OtherHero(-1);
    // The early pick has to be kept until the host has confirmed both hero and stage, two screens
    // later.
    ASSERT_TRUE(client->Send(LanMessage::Integer(PickMessage, clientHero)));
    ASSERT_TRUE(Pump([&] { return Lobby()->IsClientReady(); }));

    const std::int32_t hostHero = PickFirstHero();
    Settle();
    ASSERT_EQ(Shown(), "StagePickScreen");
    // No stage is touched before confirming, so the screen's initial choice must be the first
    // stage, as the text checked below shows.
    ASSERT_TRUE(driver.Press("Canvas/StagePickScreen/ContinueButton").Ok());
    ASSERT_TRUE(Pump([&] { return Requested("FendrelPreloader"); })) << "shown: " << Shown();
    ASSERT_TRUE(Pump([&] { return !peer.texts.empty(); }));
    // Hero 3 on stage 7 would read "3;7". Comparing the whole list also proves that the answer was
    // sent just once.
    EXPECT_EQ(peer.texts,
              std::vector<std::string>{std::to_string(hostHero) + ";" + std::to_string(FirstStage())});

    const core::FightManager* fights = hub->FightManager();
    ASSERT_NE(fights->playerGameCharacter, nullptr);
    ASSERT_NE(fights->foeGameCharacter, nullptr);
    EXPECT_EQ(fights->playerGameCharacter->Identifier(), hostHero);
    EXPECT_EQ(fights->foeGameCharacter->Identifier(), clientHero);
    EXPECT_FALSE(Requested("MainMenu"));
    EXPECT_TRUE(hub->GameHost()->IsActive()) << "the host stays with its client into the fight";
}

TEST_F(LobbyScene, TheClientSendsItsHeroAndFightsAsPlayerTwoOnTheHostsStage) {
    EnterAsClient();
    EXPECT_TRUE(log.Contains("Client initialized."));
    EXPECT_EQ(Shown(), "SyncScreen");
    AnnounceHost();
    EXPECT_EQ(hub->GameClient()->RemoteIPAddress(), "127.0.0.1");

    const std::int32_t clientHero = PickFirstHero();
    ASSERT_TRUE(Pump([&] { return peer.heroes.size() == 1; }));
    EXPECT_EQ(peer.heroes.front(), clientHero);
    Settle();
    EXPECT_EQ(Shown(), "SyncScreen");
    EXPECT_EQ(Text("Canvas/SyncScreen/Title"), "");
    // The client's own pick must not start the fight; it waits for the host's answer, which
    // carries the stage.
    EXPECT_FALSE(Requested("FendrelPreloader"));

    const std::int32_t hostHero = OtherHero(clientHero);
    server->SendToAll(
        LanMessage::Text(PickMessage, std::to_string(hostHero) + ";" + std::to_string(FirstStage())));
    ASSERT_TRUE(Pump([&] { return Requested("FendrelPreloader"); })) << "shown: " << Shown();
    const core::FightManager* fights = hub->FightManager();
    ASSERT_NE(fights->playerGameCharacter, nullptr);
    ASSERT_NE(fights->foeGameCharacter, nullptr);
    // The host's hero is the player and the client's the foe on this side too, so both games set
    // up the same fight.
    EXPECT_EQ(fights->playerGameCharacter->Identifier(), hostHero);
    EXPECT_EQ(fights->foeGameCharacter->Identifier(), clientHero);
    EXPECT_EQ(fights->stageDefinition != nullptr, true);
    EXPECT_FALSE(Requested("MainMenu"));
}

// The host's client arrives while the navigator is still on its way to the first screen: the switch
// to the hero pick asked for then must not be dropped.
TEST_F(LobbyScene, AClientThatConnectsDuringAScreenSwitchStillReachesTheHeroPick) {
    // Enter is not used here, because its run of 0.1 seconds could carry the navigator past the
    // switch this test needs to catch.
    hub->isNetworkHost = true;
    engine::Settings::SetInt(services::NetworkDiscovery::BroadcastPortKey, testsupport::ClosedUdpPort());
    engine.LoadScene(content::LobbySceneName);
    engine.Step(Frame);  // builds the scene
    const engine::Ref<ui::ScreenManager> navigator = engine.FindObjectOfType<ui::ScreenManager>();
    ASSERT_TRUE(navigator);
    // Steps at most five frames and stops at the first one in transition. The navigator is tested
    // again after each step, and the assertion below makes sure a switch is really under way.
    for (int frame = 0; frame < 5 && navigator && !navigator->IsTransitioning(); ++frame) engine.Step(Frame);
    ASSERT_TRUE(navigator && navigator->IsTransitioning());
    hub->GameHost()->OnClientConnected();  // as the host raises it when its client connects
    Settle();
    EXPECT_EQ(Shown(), "CharacterPickScreen");
}

// --- Leaving ----------------------------------------------------------------------------------------

TEST_F(LobbyScene, CancellingTheSearchShutsTheClientDownAndOpensTheHomeScreen) {
    EnterAsClient();
    // A value other than the expected one, so that finding Main afterwards proves the lobby set
    // it.
    hub->mainMenuInitialScreen = core::GameScreen::Splash;
    ASSERT_TRUE(driver.Press("Canvas/SyncScreen/CancelButton").Ok());
    EXPECT_TRUE(Requested("MainMenu"));
    EXPECT_EQ(hub->mainMenuInitialScreen, core::GameScreen::Main);
    EXPECT_FALSE(hub->GameClient()->GetComponent<core::CustomNetworkDiscovery>()->running());
}

TEST_F(LobbyScene, TheClientCancellingItsWaitIsALostConnectionForTheHost) {
    EnterAsClient();
    AnnounceHost();
    PickFirstHero();
    Settle();
    ASSERT_EQ(Shown(), "SyncScreen");
    ASSERT_TRUE(driver.Press("Canvas/SyncScreen/CancelButton").Ok());
    EXPECT_TRUE(Requested("MainMenu"));
    // The request for the menu is immediate, but the disconnect has to cross the socket, so it
    // needs pumping.
    ASSERT_TRUE(Pump([&] { return peer.lost == 1; }));
}

TEST_F(LobbyScene, TheLeaveQuestionStaysOnStayAndLeavesOnLeave) {
    EnterAsHost();
    ConnectClient();
    ASSERT_TRUE(driver.Press("Canvas/CharacterPickScreen/BackButton").Ok());
    EXPECT_EQ(Text("@YesNoPopup/Panel/Title"), "Hold on!");
    EXPECT_EQ(Text("@YesNoPopup/Panel/NoButton/Label"), "Leave");
    EXPECT_EQ(Text("@YesNoPopup/Panel/YesButton/Label"), "Stay");
    // The labels are the reverse of what the button names suggest: Yes stays and No leaves. The
    // second that follows gives a wrongly requested menu time to appear.
    ASSERT_TRUE(driver.Press("@YesNoPopup/Panel/YesButton").Ok());
    Settle();
    EXPECT_FALSE(Requested("MainMenu"));
    EXPECT_EQ(Shown(), "CharacterPickScreen");
    EXPECT_TRUE(hub->GameHost()->IsActive());

    // Asks again after a "Stay", so the popup must be able to open and answer a second time.
    ASSERT_TRUE(driver.Press("Canvas/CharacterPickScreen/BackButton").Ok());
    ASSERT_TRUE(driver.Press("@YesNoPopup/Panel/NoButton").Ok());
    EXPECT_TRUE(Requested("MainMenu"));
    EXPECT_FALSE(hub->GameHost()->IsActive());
    ASSERT_TRUE(Pump([&] { return peer.lost == 1; }));
}

TEST_F(LobbyScene, TheStagePicksBackButtonReturnsToTheHeroPick) {
    EnterAsHost();
    ConnectClient();
    PickFirstHero();
    Settle();
    ASSERT_EQ(Shown(), "StagePickScreen");
    ASSERT_TRUE(driver.Press("Canvas/StagePickScreen/BackButton").Ok());
    Settle();
    EXPECT_EQ(Shown(), "CharacterPickScreen");
}

// --- Time-outs --------------------------------------------------------------------------------------

struct SearchCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    bool host;
};

class LobbySearch : public LobbyScene, public ::testing::WithParamInterface<SearchCase> {};

// As client, the test's server does listen, but nothing announces it, so the hub keeps searching
// just as the host keeps waiting.
TEST_P(LobbySearch, TimesOutAfterFifteenSecondsWithNobodyThere) {
    if (GetParam().host)
        EnterAsHost();
    else
        EnterAsClient();
    // Entering has already used a little over 0.1 seconds, so the wait stands near 14.9 here,
    // still below 15. Another 0.4 brings it to about 15.3, just past the limit.
    engine.RunFor(14.8, Frame);
    EXPECT_FALSE(MessageShown("Time out error", "The waiting time has been exceeded."));
    EXPECT_TRUE(Sync()->TimeOutActive());
    engine.RunFor(0.4, Frame);
    ASSERT_TRUE(MessageShown("Time out error", "The waiting time has been exceeded."));
    EXPECT_EQ(Text("@MessageBoxPopup/Panel/Button/Label"), "Main menu");
    EXPECT_FALSE(hub->GameHost()->IsActive());
    EXPECT_FALSE(hub->GameClient()->GetComponent<core::CustomNetworkDiscovery>()->running());
    EXPECT_FALSE(Requested("MainMenu")) << "the message stays until the player closes it";
    ASSERT_TRUE(driver.Press("@MessageBoxPopup/Panel/Button").Ok());
    EXPECT_TRUE(Requested("MainMenu"));
}

INSTANTIATE_TEST_SUITE_P(Cases, LobbySearch,
                         ::testing::Values(SearchCase{"Host", true}, SearchCase{"Client", false}),
                         [](const ::testing::TestParamInfo<SearchCase>& entry) { return entry.param.name; });

// The connected client stays silent, so the host has picked hero and stage and lacks only the
// other hero.
TEST_F(LobbyScene, TheHostsWaitForTheClientsHeroTimesOutToo) {
    EnterAsHost();
    ConnectClient();
    PickFirstHero();
    Settle();
    ASSERT_TRUE(driver.Press("Canvas/StagePickScreen/ContinueButton").Ok());
    // Longer than the search's time-out: the other player may take a while to pick.
    engine.RunFor(OnlineMenuSceneManager::DefaultPickTimeOut - 1.0, Frame);
    EXPECT_FALSE(MessageShown("Time out error", "The waiting time has been exceeded."));
    // Ends half a second beyond the limit, counted from the confirmed stage: minus 1.0 plus 1.5.
    engine.RunFor(1.5, Frame);
    ASSERT_TRUE(MessageShown("Time out error", "The waiting time has been exceeded."));
    EXPECT_FALSE(hub->GameHost()->IsActive());
    ASSERT_TRUE(Pump([&] { return peer.lost == 1; })) << "the client learns at once that the host left";
}

TEST_F(LobbyScene, TheClientsWaitForTheHostsAnswerTimesOutToo) {
    EnterAsClient();
    AnnounceHost();
    PickFirstHero();
    // The peer server has the client's hero by now or soon, but sends no answer, so this wait can
    // end only by its time-out.
    engine.RunFor(OnlineMenuSceneManager::DefaultPickTimeOut + 0.5, Frame);
    ASSERT_TRUE(MessageShown("Time out error", "The waiting time has been exceeded."));
    ASSERT_TRUE(Pump([&] { return peer.lost == 1; }));
}

// --- Lost connections and refusals ------------------------------------------------------------------

TEST_F(LobbyScene, TheClientLeavingShowsTheHostTheLostConnection) {
    EnterAsHost();
    ConnectClient();
    // Closes the peer's end without a word to the lobby, which has to notice the loss by itself.
    client->Shutdown();
    ASSERT_TRUE(
        Pump([&] { return MessageShown("Connection lost", "The other player is no longer connected."); }));
    EXPECT_FALSE(hub->GameHost()->IsActive()) << "the host stops serving while the message is up";
    ASSERT_TRUE(driver.Press("@MessageBoxPopup/Panel/Button").Ok());
    EXPECT_TRUE(Requested("MainMenu"));
    EXPECT_EQ(hub->mainMenuInitialScreen, core::GameScreen::Main);
}

TEST_F(LobbyScene, TheHostLeavingShowsTheClientTheLostConnection) {
    EnterAsClient();
    AnnounceHost();
    server->Shutdown();
    ASSERT_TRUE(
        Pump([&] { return MessageShown("Connection lost", "The other player is no longer connected."); }));
    ASSERT_TRUE(driver.Press("@MessageBoxPopup/Panel/Button").Ok());
    EXPECT_TRUE(Requested("MainMenu"));
}

TEST_F(LobbyScene, AnUnknownHeroFromTheClientEndsTheExchange) {
    EnterAsHost();
    ConnectClient();
    ASSERT_TRUE(client->Send(LanMessage::Integer(PickMessage, UnknownHero())));
    ASSERT_TRUE(
        Pump([&] { return MessageShown("Connection lost", "The other player is no longer connected."); }));
    // The id is checked on arrival: a hero missing from the catalogue never makes the client
    // ready. The player sees the same message as for a lost connection, and the log entry tells
    // the two apart.
    EXPECT_FALSE(Lobby()->IsClientReady());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "does not have"));
    ASSERT_TRUE(Pump([&] { return peer.lost == 1; }));
    EXPECT_FALSE(Requested("FendrelPreloader"));
}

TEST_F(LobbyScene, AnUnknownHeroFromTheHostEndsTheExchange) {
    EnterAsClient();
    AnnounceHost();
    PickFirstHero();
    // The stage is a valid one, so the hero alone is the reason for the refusal.
    server->SendToAll(
        LanMessage::Text(PickMessage, std::to_string(UnknownHero()) + ";" + std::to_string(FirstStage())));
    ASSERT_TRUE(
        Pump([&] { return MessageShown("Connection lost", "The other player is no longer connected."); }));
    EXPECT_FALSE(Lobby()->IsHostReady());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "does not have"));
    // One more second, so that a fight load requested late would still be caught.
    engine.RunFor(1.0, Frame);
    EXPECT_FALSE(Requested("FendrelPreloader"));
}

TEST_F(LobbyScene, ARefusedFightShowsItsReasonAndTheOtherSideLosesTheConnectionAtOnce) {
    // Must precede the host's answer: the answer itself is valid, so the missing energy is what
    // refuses the fight.
    hub->PersistentData().currentEnergy = 0;
    EnterAsClient();
    AnnounceHost();
    PickFirstHero();
    server->SendToAll(
        LanMessage::Text(PickMessage, std::to_string(OtherHero(-1)) + ";" + std::to_string(FirstStage())));
    ASSERT_TRUE(Pump([&] { return MessageShown("Error", "Insufficient energy"); }));
    EXPECT_FALSE(Requested("FendrelPreloader"));
    ASSERT_TRUE(Pump([&] { return peer.lost == 1; }))
        << "the host must not wait for a fight that never comes";
}

// --- Scene life -------------------------------------------------------------------------------------

TEST_F(LobbyScene, ALobbyLeftForTheMainMenuNoLongerListensToTheHostOrTheFightManager) {
    EnterAsHost();
    ASSERT_TRUE(driver.Press("Canvas/SyncScreen/CancelButton").Ok());
    // The requested menu replaces the lobby during this step.
    engine.Step(Frame);
    ASSERT_EQ(engine.activeScene().name(), "MainMenu");
    ASSERT_EQ(Lobby(), nullptr);
    // Raises by hand the events the lobby reacted to while it existed. A subscription left behind
    // would run on a destroyed object or show a popup here.
    hub->GameHost()->OnClientConnected();
    hub->GameHost()->OnClientDisconnected();
    hub->FightManager()->OnFightPreparationReady();
    hub->FightManager()->OnFightPreparationFail("gone");
    engine.Step(Frame);
    // The main menu, which listens now, asks for the fight loader once; the lobby asks no more.
    const auto& requests = engine.sceneLoadRequests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), std::string("FendrelPreloader")), 1);
    EXPECT_EQ(ui::PopupManager::Instance()->GetPopup<ui::MessageBoxPopup>(), nullptr);
}

// The hub lives on between the two visits, so subscriptions kept from the first lobby would answer
// a second time and show two popups for one lost connection.
TEST_F(LobbyScene, EnteredAgainItAnswersOnceForEachEvent) {
    EnterAsHost();
    ASSERT_TRUE(driver.Press("Canvas/SyncScreen/CancelButton").Ok());
    engine.Step(Frame);
    EnterAsHost();
    ConnectClient();
    client->Shutdown();
    ASSERT_TRUE(
        Pump([&] { return MessageShown("Connection lost", "The other player is no longer connected."); }));
    // One step more gives a second popup the chance to appear before the count.
    engine.Step(Frame);
    int messages = 0;
    for (ui::MessageBoxPopup* popup : engine.FindObjectsOfType<ui::MessageBoxPopup>())
        messages += popup != nullptr;
    EXPECT_EQ(messages, 1);
}

}  // namespace
