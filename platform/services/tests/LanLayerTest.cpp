#include <gtest/gtest.h>

#ifndef ASIO_STANDALONE
#define ASIO_STANDALONE
#endif
#include <asio.hpp>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/lan/LanClient.h"
#include "platform/services/lan/LanMessage.h"
#include "platform/services/lan/LanServer.h"
#include "platform/services/lan/NetworkDiscovery.h"
#include "testsupport/LogCapture.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"

namespace {

using services::LanClient;
using services::LanFrameReader;
using services::LanMessage;
using services::LanMessageKind;
using services::LanServer;
namespace LanFrame = services::LanFrame;

constexpr std::uint16_t GameMessage = 100;

// Polls until the condition holds; the real-time bound only keeps a broken test from hanging.
bool PollUntil(const std::function<void()>& poll, const std::function<bool()>& condition,
               double seconds = 5.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// Polls for a while to let anything in flight arrive (for checks that something did not happen).
void PollFor(const std::function<void()>& poll, double seconds = 0.1) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

std::string Frame(std::uint32_t length, std::uint16_t id, std::uint8_t kind, const std::string& payload) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((length >> shift) & 0xFF));
    out.push_back(static_cast<char>(id >> 8));
    out.push_back(static_cast<char>(id & 0xFF));
    out.push_back(static_cast<char>(kind));
    return out + payload;
}

// --- Framing ---------------------------------------------------------------------------------

TEST(LanFrameReader, ReadsBackIntegersAndTextsFedOneByteAtATime) {
    std::string stream = LanFrame::Encode(LanMessage::Integer(GameMessage, -123456)) +
                         LanFrame::Encode(LanMessage::Text(GameMessage + 1, "3;7")) +
                         LanFrame::Encode(LanMessage::Text(GameMessage, ""));
    LanFrameReader reader;
    std::vector<LanMessage> messages;
    for (char byte : stream) {
        reader.Feed(std::string_view(&byte, 1));
        for (LanFrameReader::Next next = reader.Take(); next.outcome == LanFrameReader::Outcome::Message;
             next = reader.Take())
            messages.push_back(next.message);
    }
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].id, GameMessage);
    EXPECT_EQ(messages[0].ReadInteger().Value(), -123456);
    EXPECT_EQ(messages[1].id, GameMessage + 1);
    EXPECT_EQ(messages[1].ReadText().Value(), "3;7");
    EXPECT_EQ(messages[2].ReadText().Value(), "");
    EXPECT_EQ(reader.Buffered(), 0u);
}

TEST(LanFrameReader, TakesATextOfTheFullLengthAndRefusesToWriteALongerOne) {
    const std::string longest(LanFrame::MaxTextBytes, 'x');
    LanFrameReader reader;
    reader.Feed(LanFrame::Encode(LanMessage::Text(GameMessage, longest)));
    LanFrameReader::Next next = reader.Take();
    ASSERT_EQ(next.outcome, LanFrameReader::Outcome::Message);
    EXPECT_EQ(next.message.text, longest);
    EXPECT_THROW(LanFrame::Encode(LanMessage::Text(GameMessage, longest + "x")), utility::Exception);
}

TEST(LanMessage, ReadingTheOtherKindFailsInsteadOfGivingZero) {
    const utility::Result<std::int32_t> number = LanMessage::Text(GameMessage, "12").ReadInteger();
    ASSERT_FALSE(number.Ok());
    EXPECT_NE(number.Error().find("text where an integer was expected"), std::string::npos);
    EXPECT_FALSE(LanMessage::Integer(GameMessage, 12).ReadText().Ok());
}

struct ReaderCase {
    std::string name;
    std::string bytes;
    LanFrameReader::Outcome outcome;
    std::string reason;  // a fragment of the reason
};

class LanFrameReaderRejects : public testing::TestWithParam<ReaderCase> {};

TEST_P(LanFrameReaderRejects, BadFrame) {
    const ReaderCase& c = GetParam();
    LanFrameReader reader;
    reader.Feed(c.bytes);
    const LanFrameReader::Next next = reader.Take();
    EXPECT_EQ(next.outcome, c.outcome);
    EXPECT_NE(next.reason.find(c.reason), std::string::npos) << next.reason;
    if (c.outcome == LanFrameReader::Outcome::Rejected) {
        // The stream goes on after a rejected frame.
        reader.Feed(LanFrame::Encode(LanMessage::Integer(GameMessage, 5)));
        const LanFrameReader::Next after = reader.Take();
        ASSERT_EQ(after.outcome, LanFrameReader::Outcome::Message);
        EXPECT_EQ(after.message.integer, 5);
    } else {
        EXPECT_TRUE(reader.IsBroken());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, LanFrameReaderRejects,
    testing::Values(ReaderCase{"Garbage", "GET / HTTP/1.1\r\n\r\n", LanFrameReader::Outcome::Broken, "bytes"},
                    ReaderCase{"Oversized", Frame(5000, GameMessage, 2, ""), LanFrameReader::Outcome::Broken,
                               "a frame of 5000 bytes"},
                    ReaderCase{"ShorterThanItsHeader", Frame(2, GameMessage, 1, ""),
                               LanFrameReader::Outcome::Broken, "a frame of 2 bytes"},
                    ReaderCase{"IntegerOfTwoBytes", Frame(5, GameMessage, 1, "ab"),
                               LanFrameReader::Outcome::Rejected, "an integer of 2 bytes"},
                    ReaderCase{"UnknownKind", Frame(4, GameMessage, 9, "a"),
                               LanFrameReader::Outcome::Rejected, "unknown kind 9"},
                    ReaderCase{"ConnectionNoticeFromAPeer", Frame(7, LanMessage::ConnectId, 1, "abcd"),
                               LanFrameReader::Outcome::Rejected, "reserved"},
                    ReaderCase{"DisconnectionNoticeFromAPeer", Frame(3, LanMessage::DisconnectId, 2, ""),
                               LanFrameReader::Outcome::Rejected, "reserved"}),
    [](const testing::TestParamInfo<ReaderCase>& param) { return param.param.name; });

// --- Server and client on loopback -------------------------------------------------------------

class LanServerClient : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Listen(0, "127.0.0.1", 1).Ok());
        server.RegisterHandler(LanMessage::ConnectId,
                               [this](const LanMessage& m) { serverConnects.push_back(m); });
        server.RegisterHandler(LanMessage::DisconnectId,
                               [this](const LanMessage& m) { serverDisconnects.push_back(m); });
        server.RegisterHandler(GameMessage, [this](const LanMessage& m) { serverGot.push_back(m); });
        client.RegisterHandler(LanMessage::ConnectId, [this](const LanMessage&) { ++clientConnects; });
        client.RegisterHandler(LanMessage::DisconnectId, [this](const LanMessage&) { ++clientDisconnects; });
        client.RegisterHandler(GameMessage, [this](const LanMessage& m) { clientGot.push_back(m); });
    }
    void PollBoth() {
        server.Poll();
        client.Poll();
    }
    bool Until(const std::function<bool()>& condition) {
        return PollUntil([this] { PollBoth(); }, condition);
    }
    void ConnectClient() {
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()).Ok());
        ASSERT_TRUE(Until([this] { return clientConnects == 1 && serverConnects.size() == 1; }));
    }

    testsupport::LogCapture log{true};
    LanServer server;
    LanClient client;
    std::vector<LanMessage> serverConnects, serverDisconnects, serverGot, clientGot;
    int clientConnects = 0, clientDisconnects = 0;
};

TEST_F(LanServerClient, MessagesTravelBothWaysWithTheConnectionTheyCameOn) {
    ConnectClient();
    EXPECT_TRUE(client.Send(LanMessage::Integer(GameMessage, 42)));
    ASSERT_TRUE(Until([this] { return serverGot.size() == 1; }));
    EXPECT_EQ(serverGot[0].integer, 42);
    EXPECT_EQ(serverGot[0].connectionId, serverConnects[0].connectionId);

    server.SendToAll(LanMessage::Text(GameMessage, "3;7"));
    ASSERT_TRUE(Until([this] { return clientGot.size() == 1; }));
    EXPECT_EQ(clientGot[0].text, "3;7");
}

TEST_F(LanServerClient, AClientLeavingRaisesTheDisconnectionNoticeOnTheServerOnly) {
    ConnectClient();
    client.Shutdown();
    ASSERT_TRUE(Until([this] { return serverDisconnects.size() == 1; }));
    EXPECT_EQ(serverDisconnects[0].connectionId, serverConnects[0].connectionId);
    EXPECT_EQ(server.ConnectionCount(), 0);
    EXPECT_EQ(clientDisconnects, 0);
    EXPECT_FALSE(client.Send(LanMessage::Integer(GameMessage, 1)));
}

TEST_F(LanServerClient, TheServerShuttingDownRaisesTheDisconnectionNoticeOnTheClient) {
    ConnectClient();
    server.Shutdown();
    EXPECT_FALSE(server.IsActive());
    ASSERT_TRUE(Until([this] { return clientDisconnects == 1; }));
    EXPECT_FALSE(client.IsConnected());
    EXPECT_TRUE(serverDisconnects.empty());
}

TEST_F(LanServerClient, ASecondConnectionIsRefusedAndTheFirstGoesOn) {
    ConnectClient();
    LanClient second;
    int secondLost = 0;
    second.RegisterHandler(LanMessage::DisconnectId, [&](const LanMessage&) { ++secondLost; });
    ASSERT_TRUE(second.Connect("127.0.0.1", server.Port()).Ok());
    ASSERT_TRUE(PollUntil(
        [&] {
            PollBoth();
            second.Poll();
        },
        [&] { return secondLost == 1; }));
    EXPECT_TRUE(second.Send(LanMessage::Integer(GameMessage, 9)) == false);
    EXPECT_EQ(serverConnects.size(), 1u);
    EXPECT_TRUE(log.Contains("Refused a connection from 127.0.0.1: the server takes 1 connection."));
    EXPECT_TRUE(client.Send(LanMessage::Integer(GameMessage, 1)));
    ASSERT_TRUE(Until([this] { return serverGot.size() == 1; }));
}

TEST_F(LanServerClient, AConnectionThatCannotBeMadeLeavesTheClientFreeToTryAgain) {
    ASSERT_TRUE(client.Connect("127.0.0.1", static_cast<std::uint16_t>(testsupport::ClosedTcpPort())).Ok());
    ASSERT_TRUE(Until([this] { return !client.IsConnecting(); }));
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(clientDisconnects, 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Cannot connect to 127.0.0.1"));
    ConnectClient();
}

TEST_F(LanServerClient, OneConnectionAtATimeAndAddressesThatDoNotParseAreRefused) {
    EXPECT_FALSE(client.Connect("not an address", 4567).Ok());
    ConnectClient();
    const utility::Status again = client.Connect("127.0.0.1", server.Port());
    ASSERT_FALSE(again.Ok());
    EXPECT_NE(again.Error().find("already connected"), std::string::npos);
}

TEST_F(LanServerClient, AHandlerMayShutTheServerDownWithoutTheRestOfTheFrameRunning) {
    ConnectClient();
    server.RegisterHandler(GameMessage, [this](const LanMessage& m) {
        serverGot.push_back(m);
        server.Shutdown();
    });
    client.Send(LanMessage::Integer(GameMessage, 1));
    client.Send(LanMessage::Integer(GameMessage, 2));
    ASSERT_TRUE(Until([this] { return !serverGot.empty(); }));
    PollFor([this] { PollBoth(); });
    EXPECT_EQ(serverGot.size(), 1u);
}

// --- Hostile peers -----------------------------------------------------------------------------

struct HostileCase {
    std::string name;
    std::string bytes;
    bool closeAfterSending;
    bool dropped;        // the server closes the connection
    std::string logged;  // a fragment of the warning
};

class LanServerHostilePeer : public testing::TestWithParam<HostileCase> {};

std::string Repeat(const std::string& frame, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += frame;
    return out;
}

TEST_P(LanServerHostilePeer, IsLoggedAndTheServerGoesOn) {
    const HostileCase& c = GetParam();
    testsupport::LogCapture log(true);
    LanServer server;
    ASSERT_TRUE(server.Listen(0, "127.0.0.1", 2).Ok());
    int handled = 0, lost = 0;
    server.RegisterHandler(GameMessage, [&](const LanMessage&) { ++handled; });
    server.RegisterHandler(LanMessage::DisconnectId, [&](const LanMessage&) { ++lost; });

    asio::io_context io;
    asio::ip::tcp::socket raw(io);
    raw.connect({asio::ip::make_address("127.0.0.1"), server.Port()});
    ASSERT_TRUE(PollUntil([&] { server.Poll(); }, [&] { return server.ConnectionCount() == 1; }));
    asio::write(raw, asio::buffer(c.bytes));
    if (c.closeAfterSending) raw.close();

    const auto poll = [&] { server.Poll(); };
    if (c.dropped) {
        ASSERT_TRUE(PollUntil(poll, [&] { return lost == 1; }));
        EXPECT_EQ(server.ConnectionCount(), 0);
        EXPECT_LT(handled, 20000);  // the flood is cut off, not served
    } else {
        // The stream is still read: a good message after the bad one arrives.
        asio::write(raw, asio::buffer(LanFrame::Encode(LanMessage::Integer(GameMessage, 1))));
        ASSERT_TRUE(PollUntil(poll, [&] { return handled == 1; }));
        EXPECT_EQ(server.ConnectionCount(), 1);
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.logged));

    // A well-behaved client is still served.
    LanClient good;
    int goodConnected = 0;
    good.RegisterHandler(LanMessage::ConnectId, [&](const LanMessage&) { ++goodConnected; });
    ASSERT_TRUE(good.Connect("127.0.0.1", server.Port()).Ok());
    const int before = handled;
    ASSERT_TRUE(PollUntil(
        [&] {
            server.Poll();
            good.Poll();
        },
        [&] { return goodConnected == 1; }));
    good.Send(LanMessage::Integer(GameMessage, 2));
    ASSERT_TRUE(PollUntil(
        [&] {
            server.Poll();
            good.Poll();
        },
        [&] { return handled == before + 1; }));
}

INSTANTIATE_TEST_SUITE_P(
    Peers, LanServerHostilePeer,
    testing::Values(
        HostileCase{"Garbage", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", false, true, "unreadable stream"},
        HostileCase{"Oversized", Frame(1 << 20, GameMessage, 2, std::string(64, 'x')), false, true,
                    "a frame of 1048576 bytes"},
        HostileCase{"TruncatedThenClosed", LanFrame::Encode(LanMessage::Integer(GameMessage, 7)).substr(0, 6),
                    true, true, "ended in the middle of a message (6 bytes dropped)"},
        HostileCase{"WrongKind", Frame(4, GameMessage, 7, "x"), false, false, "unknown kind 7"},
        HostileCase{"IntegerOfWrongSize", Frame(9, GameMessage, 1, "123456"), false, false,
                    "an integer of 6 bytes"},
        HostileCase{"ForgedConnectionNotice", Frame(7, LanMessage::ConnectId, 1, "abcd"), false, false,
                    "the id is reserved for the layer"},
        HostileCase{"UnknownId", LanFrame::Encode(LanMessage::Integer(777, 1)), false, false,
                    "Ignored message 777 from connection 1: nothing handles it."},
        HostileCase{"Flood", Repeat(LanFrame::Encode(LanMessage::Integer(GameMessage, 1)), 20000), false,
                    true, "sends messages faster than the game reads them"}),
    [](const testing::TestParamInfo<HostileCase>& param) { return param.param.name; });

}  // namespace
