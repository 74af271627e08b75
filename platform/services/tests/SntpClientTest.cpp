/*
 * Runs SntpClient over real loopback sockets against a time server and a name server that answer
 * when the test says so. A typical test calls Request, waits until the server holds the datagram,
 * answers it by arrival index, then waits for the completion and reads the recorded outcome.
 * Completions are recorded on the client's thread and read on the test's, so they pass through one
 * mutex. The waits must come first: asking for a request or an outcome that has not arrived yet
 * throws.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "platform/services/SntpClient.h"
#include "testsupport/DnsTestServer.h"
#include "testsupport/SntpTestServer.h"

namespace {

using namespace std::chrono_literals;
using services::SntpClient;
using services::SntpClientOptions;
using services::SntpFailure;
using services::SntpOutcome;
using services::SntpPacket;
using services::SntpTimestamp;
using testsupport::DnsTestServer;
using testsupport::SntpTestServer;

// Collects completions from the network thread; each test waits for them in real time, since the
// exchange runs over real sockets.
class Completions {
public:
    // The callback holds a bare pointer to this object, so the object must outlive a client that
    // may still complete. The tests get that order by making the client a local of the test body,
    // which ends before the fixture's members do.
    SntpClient::Completion For(int request) {
        return [this, request](const SntpOutcome& outcome) {
            std::lock_guard lock(mutex);
            // A second completion of the same request raises this count to 2 but merely overwrites
            // the outcome, so the count is what reveals a duplicate.
            ++calls[request];
            outcomes[request] = outcome;
            threads[request] = std::this_thread::get_id();
            changed.notify_all();
        };
    }
    // Counts different requests, not calls: two completions of request 0 still make one entry. The
    // predicate is checked under the lock before sleeping, so a completion that came earlier is
    // not missed. Returns false once the limit has passed.
    bool WaitFor(int count, std::chrono::milliseconds limit = 5s) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, [&] { return static_cast<int>(outcomes.size()) >= count; });
    }
    // Returns a copy, so the caller can read it without the lock. Throws std::out_of_range if the
    // request has not completed.
    SntpOutcome Outcome(int request) {
        std::lock_guard lock(mutex);
        return outcomes.at(request);
    }
    // Gives 0 for a request without a completion. The entry this inserts is in the calls map
    // alone, so WaitFor and Total, which look at outcomes, are unaffected.
    int Calls(int request) {
        std::lock_guard lock(mutex);
        return calls[request];
    }
    std::thread::id Thread(int request) {
        std::lock_guard lock(mutex);
        return threads.at(request);
    }
    int Total() {
        std::lock_guard lock(mutex);
        return static_cast<int>(outcomes.size());
    }

private:
    // Guards the three maps below, which the client's thread writes and the test's thread reads.
    std::mutex mutex;
    std::condition_variable changed;
    std::map<int, int> calls;
    std::map<int, SntpOutcome> outcomes;
    std::map<int, std::thread::id> threads;
};

// GoogleTest builds a new fixture for each test, so request and query indexes start at 0 again and
// no datagram of one test is counted in another.
class SntpClientTest : public testing::Test {
protected:
    // Names are looked up at the test's own name server, never the machine's.
    SntpClientOptions Options(std::chrono::milliseconds lookupTimeout = 3s) const {
        SntpClientOptions options;
        options.nameServers = names.Address();
        options.lookupTimeout = lookupTimeout;
        return options;
    }
    // Leaves the name servers at their default, so this suits tests that ask a numeric address.
    static SntpClientOptions ReceiveTimeout(std::chrono::milliseconds timeout) {
        SntpClientOptions options;
        options.receiveTimeout = timeout;
        return options;
    }

    SntpTestServer server;
    DnsTestServer names;
    Completions completions;
};

TEST_F(SntpClientTest, ACorrectAnswerCompletesOnceOffTheCallersThread) {
    SntpClient client;
    client.Request("127.0.0.1", server.Port(), completions.For(0));
    // Answer(0) looks up the sender of the first request and throws if none has arrived, so this
    // wait has to come before it.
    ASSERT_TRUE(server.WaitForRequests(1));
    const auto request = SntpPacket::MakeRequest();
    EXPECT_EQ(server.RequestBytes(0), SntpTestServer::Bytes(request.begin(), request.end()));
    // The fraction counts in units of 1/2^32 second, so 0x80000000 is half a second. A value with
    // both words set shows that neither is lost.
    server.Answer(0, SntpTestServer::MakeAnswer(3'900'000'100u, 0x80000000u));

    ASSERT_TRUE(completions.WaitFor(1));
    const SntpOutcome outcome = completions.Outcome(0);
    ASSERT_TRUE(outcome.Succeeded()) << outcome.error;
    EXPECT_EQ(outcome.transmitTime, (SntpTimestamp{3'900'000'100u, 0x80000000u}));
    EXPECT_NE(completions.Thread(0), std::this_thread::get_id());
    // A second answer to the same request finds its socket closed.
    server.Answer(0, SntpTestServer::MakeAnswer(1, 1));
    // Gives a wrong second completion time to arrive before the count is read.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(completions.Calls(0), 1);
}

TEST_F(SntpClientTest, AHostNameIsLookedUpAndItsAddressAsked) {
    SntpClient client(Options());
    client.Request("time.test", server.Port(), completions.For(0));
    ASSERT_TRUE(names.WaitForQueries(1));
    EXPECT_EQ(names.QueryAt(0).name, "time.test");
    EXPECT_EQ(names.QueryAt(0).type, 1) << "an IPv4 address is asked for";
    // The query is still unanswered here, so the client cannot know where to send yet.
    EXPECT_EQ(server.RequestCount(), 0);
    names.Answer(0, "127.0.0.1");
    ASSERT_TRUE(server.WaitForRequests(1));
    server.Answer(0, SntpTestServer::MakeAnswer(5, 6));
    ASSERT_TRUE(completions.WaitFor(1));
    EXPECT_TRUE(completions.Outcome(0).Succeeded()) << completions.Outcome(0).error;
}

TEST_F(SntpClientTest, AnAddressNeedsNoLookup) {
    SntpClient client(Options());
    client.Request("127.0.0.1", server.Port(), completions.For(0));
    ASSERT_TRUE(server.WaitForRequests(1));
    // The time request has arrived by now, so a lookup it depended on would already have been
    // counted.
    EXPECT_EQ(names.QueryCount(), 0);
}

// A slow name server delays only its own request: the lookups of overlapping requests are all on
// their way at once, and each request goes on as soon as its own answer comes.
TEST_F(SntpClientTest, OverlappingLookupsRunSideBySide) {
    SntpClient client(Options());
    const std::vector<std::string> hosts{"first.test", "second.test", "third.test"};
    for (int i = 0; i < 3; ++i)
        client.Request(hosts[static_cast<std::size_t>(i)], server.Port(), completions.For(i));
    ASSERT_TRUE(names.WaitForQueries(3)) << "only " << names.QueryCount() << " lookups were asked";
    // The queries may arrive in a different order from the requests, so they are found by name. A
    // missing host is recorded as a failure and 0 is returned to let the test run on.
    auto queryFor = [&](const std::string& host) {
        for (int q = 0; q < names.QueryCount(); ++q)
            if (names.QueryAt(q).name == host) return q;
        ADD_FAILURE() << "no lookup of " << host;
        return 0;
    };

    names.Answer(queryFor("third.test"), "127.0.0.1");
    ASSERT_TRUE(server.WaitForRequests(1)) << "the third request waits for the first two lookups";
    // Server indexes follow arrival: the third request is the first to know its address, so it is
    // number 0 here and number 2 in completions.
    server.Answer(0, SntpTestServer::MakeAnswer(3000, 0));
    ASSERT_TRUE(completions.WaitFor(1));
    ASSERT_TRUE(completions.Outcome(2).Succeeded()) << completions.Outcome(2).error;
    EXPECT_EQ(completions.Outcome(2).transmitTime.seconds, 3000u);

    names.Answer(queryFor("first.test"), "127.0.0.1");
    names.Answer(queryFor("second.test"), "127.0.0.1");
    // The count is cumulative: the third request's datagram plus these two.
    ASSERT_TRUE(server.WaitForRequests(3));
    // Which of the two arrived first is unknown, so both get the same time and the check below
    // looks at the number of completions.
    server.Answer(1, SntpTestServer::MakeAnswer(1000, 0));
    server.Answer(2, SntpTestServer::MakeAnswer(1000, 0));
    ASSERT_TRUE(completions.WaitFor(3));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(completions.Calls(i), 1) << hosts[static_cast<std::size_t>(i)];
}

TEST_F(SntpClientTest, NoAnswerTimesOutAfterTheReceiveTimeOut) {
    SntpClient client(ReceiveTimeout(150ms));
    // Taken before Request, so the measured time includes the whole time-out and cannot come out
    // shorter than it.
    const auto start = std::chrono::steady_clock::now();
    client.Request("127.0.0.1", server.Port(), completions.For(0));
    ASSERT_TRUE(completions.WaitFor(1));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms);
    // One datagram in all: the client did not send the request again while it waited.
    EXPECT_EQ(server.RequestCount(), 1);
    const SntpOutcome outcome = completions.Outcome(0);
    EXPECT_EQ(outcome.failure, SntpFailure::Socket);
    EXPECT_EQ(outcome.error, "TimedOut");
}

TEST_F(SntpClientTest, TheDefaultTimeOutIsOneSecond) {
    SntpClient client;
    const auto start = std::chrono::steady_clock::now();
    client.Request("127.0.0.1", server.Port(), completions.For(0));
    ASSERT_TRUE(server.WaitForRequests(1));
    // Still pending at 700 ms rules out a much shorter default; the second wait and the elapsed
    // time then set the lower bound of 1000 ms.
    EXPECT_FALSE(completions.WaitFor(1, 700ms));
    ASSERT_TRUE(completions.WaitFor(1));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 1000ms);
    EXPECT_EQ(completions.Outcome(0).error, "TimedOut");
}

TEST_F(SntpClientTest, AnAnswerAfterTheTimeOutIsNotASecondCompletion) {
    SntpClient client(ReceiveTimeout(100ms));
    client.Request("127.0.0.1", server.Port(), completions.For(0));
    ASSERT_TRUE(completions.WaitFor(1));
    // The server keeps the sender's address, so it can still send to it after the client has given
    // up.
    server.Answer(0, SntpTestServer::MakeAnswer(3'900'000'000u, 0));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(completions.Calls(0), 1);
    EXPECT_EQ(completions.Outcome(0).error, "TimedOut");
}

// UDP has no handshake. The refusal shows because the system reports an ICMP port-unreachable
// reply as an error on a connected socket.
TEST_F(SntpClientTest, ARefusedPortIsASocketError) {
    SntpClient client;
    client.Request("127.0.0.1", SntpTestServer::UnusedPort(), completions.For(0));
    ASSERT_TRUE(completions.WaitFor(1));
    const SntpOutcome outcome = completions.Outcome(0);
    EXPECT_EQ(outcome.failure, SntpFailure::Socket);
    EXPECT_EQ(outcome.error, "ConnectionRefused");
}

TEST_F(SntpClientTest, AFailedLookupFailsTheRequestWithItsMessage) {
    SntpClient client(Options());
    client.Request("nowhere.test", server.Port(), completions.For(0));
    ASSERT_TRUE(names.WaitForQueries(1));
    names.AnswerNoSuchName(0);
    ASSERT_TRUE(completions.WaitFor(1));
    const SntpOutcome outcome = completions.Outcome(0);
    EXPECT_EQ(outcome.failure, SntpFailure::Request);
    // The message is the host name asked for, then the resolver's text, so a log shows which name
    // failed.
    EXPECT_EQ(outcome.error, "nowhere.test: Domain name not found");
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(SntpClientTest, ASilentNameServerFailsTheRequestAfterTheLookupTimeOut) {
    SntpClient client(Options(200ms));
    client.Request("time.test", server.Port(), completions.For(0));
    ASSERT_TRUE(completions.WaitFor(1));
    const SntpOutcome outcome = completions.Outcome(0);
    EXPECT_EQ(outcome.failure, SntpFailure::Request);
    EXPECT_EQ(outcome.error, "time.test: the name lookup took longer than 200 ms");
    // At least one rather than exactly one, as a resolver may repeat an unanswered query within
    // its time limit.
    EXPECT_GE(names.QueryCount(), 1);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(SntpClientTest, DestroyingTheClientCancelsALookupInFlightAtOnce) {
    const auto start = std::chrono::steady_clock::now();
    {
        // The inner scope runs the client's destructor at its closing brace, while the lookup is
        // still unanswered.
        SntpClient client(Options(60s));
        client.Request("time.test", server.Port(), completions.For(0));
        ASSERT_TRUE(names.WaitForQueries(1));
    }
    // Far below the lookup's own minute: the name server was not waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    names.Answer(0, "127.0.0.1");
    std::this_thread::sleep_for(50ms);
    // A request dropped by the destructor gets no completion at all, not even a failure, and the
    // late address leads to no datagram.
    EXPECT_EQ(completions.Total(), 0);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(SntpClientTest, AShortOrTimelessAnswerIsInvalid) {
    SntpClient client;
    client.Request("127.0.0.1", server.Port(), completions.For(0));
    client.Request("127.0.0.1", server.Port(), completions.For(1));
    ASSERT_TRUE(server.WaitForRequests(2));
    server.Answer(0, SntpTestServer::Bytes{0x1C, 0x02, 0x03});
    // The echo is 48 bytes long, so it passes the length check, but its transmit time is zero, and
    // that is what rejects it.
    server.Answer(1, server.RequestBytes(1));  // our own request, echoed
    ASSERT_TRUE(completions.WaitFor(2));
    EXPECT_EQ(completions.Outcome(0).failure, SntpFailure::InvalidAnswer);
    EXPECT_EQ(completions.Outcome(0).error, "The answer has 3 bytes, fewer than 48.");
    EXPECT_EQ(completions.Outcome(1).failure, SntpFailure::InvalidAnswer);
    EXPECT_EQ(completions.Outcome(1).error, "The answer's transmit time is zero.");
}

TEST_F(SntpClientTest, OverlappingRequestsEachGetTheirOwnAnswerWhateverTheOrder) {
    SntpClient client;
    for (int i = 0; i < 3; ++i) client.Request("127.0.0.1", server.Port(), completions.For(i));
    ASSERT_TRUE(server.WaitForRequests(3));
    // Each request has its own socket, so answering the last arrival first reaches the right one
    // and no request sees another's answer.
    for (int i : {2, 0, 1})
        server.Answer(i, SntpTestServer::MakeAnswer(1000u + static_cast<std::uint32_t>(i), 0));
    ASSERT_TRUE(completions.WaitFor(3));
    // Request and arrival order need not match, so the times are compared as a set. Three
    // different values show that no answer was delivered twice.
    std::set<std::uint32_t> seconds;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(completions.Outcome(i).Succeeded()) << completions.Outcome(i).error;
        EXPECT_EQ(completions.Calls(i), 1);
        seconds.insert(completions.Outcome(i).transmitTime.seconds);
    }
    EXPECT_EQ(seconds, (std::set<std::uint32_t>{1000u, 1001u, 1002u}));
}

TEST_F(SntpClientTest, DestroyingTheClientDropsRequestsInFlight) {
    const auto start = std::chrono::steady_clock::now();
    {
        SntpClient client;
        client.Request("127.0.0.1", server.Port(), completions.For(0));
        ASSERT_TRUE(server.WaitForRequests(1));
    }
    // The bound lies below the default time-out of one second, so a destructor that waited for the
    // time-out would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms);  // did not wait out the time-out
    server.Answer(0, SntpTestServer::MakeAnswer(3'900'000'000u, 0));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(completions.Total(), 0);
}

}  // namespace
