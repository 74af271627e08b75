#include <gtest/gtest.h>

#include <vector>

#include "platform/services/SntpPacket.h"
#include "testsupport/SntpTestServer.h"

namespace {

using services::SntpFailure;
using services::SntpPacket;
using services::SntpTimestamp;
using Bytes = std::vector<std::uint8_t>;

TEST(SntpPacket, TheRequestIs48BytesWithOnlyTheClientHeaderSet) {
    const auto request = SntpPacket::MakeRequest();
    ASSERT_EQ(request.size(), 48u);
    EXPECT_EQ(request[0], 0x1B);
    for (std::size_t i = 1; i < request.size(); ++i) EXPECT_EQ(request[i], 0) << "byte " << i;
}

TEST(SntpPacket, ReadsTheTransmitTimeBigEndianAndNothingElse) {
    Bytes answer = testsupport::SntpTestServer::MakeAnswer(0x01020304u, 0xA0B0C0D0u);
    // The other time stamps hold noise that must not leak into the result.
    for (std::size_t i = 16; i < 40; ++i) answer[i] = 0xEE;
    const services::SntpOutcome outcome = SntpPacket::ReadAnswer(answer);
    ASSERT_TRUE(outcome.Succeeded()) << outcome.error;
    EXPECT_EQ(outcome.transmitTime, (SntpTimestamp{0x01020304u, 0xA0B0C0D0u}));
}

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

Bytes Truncated(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

const Bytes kGood = testsupport::SntpTestServer::MakeAnswer(3'900'000'000u, 1u);

INSTANTIATE_TEST_SUITE_P(
    Cases, SntpPacketBadAnswer,
    testing::Values(BadAnswer{"Empty", {}, "The answer has 0 bytes, fewer than 48."},
                    BadAnswer{"OneShort", Truncated(kGood, 47), "The answer has 47 bytes, fewer than 48."},
                    BadAnswer{"EchoedClientMode",
                              testsupport::SntpTestServer::MakeAnswer(3'900'000'000u, 0, 3),
                              "The answer's mode is 3, not server."},
                    BadAnswer{"BroadcastMode", testsupport::SntpTestServer::MakeAnswer(3'900'000'000u, 0, 5),
                              "The answer's mode is 5, not server."},
                    BadAnswer{"KissOfDeath", testsupport::SntpTestServer::MakeAnswer(3'900'000'000u, 0, 4, 0),
                              "The answer's stratum is 0."},
                    BadAnswer{"ZeroTransmitTime", testsupport::SntpTestServer::MakeAnswer(0, 0),
                              "The answer's transmit time is zero."},
                    BadAnswer{"AllZero", Bytes(48, 0), "The answer's mode is 0, not server."}),
    [](const testing::TestParamInfo<BadAnswer>& info) { return info.param.name; });

TEST(SntpPacket, AZeroSecondWithAFractionIsStillATime) {
    const services::SntpOutcome outcome =
        SntpPacket::ReadAnswer(testsupport::SntpTestServer::MakeAnswer(0, 1));
    ASSERT_TRUE(outcome.Succeeded());
    EXPECT_EQ(outcome.transmitTime, (SntpTimestamp{0, 1}));
}

}  // namespace
