/*
 * Runs the exchange that comes before a LAN fight: the client hears a host's announcement,
 * connects and sends its hero, the host answers "Ready", and the fight's two slots are filled.
 * Some tests join the two real components in one engine; others set one of them against a plain
 * LanClient or LanServer to see the messages themselves. Real sockets are used, so results are
 * awaited by pumping the engine up to a limit, and what must not happen is checked after a short
 * extra run. MakeClient has to come before MakeHost, which reads the client's discovery port.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/tests/MenuSceneSupport.h"
#include "core/GameManager.h"
#include "core/catalog/CharacterDefinition.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/fight/FightManager.h"
#include "core/lan/CustomNetworkDiscovery.h"
#include "core/services/Localization.h"
#include "fight/lan/CustomClient.h"
#include "fight/lan/CustomHost.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SystemClock.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/services/lan/LanClient.h"
#include "platform/services/lan/LanMessage.h"
#include "platform/services/lan/LanServer.h"
#include "testsupport/LogCapture.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"

namespace {

using fight::CustomClient;
using fight::CustomHost;
using services::LanMessage;
using testsupport::PumpUntil;

// The prototype's host and client in one engine over the shipped catalogue, on loopback with
// ports the system picks. The fight manager is shared, so each side's hero is set just before
// that side reads it: the host announces its hero when it is made, the client sends its own once
// it has the host's.
class LanPrototype : public ::testing::Test {
protected:
    LanPrototype() {
        menuscene::PrepareOffline(engine, nullptr);
        // The hub exists only once the offline set-up above has run, so that order must stay.
        hub = core::GameManager::Instance();
        // Tests pick heroes by position in this list and assert its length first, so they do not
        // depend on particular numbers in the catalogue.
        heroes = hub->CharacterManager()->GetAllIdentifiers();
    }
    // The body runs before the members are destroyed, so the captured log can still be read. It is
    // printed for a failed test only.
    ~LanPrototype() override {
        if (::testing::Test::HasFailure())
            for (const auto& [type, message] : log.Messages())
                std::cerr << engine::LogTypeName(type) << ": " << message << "\n";
    }

    // Returns the catalogue's own object and not a copy: the fight manager keeps a pointer to it,
    // and the tests compare addresses.
    core::GameCharacter& Hero(std::int32_t identifier) {
        return hub->CharacterManager()->GetCharacter(identifier);
    }
    core::FightManager& Fights() { return *hub->FightManager(); }
    // The limit turns an exchange that never ends into a failed assertion, so the result always
    // has to be checked.
    bool RunUntil(const std::function<bool()>& condition) { return PumpUntil(engine, condition, 20.0); }

    CustomClient& MakeClient() {
        engine::GameObject& root = engine.Instantiate(
            [](engine::GameObject& object) {
                auto& discovery = object.AddComponent<core::CustomNetworkDiscovery>();
                discovery.broadcastPort = 0;
                discovery.listenAddress = "127.0.0.1";
                // This empty handler holds the place until the counting one is set below, once the
                // component can be reached through the finished object.
                object.AddComponent<CustomClient>().onExchangeDone = [] {};
            },
            "CustomClient");
        clientObject = &root;
        client = root.GetComponent<CustomClient>();
        client->onExchangeDone = [this] { ++clientDone; };
        return *client;
    }
    // Announces to the client's discovery port.
    CustomHost& MakeHost(std::int32_t announcedHero) {
        // This overwrites the slot the client reads as well, so a test that goes on to the
        // exchange sets the client's hero after this call.
        Fights().playerGameCharacter = &Hero(announcedHero);
        const std::uint16_t clientPort =
            clientObject->GetComponent<core::CustomNetworkDiscovery>()->BoundPort();
        engine::GameObject& root = engine.Instantiate(
            [clientPort](engine::GameObject& object) {
                auto& discovery = object.AddComponent<core::CustomNetworkDiscovery>();
                discovery.broadcastAddress = "127.0.0.1";
                discovery.broadcastPort = clientPort;
                // The short interval makes the host announce itself repeatedly during one
                // exchange, so the client must cope with hearing it again.
                discovery.broadcastInterval = 0.1f;
                auto& made = object.AddComponent<CustomHost>();
                made.port = 0;
                made.listenAddress = "127.0.0.1";
            },
            "CustomHost");
        hostObject = &root;
        host = root.GetComponent<CustomHost>();
        host->onExchangeDone = [this] { ++hostDone; };
        // What the client hears is an address and a hero's number, not a port. The host's port was
        // picked by the system, so it has to be handed over here before the engine runs on to the
        // connection.
        client->port = host->ListeningPort();
        return *host;
    }

    // The log is declared before the engine, so it is built first and destroyed last and outlives
    // whatever the engine does while it is taken down.
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    core::GameManager* hub = nullptr;
    std::vector<std::int32_t> heroes;
    engine::GameObject* clientObject = nullptr;
    engine::GameObject* hostObject = nullptr;
    CustomClient* client = nullptr;
    CustomHost* host = nullptr;
    // Counts and not flags, so an exchange that ends twice on one side gives 2 and fails the
    // checks for 1.
    int clientDone = 0;
    int hostDone = 0;
};

TEST_F(LanPrototype, HostAndClientExchangeTheirHeroesAndEachFillsTheOthersSlot) {
    ASSERT_GE(heroes.size(), 4u);
    const std::int32_t hostHero = heroes[3];
    const std::int32_t clientHero = heroes[1];
    MakeClient();
    MakeHost(hostHero);
    ASSERT_TRUE(host->IsActive());
    Fights().playerGameCharacter = &Hero(clientHero);

    ASSERT_TRUE(RunUntil([&] { return clientDone == 1 && hostDone == 1; })) << "the exchange never ended";
    EXPECT_EQ(client->HostIpAddress(), "127.0.0.1");
    EXPECT_EQ(client->HostCharacterId(), hostHero);
    EXPECT_EQ(host->ClientCharacterId(), clientHero);
    EXPECT_EQ(client->WaitsStarted(), 1) << "one wait for the one host, whatever it announced meanwhile";

    // The host plays player 1 and the client player 2, on both sides alike.
    const fightengine::GlobalConfig& config = engine.Service<fightengine::FightEngine>().config;
    EXPECT_EQ(config.characters[0].characterTemplate,
              Hero(hostHero).CharacterDefinition()->characterTemplate.Name());
    EXPECT_EQ(config.characters[1].characterTemplate,
              Hero(clientHero).CharacterDefinition()->characterTemplate.Name());
    EXPECT_EQ(config.characters[1].smallPortrait, Hero(clientHero).Portrait().texture);
    // The player slot last held the client's hero, set by this test. After the exchange it holds
    // the host's hero and the client's has moved to the foe slot, so the client's choice does not
    // stay as player 1.
    EXPECT_EQ(Fights().playerGameCharacter, &Hero(hostHero));
    EXPECT_EQ(Fights().foeGameCharacter, &Hero(clientHero));

    // Both sides are off the exchange's sockets; the client stays for the fight's join.
    engine.Step(0.1f);
    EXPECT_FALSE(host->IsActive());
    EXPECT_FALSE(client->ConnectedToHost());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(LanPrototype, RepeatedAnnouncementsStartOneWaitForTheExchange) {
    ASSERT_GE(heroes.size(), 3u);
    MakeClient();
    MakeHost(heroes[2]);
    for (int i = 0; i < 5; ++i) client->OnReceivedHostBroadcast("127.0.0.1", std::to_string(heroes[2]));
    client->OnReceivedHostBroadcast("127.0.0.2", std::to_string(heroes[1]));
    EXPECT_EQ(client->WaitsStarted(), 1);
    EXPECT_EQ(client->HostCharacterId(), heroes[2]);
    Fights().playerGameCharacter = &Hero(heroes[0]);
    ASSERT_TRUE(RunUntil([&] { return clientDone == 1; }));
    EXPECT_EQ(client->WaitsStarted(), 1);
    EXPECT_EQ(clientDone, 1);
}

// --- The host's answer, seen from a raw client ------------------------------------------------------

TEST_F(LanPrototype, TheHostSaysReadyOnceAndOnlyForTheClientsHero) {
    ASSERT_GE(heroes.size(), 3u);
    Fights().playerGameCharacter = &Hero(heroes[0]);
    engine::GameObject& root = engine.Instantiate(
        [](engine::GameObject& object) {
            auto& discovery = object.AddComponent<core::CustomNetworkDiscovery>();
            discovery.broadcastAddress = "127.0.0.1";
            // No client component takes part here, so the announcements go to a port where nobody
            // listens.
            discovery.broadcastPort = testsupport::ClosedUdpPort();
            auto& made = object.AddComponent<CustomHost>();
            made.port = 0;
            made.listenAddress = "127.0.0.1";
        },
        "CustomHost");
    CustomHost& raw = *root.GetComponent<CustomHost>();

    services::LanClient peer;
    std::vector<std::string> answers;
    bool connected = false;
    peer.RegisterHandler(LanMessage::ConnectId, [&](const LanMessage&) { connected = true; });
    peer.RegisterHandler(CustomHost::JoinMessageId, [&](const LanMessage& message) {
        // An answer that is not a text is recorded under a marker, so the comparison below fails
        // on it instead of reading an empty value.
        answers.push_back(message.ReadText() ? *message.ReadText() : "<not a text>");
    });
    ASSERT_TRUE(peer.Connect("127.0.0.1", raw.ListeningPort()).Ok());
    // The engine does not drive this peer. Its handlers run only inside Poll, so each wait has to
    // poll it before testing the condition.
    auto pump = [&](const std::function<bool()>& condition) {
        return RunUntil([&] {
            peer.Poll();
            return condition();
        });
    };
    ASSERT_TRUE(pump([&] { return connected; }));

    // A definition loaded for anything else is not the client's.
    core::CharacterManager& catalogue = *hub->CharacterManager();
    int loads = 0;
    utility::Connection counting = catalogue.OnCharacterDefinitionAnswered.Subscribe(
        [&](std::int32_t, bool, const std::string&) { ++loads; });
    catalogue.RetrieveFullCharacter(heroes[2]);
    ASSERT_TRUE(pump([&] { return loads == 1; }));
    // Time for a wrong answer to be sent and to arrive. RunFor does not poll the peer, so without
    // the Poll after it the list would be empty in either case.
    engine.RunFor(0.3, 0.05f);
    peer.Poll();
    EXPECT_TRUE(answers.empty());

    ASSERT_TRUE(peer.Send(LanMessage::Integer(CustomHost::JoinMessageId, heroes[1])));
    ASSERT_TRUE(pump([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::string>{"Ready"});
    EXPECT_EQ(raw.ClientCharacterId(), heroes[1]);

    // The same hero loaded again, and the hero sent again, bring no second answer.
    catalogue.RetrieveFullCharacter(heroes[1]);
    ASSERT_TRUE(peer.Send(LanMessage::Integer(CustomHost::JoinMessageId, heroes[1])));
    // The first answer was for heroes[2]; two more have to come in before the peer's silence means
    // anything. Only then does the short run below show that no second "Ready" follows.
    ASSERT_TRUE(pump([&] { return loads == 3; }));
    engine.RunFor(0.3, 0.05f);
    peer.Poll();
    EXPECT_EQ(answers.size(), 1u);
    // Ends the subscription while the local counter it refers to still exists.
    counting.Disconnect();
}

// --- What the client does with what it hears ----------------------------------------------------------

struct AnnouncementCase {
    std::string name;
    std::string data;
};

// The fixture is already a gtest test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class LanPrototypeAnnouncement : public LanPrototype,
                                 public ::testing::WithParamInterface<AnnouncementCase> {};

TEST_P(LanPrototypeAnnouncement, WithoutAHeroOfTheCatalogueIsIgnoredAndLoggedOnce) {
    MakeClient();
    // The same announcement is given three times and the log line is expected once, so a host that
    // keeps repeating itself does not fill the log.
    for (int i = 0; i < 3; ++i) client->OnReceivedHostBroadcast("127.0.0.1", GetParam().data);
    engine.Step(0.1f);
    EXPECT_EQ(client->WaitsStarted(), 0);
    EXPECT_TRUE(client->HostIpAddress().empty()) << "nothing was connected";
    EXPECT_EQ(log.CountContaining("[CustomClient] Ignored the host at 127.0.0.1"), 1);
}

// "HELLO" and the empty text give no number at all, while 99999 and -1 are numbers without a hero
// in the catalogue. All four have to end the same way, before any connection is tried.
INSTANTIATE_TEST_SUITE_P(Cases, LanPrototypeAnnouncement,
                         ::testing::Values(AnnouncementCase{"NotANumber", "HELLO"},
                                           AnnouncementCase{"UnknownHero", "99999"},
                                           AnnouncementCase{"Empty", ""}, AnnouncementCase{"Negative", "-1"}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(LanPrototype, AHostLostBeforeItIsReadyIsForgottenAndTheNextHostIsJoined) {
    ASSERT_GE(heroes.size(), 3u);
    MakeClient();
    // A host that takes the client and its hero and then goes without an answer. The client has its
    // own hero from the start and the host goes only once that hero has come, so the host is lost
    // while the client waits for "Ready", however soon the host's hero loads.
    Fights().playerGameCharacter = &Hero(heroes[0]);
    // A bare server that never answers. It is not part of the engine, so the wait below has to
    // poll it by hand.
    services::LanServer silent;
    ASSERT_TRUE(silent.Listen(0, "127.0.0.1", 1).Ok());
    int silentConnections = 0;
    std::vector<std::int32_t> heroesSent;
    silent.RegisterHandler(LanMessage::ConnectId, [&](const LanMessage&) { ++silentConnections; });
    silent.RegisterHandler(CustomClient::JoinMessageId, [&](const LanMessage& message) {
        // A message without a number is stored as -1, so the comparison with the client's hero
        // fails on it.
        heroesSent.push_back(message.ReadInteger() ? *message.ReadInteger() : -1);
    });
    client->port = silent.Port();
    client->OnReceivedHostBroadcast("127.0.0.1", std::to_string(heroes[2]));
    ASSERT_TRUE(RunUntil([&] {
        silent.Poll();
        return silentConnections == 1 && !heroesSent.empty();
    })) << "the client never sent its hero to the host";
    EXPECT_TRUE(client->ConnectedToHost());
    EXPECT_EQ(heroesSent, std::vector<std::int32_t>{heroes[0]});
    silent.Shutdown();
    // The empty address is the sign that the client has let go of the host and can take up another
    // announcement.
    ASSERT_TRUE(RunUntil([&] { return client->HostIpAddress().empty(); })) << "the lost host was kept";
    EXPECT_FALSE(client->ConnectedToHost());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "the connection to the host was lost"));
    // The hero had gone out before the server closed, so the loss must show as a lost connection
    // and not as a failed send.
    EXPECT_EQ(log.CountContaining("could not be sent"), 0);

    // Listening again, it finds a real host and ends the exchange with it.
    MakeHost(heroes[1]);
    // MakeHost has just put the host's hero into the shared slot and pointed the client at the new
    // port. The client's own hero has to be put back before the client reads it.
    Fights().playerGameCharacter = &Hero(heroes[0]);
    ASSERT_TRUE(RunUntil([&] { return clientDone == 1 && hostDone == 1; }));
    // The count runs over the client's whole life: one wait for the silent host and one for the
    // real one.
    EXPECT_EQ(client->WaitsStarted(), 2);
    EXPECT_EQ(client->HostCharacterId(), heroes[1]);
}

TEST_F(LanPrototype, DestroyedMidExchangeNothingReachesTheGoneObjects) {
    ASSERT_GE(heroes.size(), 3u);
    MakeClient();
    MakeHost(heroes[2]);
    // The client has heard the host and asked for its hero's definition.
    ASSERT_TRUE(RunUntil([&] { return client->WaitsStarted() == 1; }));
    // Read before the objects are destroyed, because the fixture's host and client pointers must
    // not be used after that.
    const std::uint16_t hostPort = host->ListeningPort();
    engine.Destroy(clientObject);
    engine.Destroy(hostObject);
    // This step lets the destruction take effect before the catalogue is asked again.
    engine.Step(0.05f);

    // The catalogue still answers, and the sockets are gone: nothing may reach either side.
    core::CharacterManager& catalogue = *hub->CharacterManager();
    int loads = 0;
    utility::Connection counting = catalogue.OnCharacterDefinitionAnswered.Subscribe(
        [&](std::int32_t, bool, const std::string&) { ++loads; });
    catalogue.RetrieveFullCharacter(heroes[2]);
    // At least one and not exactly one, because the client's earlier request for the same hero may
    // be answered as well.
    ASSERT_TRUE(RunUntil([&] { return loads >= 1; }));
    engine.RunFor(0.5, 0.05f);
    // Both handlers write to counters of the fixture, which is still alive, so a late call from a
    // destroyed side would show up here as a number above 0.
    EXPECT_EQ(clientDone, 0);
    EXPECT_EQ(hostDone, 0);
    // The host's port is free again.
    services::LanServer after;
    // Listening on the very same port succeeds only if the destroyed host has closed its socket.
    EXPECT_TRUE(after.Listen(hostPort, "127.0.0.1").Ok());
    counting.Disconnect();
}

}  // namespace
