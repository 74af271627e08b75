/*
 * Runs the LAN host and client against each other, and each of them against a raw peer, over
 * loopback sockets. The host announces itself, the client that hears it connects, and then each
 * side sends its pick: the client a hero as an integer, the host a text with hero and stage.
 * Sockets deliver in their own time, so the tests count events and pump the engine until a
 * condition holds. Tables of messages then check which bad picks are skipped and which end the
 * exchange, and a last group covers the cleaning of sender addresses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lan/CustomNetworkDiscovery.h"
#include "core/lan/GameClient.h"
#include "core/lan/GameHost.h"
#include "platform/engine/GameObject.h"
#include "platform/services/lan/LanClient.h"
#include "platform/services/lan/LanMessage.h"
#include "platform/services/lan/LanServer.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

namespace {

using core::CustomNetworkDiscovery;
using core::GameClient;
using core::GameHost;
using services::LanMessage;
using testsupport::PumpUntil;

// Both directions share this id but not the payload: the client sends an integer, the host a text
// such as 12;4.
constexpr std::uint16_t CharacterMessage = 100;

// Heroes 1 to 20 and stages 1 to 5 exist.
core::LanIdentifierChecks SmallCatalogue() {
    // These small ranges let a test separate a well-formed but unknown pick, such as hero 50 or
    // stage 9, from a message that cannot be read at all.
    core::LanIdentifierChecks checks;
    checks.isKnownCharacter = [](std::int32_t id) { return id >= 1 && id <= 20; };
    checks.isKnownStage = [](std::int32_t id) { return id >= 1 && id <= 5; };
    return checks;
}

struct Counter {
    int count = 0;
    // The handler captures this, so a counter has to stay at the same address once it is attached.
    void Attach(utility::Event<>& event) {
        event += [this] { ++count; };
    }
};

// A host and a client in one engine, each on its own object with its own discovery, all on
// loopback with ports the system picks.
class LanHostAndClient : public testing::Test {
protected:
    LanHostAndClient() {
        engine::GameObject& hostObject = engine.CreateGameObject("GameHost");
        hostDiscovery = &hostObject.AddComponent<CustomNetworkDiscovery>();
        host = &hostObject.AddComponent<GameHost>();
        engine::GameObject& clientObject = engine.CreateGameObject("GameClient");
        clientDiscovery = &clientObject.AddComponent<CustomNetworkDiscovery>();
        client = &clientObject.AddComponent<GameClient>();

        // Port 0 makes the system choose a free port, so test runs side by side do not collide.
        // The number is known only after listening starts, which is why StartBoth copies it to the
        // client.
        host->port = 0;
        host->listenAddress = "127.0.0.1";
        host->checks = SmallCatalogue();
        hostDiscovery->broadcastAddress = "127.0.0.1";
        // Ten announcements a second keep the wait for a connection short.
        hostDiscovery->broadcastInterval = 0.1f;
        clientDiscovery->broadcastPort = 0;
        clientDiscovery->listenAddress = "127.0.0.1";
        client->checks = SmallCatalogue();
        // The counters are attached before either side is initialized, so the first connection is
        // counted too.
        hostConnected.Attach(host->OnClientConnected);
        hostLost.Attach(host->OnClientDisconnected);
        hostReady.Attach(host->OnClientReady);
        clientConnected.Attach(client->OnHostConnect);
        clientLost.Attach(client->OnHostDisconnect);
        clientReady.Attach(client->OnHostReady);
    }

    // The client listens first, so that the host knows where to announce itself.
    void StartBoth() {
        client->Initialize();
        ASSERT_TRUE(clientDiscovery->IsClient());
        // The client's discovery has bound its port by now. The host must get the number before
        // Initialize, which starts the announcements.
        hostDiscovery->broadcastPort = clientDiscovery->BoundPort();
        host->Initialize();
        ASSERT_TRUE(host->IsActive());
        // Set before the engine is pumped, since the client dials this port once it hears an
        // announcement.
        client->port = host->ListeningPort();
    }
    void Connect() {
        StartBoth();
        // Waits for both ends, as one side can report the connection before the other has polled
        // its socket.
        ASSERT_TRUE(
            PumpUntil(engine, [&] { return hostConnected.count == 1 && clientConnected.count == 1; }));
    }

    // Declared ahead of the engine, so it already captures while the engine is built and still
    // does while it is destroyed.
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    CustomNetworkDiscovery* hostDiscovery = nullptr;
    GameHost* host = nullptr;
    CustomNetworkDiscovery* clientDiscovery = nullptr;
    GameClient* client = nullptr;
    Counter hostConnected, hostLost, hostReady, clientConnected, clientLost, clientReady;
};

TEST_F(LanHostAndClient, FindEachOtherAndExchangeHeroesAndStage) {
    Connect();
    EXPECT_TRUE(client->ConnectedToHost());
    EXPECT_EQ(client->RemoteIPAddress(), "127.0.0.1");
    EXPECT_FALSE(hostDiscovery->running()) << "the host stops announcing once its client is there";
    // Before any pick has arrived the host reports -1; the client's 5 replaces it below.
    EXPECT_EQ(host->RemoteCharacterId(), -1);

    client->SetLocalCharacterId(5);
    client->SendReadyMessage();
    ASSERT_TRUE(PumpUntil(engine, [&] { return hostReady.count == 1; }));
    EXPECT_EQ(host->RemoteCharacterId(), 5);

    host->SetLocalCharacterId(3);
    host->SetStageId(2);
    host->SendReadyMessage();
    ASSERT_TRUE(PumpUntil(engine, [&] { return clientReady.count == 1; }));
    EXPECT_TRUE(client->HostIsReady());
    EXPECT_EQ(client->RemoteCharacterId(), 3);
    EXPECT_EQ(client->StageId(), 2);
    // Ready and loaded are separate states: receiving the host's pick does not mark its hero as
    // loaded.
    EXPECT_FALSE(client->HostCharacterIsLoaded());
}

TEST_F(LanHostAndClient, RepeatedAnnouncementsDoNotReconnect) {
    Connect();
    hostDiscovery->StartAsServer();  // the host keeps announcing
    engine.Step(0.5f);
    // These go straight to the handler on top of the real announcements. All name the host already
    // connected, so no count may move.
    for (int i = 0; i < 20; ++i) client->OnReceivedHostBroadcast("127.0.0.1", "");
    // Running past 3 s on the engine clock leaves room for many announcements at 0.1 s each, not
    // just the first.
    ASSERT_TRUE(PumpUntil(engine, [&] { return engine.time().unscaledTime > 3.0f; }));
    EXPECT_EQ(hostConnected.count, 1);
    EXPECT_EQ(clientConnected.count, 1);
    EXPECT_EQ(hostLost.count, 0);
    EXPECT_EQ(clientLost.count, 0);
}

// The second address is also loopback but in IPv6 form, so it reads as a different host. A
// connected client has to ignore it and keep the address it has.
TEST_F(LanHostAndClient, TheClientStaysWithTheFirstHostItHeard) {
    Connect();
    client->OnReceivedHostBroadcast("::1", "");
    engine.Step(0.1f);
    EXPECT_EQ(client->RemoteIPAddress(), "127.0.0.1");
    EXPECT_TRUE(client->ConnectedToHost());
}

TEST_F(LanHostAndClient, AfterTheClientLeavesTheHostAnnouncesAgainAndANewClientFindsIt) {
    Connect();
    client->Deinitialize();
    ASSERT_TRUE(PumpUntil(engine, [&] { return hostLost.count == 1; }));
    EXPECT_TRUE(hostDiscovery->running());
    EXPECT_TRUE(hostDiscovery->IsServer());
    EXPECT_EQ(clientLost.count, 0) << "a client that leaves is not told it lost the host";

    client->Initialize();
    // With port 0 the system may pick another number at each start, so the host needs the client's
    // new port and a restart of its announcements to reach it.
    hostDiscovery->broadcastPort = clientDiscovery->BoundPort();
    hostDiscovery->StartAsServer();
    // The counters still hold the first connection, so 2 means exactly one new connection on each
    // side.
    ASSERT_TRUE(PumpUntil(engine, [&] { return hostConnected.count == 2 && clientConnected.count == 2; }));
}

// The side left behind is the one that is told. Here that is the client, whereas a client that
// leaves by itself raises no such event of its own.
TEST_F(LanHostAndClient, TheHostLeavingIsALostConnectionForTheClient) {
    Connect();
    host->Deinitialize();
    ASSERT_TRUE(PumpUntil(engine, [&] { return clientLost.count == 1; }));
    EXPECT_FALSE(client->ConnectedToHost());
}

// The second peer's Connect succeeds, because the refusal reaches it only later, as a disconnect
// message. The first client must not notice: the host counts one connection, and hero 4 still gets
// through afterwards.
TEST_F(LanHostAndClient, TheHostTakesOneClientAndASecondIsRefused) {
    Connect();
    services::LanClient intruder;
    int intruderLost = 0;
    intruder.RegisterHandler(LanMessage::DisconnectId, [&](const LanMessage&) { ++intruderLost; });
    ASSERT_TRUE(intruder.Connect("127.0.0.1", host->ListeningPort()).Ok());
    ASSERT_TRUE(PumpUntil(engine, [&] {
        // The intruder belongs to no engine object, so stepping the engine does not read its
        // socket; this call does.
        intruder.Poll();
        return intruderLost == 1;
    }));
    EXPECT_EQ(hostConnected.count, 1);
    EXPECT_TRUE(host->HasClient());
    client->SetLocalCharacterId(4);
    client->SendReadyMessage();
    ASSERT_TRUE(PumpUntil(engine, [&] { return hostReady.count == 1; }));
    EXPECT_EQ(host->RemoteCharacterId(), 4);
}

// Neither side was initialized, so Deinitialize must cope with having nothing to close and log no
// error or warning.
TEST_F(LanHostAndClient, UnusedHostAndClientShutDownQuietly) {
    host->Deinitialize();
    client->Deinitialize();
    engine.Step(0.1f);
    EXPECT_FALSE(host->IsActive());
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 0);
}

// --- The client's hero as the host reads it --------------------------------------------------------

struct ClientHeroCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    std::string name;
    LanMessage message;
    // Whether the message counts as a pick. A good hero follows unless the exchange ends, so true
    // leads to two ready events and false to one.
    bool ready;
    // Whether the host drops the peer over this message, in which case nothing more is sent.
    bool exchangeEnds;
    // A part of the log line to look for; an empty text skips that check.
    std::string logged;
};

class LanHostReadsTheClientsHero : public testing::TestWithParam<ClientHeroCase> {};

// A bare client connects straight to the listening port without discovery, so the table can put a
// message of any id, type or value on the wire.
TEST_P(LanHostReadsTheClientsHero, FromARawClient) {
    const ClientHeroCase& c = GetParam();
    testsupport::LogCapture log(true);
    testsupport::TestEngine engine;
    engine::GameObject& hostObject = engine.CreateGameObject("GameHost");
    hostObject.AddComponent<CustomNetworkDiscovery>().broadcastAddress = "127.0.0.1";
    GameHost& host = hostObject.AddComponent<GameHost>();
    host.port = 0;
    host.listenAddress = "127.0.0.1";
    host.checks = SmallCatalogue();
    Counter ready, lost;
    ready.Attach(host.OnClientReady);
    lost.Attach(host.OnClientDisconnected);
    host.Initialize();

    services::LanClient peer;
    int connected = 0, peerLost = 0;
    peer.RegisterHandler(LanMessage::ConnectId, [&](const LanMessage&) { ++connected; });
    peer.RegisterHandler(LanMessage::DisconnectId, [&](const LanMessage&) { ++peerLost; });
    ASSERT_TRUE(peer.Connect("127.0.0.1", host.ListeningPort()).Ok());
    // Reads the raw peer's socket each time the condition is tried, so both ends advance together.
    const auto pumpBoth = [&](const std::function<bool()>& condition) {
        return PumpUntil(engine, [&] {
            peer.Poll();
            return condition();
        });
    };
    // The host must have taken the peer before the message goes out, and the peer must know that
    // it is connected.
    ASSERT_TRUE(pumpBoth([&] { return connected == 1 && host.HasClient(); }));
    peer.Send(c.message);
    if (c.exchangeEnds) {
        // Checks the break from both ends: the peer receives a disconnect and the host raises its
        // lost event.
        ASSERT_TRUE(pumpBoth([&] { return peerLost == 1 && lost.count == 1; }));
    } else {
        // A good hero after the bad message shows the host read past it.
        peer.Send(LanMessage::Integer(CharacterMessage, 20));
        ASSERT_TRUE(pumpBoth([&] { return ready.count >= 1; }));
    }
    // Hero 7 followed by 20 gives two events. A skipped message followed by 20 gives one. Hero 999
    // ends the exchange before 20 is sent, which gives none.
    EXPECT_EQ(ready.count, c.ready ? 2 : (c.exchangeEnds ? 0 : 1));
    EXPECT_TRUE(c.logged.empty() || log.Contains(c.logged)) << c.logged;
}

// A wrong payload type or an unknown message id is logged and skipped, and the link stays up. An
// integer that names no hero, such as 999 or -1, ends the exchange.
INSTANTIATE_TEST_SUITE_P(
    Messages, LanHostReadsTheClientsHero,
    testing::Values(
        ClientHeroCase{"KnownHero", LanMessage::Integer(CharacterMessage, 7), true, false, ""},
        ClientHeroCase{"TextWhereTheHeroBelongs", LanMessage::Text(CharacterMessage, "7"), false, false,
                       "Rejected the client's hero: message 100 carries a text where an integer was "
                       "expected."},
        ClientHeroCase{"UnknownHero", LanMessage::Integer(CharacterMessage, 999), false, true,
                       "The exchange ends: the client picked hero 999, which this game does not have."},
        ClientHeroCase{"NegativeHero", LanMessage::Integer(CharacterMessage, -1), false, true,
                       "picked hero -1"},
        ClientHeroCase{"UnknownMessage", LanMessage::Integer(150, 7), false, false, "Ignored message 150"}),
    [](const testing::TestParamInfo<ClientHeroCase>& param) { return param.param.name; });

// --- The host's answer as the client reads it -----------------------------------------------------

struct HostAnswerCase {
    std::string name;
    LanMessage message;
    // As in the host's table, true leads to two ready events, since the good answer 1;1 follows a
    // message that does not end the exchange.
    bool ready;
    int hero, stage;
    bool exchangeEnds;
};

class LanClientReadsTheHostsAnswer : public testing::TestWithParam<HostAnswerCase> {};

// The mirror of the host's test: a bare server sends the case's answer first and then, if the link
// is still up, a good one that shows the client kept reading.
TEST_P(LanClientReadsTheHostsAnswer, FromARawHost) {
    const HostAnswerCase& c = GetParam();
    testsupport::LogCapture log(true);
    testsupport::TestEngine engine;
    engine::GameObject& clientObject = engine.CreateGameObject("GameClient");
    clientObject.AddComponent<CustomNetworkDiscovery>().listenAddress = "127.0.0.1";
    // Set before Initialize, which is when the discovery binds its port.
    clientObject.GetComponent<CustomNetworkDiscovery>()->broadcastPort = 0;
    GameClient& client = clientObject.AddComponent<GameClient>();
    client.checks = SmallCatalogue();
    Counter ready, lost;
    ready.Attach(client.OnHostReady);
    lost.Attach(client.OnHostDisconnect);

    services::LanServer rawHost;
    ASSERT_TRUE(rawHost.Listen(0, "127.0.0.1", 1).Ok());
    int hostLost = 0;
    rawHost.RegisterHandler(LanMessage::DisconnectId, [&](const LanMessage&) { ++hostLost; });
    client.port = rawHost.Port();
    client.Initialize();
    // Hands the announcement over directly, so no broadcast is needed. The client takes the
    // address from it and the port from client.port.
    client.OnReceivedHostBroadcast("127.0.0.1", "");
    const auto pumpBoth = [&](const std::function<bool()>& condition) {
        return PumpUntil(engine, [&] {
            rawHost.Poll();
            return condition();
        });
    };
    // The server has to count the connection before it sends, or SendToAll would have nobody to
    // reach.
    ASSERT_TRUE(pumpBoth([&] { return client.ConnectedToHost() && rawHost.ConnectionCount() == 1; }));
    rawHost.SendToAll(c.message);
    if (c.exchangeEnds) {
        ASSERT_TRUE(pumpBoth([&] { return lost.count == 1 && hostLost == 1; }));
    } else {
        rawHost.SendToAll(LanMessage::Text(CharacterMessage, "1;1"));  // read past the bad one
        ASSERT_TRUE(pumpBoth([&] { return ready.count >= 1; }));
    }
    EXPECT_EQ(ready.count, c.ready ? 2 : (c.exchangeEnds ? 0 : 1));
    if (c.ready) {
        EXPECT_EQ(client.RemoteCharacterId(), 1);  // the last answer holds
    }
}

// Sends a single answer, because the table's test overwrites the first hero with 1 before looking
// at it. Blanks around both numbers are ignored: " 12 ; 4 " gives hero 12 and stage 4.
TEST(LanClientReadsTheHostsAnswer, TheFirstGoodAnswerSetsHeroAndStage) {
    testsupport::LogCapture log(true);
    testsupport::TestEngine engine;
    engine::GameObject& clientObject = engine.CreateGameObject("GameClient");
    clientObject.AddComponent<CustomNetworkDiscovery>().listenAddress = "127.0.0.1";
    clientObject.GetComponent<CustomNetworkDiscovery>()->broadcastPort = 0;
    GameClient& client = clientObject.AddComponent<GameClient>();
    client.checks = SmallCatalogue();
    services::LanServer rawHost;
    ASSERT_TRUE(rawHost.Listen(0, "127.0.0.1", 1).Ok());
    client.port = rawHost.Port();
    client.Initialize();
    client.OnReceivedHostBroadcast("127.0.0.1", "");
    ASSERT_TRUE(PumpUntil(engine, [&] {
        rawHost.Poll();
        return client.ConnectedToHost();
    }));
    rawHost.SendToAll(LanMessage::Text(CharacterMessage, " 12 ; 4 "));
    ASSERT_TRUE(PumpUntil(engine, [&] {
        rawHost.Poll();
        return client.HostIsReady();
    }));
    EXPECT_EQ(client.RemoteCharacterId(), 12);
    EXPECT_EQ(client.StageId(), 4);
}

// A text that is not exactly two numbers is skipped, as is 99999999999, which does not fit a
// 32-bit id. By contrast 50;4 and 12;9 read well but name a hero above 20 and a stage above 5, and
// those end the exchange.
INSTANTIATE_TEST_SUITE_P(
    Answers, LanClientReadsTheHostsAnswer,
    testing::Values(
        HostAnswerCase{"HeroAndStage", LanMessage::Text(CharacterMessage, "12;4"), true, 12, 4, false},
        HostAnswerCase{"Empty", LanMessage::Text(CharacterMessage, ""), false, 0, 0, false},
        HostAnswerCase{"OneNumber", LanMessage::Text(CharacterMessage, "12"), false, 0, 0, false},
        HostAnswerCase{"ThreeNumbers", LanMessage::Text(CharacterMessage, "12;4;1"), false, 0, 0, false},
        HostAnswerCase{"NoNumbers", LanMessage::Text(CharacterMessage, "x;y"), false, 0, 0, false},
        HostAnswerCase{"StageNotANumber", LanMessage::Text(CharacterMessage, "3;x"), false, 0, 0, false},
        HostAnswerCase{"MissingStage", LanMessage::Text(CharacterMessage, "3;"), false, 0, 0, false},
        HostAnswerCase{"OutOfRange", LanMessage::Text(CharacterMessage, "99999999999;1"), false, 0, 0, false},
        HostAnswerCase{"IntegerWhereTheTextBelongs", LanMessage::Integer(CharacterMessage, 12), false, 0, 0,
                       false},
        HostAnswerCase{"UnknownHero", LanMessage::Text(CharacterMessage, "50;4"), false, 0, 0, true},
        HostAnswerCase{"UnknownStage", LanMessage::Text(CharacterMessage, "12;9"), false, 0, 0, true}),
    [](const testing::TestParamInfo<HostAnswerCase>& param) { return param.param.name; });

// --- Address cleaning -------------------------------------------------------------------------

struct AddressCase {
    std::string name, from, cleaned;
};

class CustomNetworkDiscoveryAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(CustomNetworkDiscoveryAddress, IsCleaned) {
    EXPECT_EQ(CustomNetworkDiscovery::CleanAddress(GetParam().from), GetParam().cleaned);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, CustomNetworkDiscoveryAddress,
    testing::Values(AddressCase{"MappedIPv4", "::ffff:10.0.0.5", "10.0.0.5"},
                    AddressCase{"MappedIPv4UpperCase", "::FFFF:192.168.1.20", "192.168.1.20"},
                    AddressCase{"PlainIPv4", "10.0.0.5", "10.0.0.5"},
                    AddressCase{"LinkLocalIPv6", "fe80::1", "fe80::1"},
                    AddressCase{"IPv6WithFfffInside", "2001:db8::ffff:1:2", "2001:db8::ffff:1:2"},
                    AddressCase{"IPv6Loopback", "::1", "::1"},
                    AddressCase{"MappedButNotAnIPv4", "::ffff:1.2.3", "::ffff:1.2.3"},
                    AddressCase{"TooLong", std::string(65, 'a'), ""}),
    [](const testing::TestParamInfo<AddressCase>& param) { return param.param.name; });

}  // namespace
