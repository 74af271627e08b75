#include <gtest/gtest.h>

#ifndef ASIO_STANDALONE
#define ASIO_STANDALONE
#endif
#include <asio.hpp>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/SettingsStore.h"
#include "platform/services/lan/NetworkDiscovery.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

namespace {

using services::NetworkDiscovery;

class RecordingDiscovery : public NetworkDiscovery {
public:
    struct Heard {
        std::string address, data;
    };
    std::vector<Heard> heard;

protected:
    void OnReceivedBroadcast(const std::string& fromAddress, const std::string& data) override {
        heard.push_back({fromAddress, data});
    }
};

// Frames on a stopped clock, to let packets in flight arrive without any broadcast falling due.
void SettleWithoutTime(engine::Engine& engine) {
    for (int i = 0; i < 50; ++i) {
        engine.Step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

class NetworkDiscoveryOnLoopback : public testing::Test {
protected:
    void SetUp() override {
        listener.broadcastPort = 0;
        listener.listenAddress = "127.0.0.1";
        ASSERT_TRUE(listener.StartAsClient());
        ASSERT_NE(listener.BoundPort(), 0);
        broadcaster.broadcastAddress = "127.0.0.1";
        broadcaster.broadcastPort = listener.BoundPort();
        broadcaster.broadcastData = "Fendrel host";
    }
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    RecordingDiscovery& listener = engine.Spawn<RecordingDiscovery>();
    NetworkDiscovery& broadcaster = engine.Spawn<NetworkDiscovery>();
};

TEST_F(NetworkDiscoveryOnLoopback, TheListenerHearsTheSenderAddressAndData) {
    ASSERT_TRUE(broadcaster.StartAsServer());
    EXPECT_TRUE(broadcaster.running());
    EXPECT_TRUE(broadcaster.IsServer());
    ASSERT_TRUE(testsupport::PumpUntil(engine, [&] { return !listener.heard.empty(); }));
    EXPECT_EQ(listener.heard[0].address, "127.0.0.1");
    EXPECT_EQ(listener.heard[0].data, "Fendrel host");
}

TEST_F(NetworkDiscoveryOnLoopback, BroadcastsAgainOnlyWhenTheIntervalHasPassed) {
    broadcaster.broadcastInterval = 1.0f;
    ASSERT_TRUE(broadcaster.StartAsServer());
    ASSERT_TRUE(testsupport::PumpUntil(
        engine, [&] { return listener.heard.size() == 1; }, 5.0));
    engine.Step(0.9f);
    SettleWithoutTime(engine);
    EXPECT_EQ(listener.heard.size(), 1u);
    engine.Step(0.2f);
    SettleWithoutTime(engine);
    EXPECT_EQ(listener.heard.size(), 2u);
}

TEST_F(NetworkDiscoveryOnLoopback, AStoppedBroadcasterIsSilentAndAStoppedListenerDeaf) {
    ASSERT_TRUE(broadcaster.StartAsServer());
    ASSERT_TRUE(testsupport::PumpUntil(engine, [&] { return !listener.heard.empty(); }));
    broadcaster.StopBroadcast();
    EXPECT_FALSE(broadcaster.running());
    const std::size_t heard = listener.heard.size();
    engine.Step(5.0f);
    SettleWithoutTime(engine);
    EXPECT_EQ(listener.heard.size(), heard);
    listener.StopBroadcast();
    EXPECT_FALSE(listener.running());
    EXPECT_EQ(listener.BoundPort(), 0);
}

TEST_F(NetworkDiscoveryOnLoopback, AnnouncementsOfAnotherKeyOrVersionAreNotHeard) {
    NetworkDiscovery& otherKey = engine.Spawn<NetworkDiscovery>();
    otherKey.broadcastAddress = "127.0.0.1";
    otherKey.broadcastPort = listener.BoundPort();
    otherKey.broadcastKey = 9999;
    NetworkDiscovery& otherVersion = engine.Spawn<NetworkDiscovery>();
    otherVersion.broadcastAddress = "127.0.0.1";
    otherVersion.broadcastPort = listener.BoundPort();
    otherVersion.broadcastVersion = 2;
    ASSERT_TRUE(otherKey.StartAsServer());
    ASSERT_TRUE(otherVersion.StartAsServer());
    // Garbage from any program on the port is dropped too.
    asio::io_context io;
    asio::ip::udp::socket raw(io, asio::ip::udp::v4());
    raw.send_to(asio::buffer(std::string("garbage")),
                {asio::ip::make_address("127.0.0.1"), listener.BoundPort()});
    SettleWithoutTime(engine);
    EXPECT_TRUE(listener.heard.empty());
    ASSERT_TRUE(broadcaster.StartAsServer());
    ASSERT_TRUE(testsupport::PumpUntil(engine, [&] { return !listener.heard.empty(); }));
    EXPECT_EQ(listener.heard[0].data, "Fendrel host");
}

TEST_F(NetworkDiscoveryOnLoopback, TheStoredAddressAndPortOverrideTheComponentsOwn) {
    ASSERT_TRUE(engine.Settings().SetString(NetworkDiscovery::BroadcastAddressKey, "127.0.0.1").Ok());
    ASSERT_TRUE(engine.Settings().SetInt(NetworkDiscovery::BroadcastPortKey, listener.BoundPort()).Ok());
    NetworkDiscovery& configured = engine.Spawn<NetworkDiscovery>();
    EXPECT_EQ(configured.broadcastAddress, NetworkDiscovery::LimitedBroadcastAddress);
    ASSERT_TRUE(configured.Initialize());
    EXPECT_EQ(configured.broadcastAddress, "127.0.0.1");
    ASSERT_TRUE(configured.StartAsServer());
    ASSERT_TRUE(testsupport::PumpUntil(engine, [&] { return !listener.heard.empty(); }));
}

TEST(NetworkDiscovery, AnAddressThatIsNotIPv4IsAnErrorNotACrash) {
    testsupport::LogCapture log(true);
    testsupport::TestEngine engine;
    NetworkDiscovery& discovery = engine.Spawn<NetworkDiscovery>();
    discovery.broadcastAddress = "nowhere";
    EXPECT_FALSE(discovery.StartAsServer());
    EXPECT_FALSE(discovery.running());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"nowhere\" is not an IPv4 address to broadcast to."));
}

struct AnnouncementCase {
    std::string name;
    std::function<std::string(const std::string&)> mangle;
    bool heard;
};

class NetworkDiscoveryAnnouncement : public testing::TestWithParam<AnnouncementCase> {};

TEST_P(NetworkDiscoveryAnnouncement, Decodes) {
    testsupport::TestEngine engine;
    NetworkDiscovery& discovery = engine.Spawn<NetworkDiscovery>();
    discovery.broadcastData = "data";
    const std::string packet = GetParam().mangle(discovery.EncodeAnnouncement());
    const utility::Result<std::string> data = discovery.DecodeAnnouncement(packet);
    EXPECT_EQ(data.Ok(), GetParam().heard);
    if (data.Ok()) {
        EXPECT_EQ(data.Value(), "data");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Packets, NetworkDiscoveryAnnouncement,
    testing::Values(
        AnnouncementCase{"AsSent", [](const std::string& p) { return p; }, true},
        AnnouncementCase{"Cut", [](const std::string& p) { return p.substr(0, p.size() - 1); }, false},
        AnnouncementCase{"Padded", [](const std::string& p) { return p + "x"; }, false},
        AnnouncementCase{"HeaderOnly", [](const std::string& p) { return p.substr(0, 10); }, false},
        AnnouncementCase{"OtherGame", [](const std::string& p) { return "XXXX" + p.substr(4); }, false},
        AnnouncementCase{"Empty", [](const std::string&) { return std::string(); }, false}),
    [](const testing::TestParamInfo<AnnouncementCase>& param) { return param.param.name; });

}  // namespace
