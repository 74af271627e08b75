/*
 * Checks the packet code without a socket: the bytes of a request, and how the bytes of an answer
 * become a time or a failure. Answers are built by SntpTestServer's static helpers and passed
 * straight to ReadAnswer. Two parameterised suites hold the cases: good ones must all give the
 * same time stamp, bad ones must each give InvalidAnswer with an exact message. A new case is one
 * more entry in the matching list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/SntpPacket.h"
#include "testsupport/SntpTestServer.h"

namespace {

using services::SntpFailure;
using services::SntpPacket;
using services::SntpTimestamp;
using testsupport::SntpTestServer;
using Bytes = std::vector<std::uint8_t>;

TEST(SntpPacket, TheRequestIs48BytesWithOnlyTheClientHeaderSet) {
    const auto request = SntpPacket::MakeRequest();
    ASSERT_EQ(request.size(), 48u);
    // 0x1B is binary 00 011 011: leap indicator 0, version 3, mode 3 for a client.
    EXPECT_EQ(request[0], 0x1B);
    for (std::size_t i = 1; i < request.size(); ++i) EXPECT_EQ(request[i], 0) << "byte " << i;
}

// The bytes of both words differ from one another, so a swapped byte order or a wrong offset
// changes the result.
TEST(SntpPacket, ReadsTheTransmitTimeBigEndianAndNothingElse) {
    Bytes answer = SntpTestServer::MakeAnswer(0x01020304u, 0xA0B0C0D0u);
    // The other time stamps hold noise that must not leak into the result.
    for (std::size_t i = 16; i < 40; ++i) answer[i] = 0xEE;
    const services::SntpOutcome outcome = SntpPacket::ReadAnswer(answer);
    ASSERT_TRUE(outcome.Succeeded()) << outcome.error;
    EXPECT_EQ(outcome.transmitTime, (SntpTimestamp{0x01020304u, 0xA0B0C0D0u}));
}

// The name becomes the test's suffix, so it must be unique within the suite and made of letters,
// digits or underscores.
struct GoodAnswer {
    const char* name;
    Bytes bytes;
};

class SntpPacketGoodAnswer : public testing::TestWithParam<GoodAnswer> {};

// Only the transmit time is read: a server that fills in nothing else still gives the time.
TEST_P(SntpPacketGoodAnswer, GivesItsTransmitTime) {
    const services::SntpOutcome outcome = SntpPacket::ReadAnswer(GetParam().bytes);
    ASSERT_TRUE(outcome.Succeeded()) << outcome.error;
    EXPECT_EQ(outcome.transmitTime, (SntpTimestamp{3'900'000'000u, 0x80000000u}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SntpPacketGoodAnswer,
    testing::Values(GoodAnswer{"TransmitTimeOnly",
                               SntpTestServer::TransmitTimeOnly(3'900'000'000u, 0x80000000u)},
                    GoodAnswer{"ClientMode", SntpTestServer::MakeAnswer(3'900'000'000u, 0x80000000u, 3)},
                    GoodAnswer{"BroadcastMode", SntpTestServer::MakeAnswer(3'900'000'000u, 0x80000000u, 5)},
                    GoodAnswer{"StratumZero", SntpTestServer::MakeAnswer(3'900'000'000u, 0x80000000u, 4, 0)},
                    GoodAnswer{"Longer",
                               [] {
                                   Bytes bytes = SntpTestServer::MakeAnswer(3'900'000'000u, 0x80000000u);
                                   // Twenty bytes beyond the 48 of the header: extra length is
                                   // accepted, and the filler must not alter the time.
                                   bytes.resize(68, 0xEE);  // an authenticator after the header
                                   return bytes;
                               }()}),
    [](const testing::TestParamInfo<GoodAnswer>& caseInfo) { return caseInfo.param.name; });

// The last field is the full error text, so rewording a message in the reader means changing it
// here too.
struct BadAnswer {
    const char* name;
    Bytes bytes;
    const char* why;
};

class SntpPacketBadAnswer : public testing::TestWithParam<BadAnswer> {};

TEST_P(SntpPacketBadAnswer, IsNoNetworkTime) {
    const services::SntpOutcome outcome = SntpPacket::ReadAnswer(GetParam().bytes);
    EXPECT_EQ(outcome.failure, SntpFailure::InvalidAnswer);
    EXPECT_EQ(outcome.error, GetParam().why);
}

// Takes its own copy, so cutting it leaves the shared Good answer whole.
Bytes Truncated(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

const Bytes Good = SntpTestServer::MakeAnswer(3'900'000'000u, 1u);

// Right length, but zero after the first byte, so its transmit time is zero as well.
Bytes EchoedRequest() {
    const auto request = SntpPacket::MakeRequest();
    return Bytes(request.begin(), request.end());
}

// A short datagram or one without a time would set the player's clock to 1900.
INSTANTIATE_TEST_SUITE_P(
    Cases, SntpPacketBadAnswer,
    testing::Values(BadAnswer{"Empty", {}, "The answer has 0 bytes, fewer than 48."},
                    BadAnswer{"OneShort", Truncated(Good, 47), "The answer has 47 bytes, fewer than 48."},
                    BadAnswer{"ZeroTransmitTime", SntpTestServer::MakeAnswer(0, 0),
                              "The answer's transmit time is zero."},
                    BadAnswer{"EchoedRequest", EchoedRequest(), "The answer's transmit time is zero."},
                    BadAnswer{"AllZero", Bytes(48, 0), "The answer's transmit time is zero."}),
    [](const testing::TestParamInfo<BadAnswer>& caseInfo) { return caseInfo.param.name; });

// The time counts as missing when both words are zero. Here the fraction is 1, that is 1/2^32
// second, and the answer must pass.
TEST(SntpPacket, AZeroSecondWithAFractionIsStillATime) {
    const services::SntpOutcome outcome = SntpPacket::ReadAnswer(SntpTestServer::MakeAnswer(0, 1));
    ASSERT_TRUE(outcome.Succeeded());
    EXPECT_EQ(outcome.transmitTime, (SntpTimestamp{0, 1}));
}

}  // namespace
