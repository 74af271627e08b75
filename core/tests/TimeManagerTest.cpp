/*
 * Exercises the time service against a time server and a name server on the local machine. A
 * request goes out over real sockets, its answer or failure is put in a queue, and stepping the
 * engine hands over one queued entry per quarter second of game time, first to the event and then
 * to the request's callback. A failed request still ends in a delivery, with the time of the
 * device clock. Tests therefore wait in real time until the queue is filled and only then step the
 * engine. Settings are written before a manager is spawned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/services/TimeManager.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "testsupport/DnsTestServer.h"
#include "testsupport/LogCapture.h"
#include "testsupport/SntpTestServer.h"
#include "testsupport/TestEngine.h"

namespace {

using namespace std::chrono_literals;
using core::TimeManager;
using core::TimeManagerResult;
using testsupport::DnsTestServer;
using testsupport::SntpTestServer;

// The fraction of an NTP time counts in units of 1/2^32 s, so 0x80000000 is 0.5 s.
constexpr std::uint32_t HalfSecond = 0x80000000u;
// 2026-12-26 09:00 UTC, in seconds since 1900.
constexpr double DeviceNow = 4'007'264'400.0;

// The thread is noted along with the result, so that a test can show that listeners run on the
// thread that steps the engine.
struct Delivery {
    std::string what;  // "event" or the callback's label
    TimeManagerResult result;
    std::thread::id thread;
};

// A hub-like owner of one TimeManager, asking a test server on 127.0.0.1 and looking names up at
// a test name server there too. The device clock is a manual one, so the fallback answers are exact.
class TimeManagerTest : public testing::Test {
protected:
    TimeManagerTest() {
        auto manual = std::make_unique<engine::ManualSystemClock>(
            utility::DateTime(2026, 12, 26, 9, 0, 0, utility::DateTimeKind::Utc));
        // The raw pointer is taken before the clock is moved away; the engine owns the clock from
        // then on, and the tests use the pointer only to advance it.
        clock = manual.get();
        engine::SetSystemClock(std::move(manual));
        engine::Settings::SetString(TimeManager::TimeServerHostKey, "127.0.0.1");
        // Both servers are members and so already exist when this body runs, which is why their
        // port and address can be read here.
        engine::Settings::SetInt(TimeManager::TimeServerPortKey, server.Port());
        engine::Settings::SetString(TimeManager::NameServersKey, names.Address());
    }

    TimeManager& Spawn() {
        TimeManager& manager = testEngine.Spawn<TimeManager>();
        // Subscribes before the caller can make a request, so the log of deliveries has no gap.
        // The manager belongs to the engine; the returned reference ends with its object.
        manager.OnTimeRetrieved += [this](TimeManagerResult result) {
            deliveries.push_back({"event", result, std::this_thread::get_id()});
        };
        return manager;
    }

    TimeManager::Callback Recorder(std::string label) {
        // The label is captured by value because the callback runs long after this call has
        // returned.
        return [this, label](TimeManagerResult result) {
            deliveries.push_back({label, result, std::this_thread::get_id()});
        };
    }

    // The answers come over real sockets, so this waits in real time (never stepping the engine).
    static bool WaitForQueued(const TimeManager& manager, int count, std::chrono::milliseconds limit = 5s) {
        // Uses the steady clock of the system, which the manual device clock does not touch. The
        // wait ends as soon as at least count answers are queued, so it does not show that there
        // are no more.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (manager.PendingAnswerCount() < count) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const Delivery& delivery : deliveries) labels.push_back(delivery.what);
        return labels;
    }
    // The labels delivered, whatever order the answers came in.
    std::multiset<std::string> LabelsInAnyOrder() const {
        // For requests in flight together the sockets decide who is first, so such tests compare
        // the labels without their order.
        const std::vector<std::string> labels = Labels();
        return {labels.begin(), labels.end()};
    }
    // Whether every delivery is a network answer (with false: whether none is).
    bool EveryDeliveryIsFromNetwork(bool fromNetwork) const {
        // With no deliveries this is true for either argument, so the tests that use it also check
        // the labels.
        return std::all_of(deliveries.begin(), deliveries.end(), [&](const Delivery& delivery) {
            return delivery.result.IsFromNetwork() == fromNetwork;
        });
    }

    testsupport::LogCapture log{true};
    SntpTestServer server;
    DnsTestServer names;
    testsupport::TestEngine testEngine;  // goes before the servers, and takes the manager with it
    engine::ManualSystemClock* clock = nullptr;
    std::vector<Delivery> deliveries;
};

struct NetworkCase {
    std::uint32_t seconds;
    std::uint32_t fraction;
    double expected;
};

TEST_F(TimeManagerTest, ANetworkAnswerRaisesTheEventThenCallsBackOnceOnTheMainThread) {
    // A millisecond is 2^32 / 1000 = 4294967.296 units of the fraction. 0x00418937 is 4294967,
    // just short of it, and gives 0 ms; 0x00418938 is 4294968 and gives 1 ms.
    const NetworkCase cases[] = {
        {100, HalfSecond, 100.5},
        {100, 0xFFFFFFFFu, 100.999},                     // milliseconds are cut, not rounded
        {4'007'264'400u, 0x00418937u, 4'007'264'400.0},  // just under a millisecond
        {4'007'264'400u, 0x00418938u, 4'007'264'400.001},
    };
    TimeManager& manager = Spawn();
    for (const NetworkCase& c : cases) {
        deliveries.clear();
        // The server counts requests over all cases, so the count before the request is the index
        // of the one to answer.
        const int index = server.RequestCount();
        manager.RequestTimeWithCallback(Recorder("callback"));
        ASSERT_TRUE(server.WaitForRequests(index + 1));
        server.Answer(index, SntpTestServer::MakeAnswer(c.seconds, c.fraction));
        ASSERT_TRUE(WaitForQueued(manager, 1));

        // One step is enough for the delivery; the other three show that the callback is not
        // called a second time.
        for (int i = 0; i < 4; ++i) testEngine.Step(0.25f);
        ASSERT_EQ(Labels(), (std::vector<std::string>{"event", "callback"})) << c.seconds;
        for (const Delivery& delivery : deliveries) {
            EXPECT_TRUE(delivery.result.IsFromNetwork());
            EXPECT_DOUBLE_EQ(delivery.result.Seconds(), c.expected);
            EXPECT_EQ(delivery.thread, std::this_thread::get_id());
        }
    }
}

TEST_F(TimeManagerTest, AnAnswerHoldingOnlyItsTransmitTimeIsNetworkTime) {
    TimeManager& manager = Spawn();
    manager.RequestTimeWithCallback(Recorder("callback"));
    ASSERT_TRUE(server.WaitForRequests(1));
    // Apart from the transmit time the answer is left blank, and the manager must accept it
    // without a warning.
    server.Answer(0, SntpTestServer::TransmitTimeOnly(4'007'264'400u, HalfSecond));
    ASSERT_TRUE(WaitForQueued(manager, 1));
    testEngine.Step(0.25f);
    ASSERT_EQ(Labels(), (std::vector<std::string>{"event", "callback"}));
    EXPECT_TRUE(deliveries[1].result.IsFromNetwork());
    EXPECT_DOUBLE_EQ(deliveries[1].result.Seconds(), 4'007'264'400.5);
    EXPECT_EQ(log.CountContaining("Could not get NTP time."), 0);
}

TEST_F(TimeManagerTest, NothingIsHandedOverBeforeAQuarterSecondOfGameTime) {
    TimeManager& manager = Spawn();
    manager.RequestTimeWithCallback(Recorder("callback"));
    ASSERT_TRUE(server.WaitForRequests(1));
    server.Answer(0, SntpTestServer::MakeAnswer(100, 0));
    ASSERT_TRUE(WaitForQueued(manager, 1));
    // The two steps add up to a quarter second. The answer is already queued, so only game time
    // holds it back.
    testEngine.Step(0.2f);
    EXPECT_TRUE(deliveries.empty());
    testEngine.Step(0.05f);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"event", "callback"}));
}

TEST_F(TimeManagerTest, RequestTimeReachesOnlyTheEvent) {
    TimeManager& manager = Spawn();
    manager.RequestTime();
    // An empty callback counts as none: the event is raised and nothing else is called.
    manager.RequestTimeWithCallback({});
    ASSERT_TRUE(server.WaitForRequests(2));
    server.Answer(0, SntpTestServer::MakeAnswer(100, 0));
    server.Answer(1, SntpTestServer::MakeAnswer(200, 0));
    ASSERT_TRUE(WaitForQueued(manager, 2));
    testEngine.RunFor(1.0, 0.25f);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"event", "event"}));
}

TEST_F(TimeManagerTest, NoAnswerEndsInTheDeviceClockAfterTheOneSecondTimeOut) {
    TimeManager& manager = Spawn();
    // The capture starts before the request because the error line is written while the test
    // waits. It is read as soon as the answer is queued, so the line has to be printed before the
    // queueing.
    testing::internal::CaptureStdout();
    const auto start = std::chrono::steady_clock::now();
    manager.RequestTimeWithCallback(Recorder("callback"));
    // The limit of this wait, 5 s, leaves ample room for the time-out of one second.
    ASSERT_TRUE(WaitForQueued(manager, 1));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 1000ms);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Socket Error: TimedOut\n");

    // The device clock is read when the answer is handed over.
    clock->Advance(utility::TimeSpan::FromSeconds(30));
    testEngine.RunFor(1.0, 0.25f);
    ASSERT_EQ(Labels(), (std::vector<std::string>{"event", "callback"}));
    EXPECT_FALSE(deliveries[1].result.IsFromNetwork());
    EXPECT_EQ(deliveries[1].result.Seconds(), DeviceNow + 30);
    // The fallback and LocalTime read the same clock, which has not moved since the delivery.
    EXPECT_EQ(deliveries[1].result.Seconds(), manager.LocalTime().Seconds());
}

TEST_F(TimeManagerTest, AnAnswerAfterTheTimeOutIsNotASecondCallback) {
    TimeManager& manager = Spawn();
    testing::internal::CaptureStdout();
    manager.RequestTimeWithCallback(Recorder("callback"));
    ASSERT_TRUE(WaitForQueued(manager, 1));
    // Ends the capture and drops the text, which another test checks.
    testing::internal::GetCapturedStdout();
    server.Answer(0, SntpTestServer::MakeAnswer(100, 0));
    std::this_thread::sleep_for(50ms);  // room for a late answer to arrive, were it taken
    // Eight quarter seconds pass, so a second queued answer would have had its turn.
    testEngine.RunFor(2.0, 0.25f);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"event", "callback"}));
    EXPECT_FALSE(deliveries[1].result.IsFromNetwork());
    EXPECT_EQ(manager.PendingAnswerCount(), 0);
}

TEST_F(TimeManagerTest, ARefusedRequestEndsInTheDeviceClock) {
    // Nothing listens on this port, so the system reports the refusal at once and the test does
    // not have to sit out the time-out.
    engine::Settings::SetInt(TimeManager::TimeServerPortKey, SntpTestServer::UnusedPort());
    TimeManager& manager = Spawn();
    testing::internal::CaptureStdout();
    manager.RequestTimeWithCallback(Recorder("callback"));
    ASSERT_TRUE(WaitForQueued(manager, 1));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Socket Error: ConnectionRefused\n");
    testEngine.RunFor(0.5, 0.25f);
    ASSERT_EQ(Labels(), (std::vector<std::string>{"event", "callback"}));
    EXPECT_EQ(deliveries[1].result.Seconds(), DeviceNow);
}

TEST_F(TimeManagerTest, AFailedLookupLogsAndEndsInTheDeviceClock) {
    // The name is looked up at the test name server set in the fixture, so the failure does not
    // depend on the machine's network.
    engine::Settings::SetString(TimeManager::TimeServerHostKey, "nowhere.test");
    TimeManager& manager = Spawn();
    manager.RequestTimeWithCallback(Recorder("callback"));
    ASSERT_TRUE(names.WaitForQueries(1));
    names.AnswerNoSuchName(0);
    ASSERT_TRUE(WaitForQueued(manager, 1));
    testEngine.RunFor(0.5, 0.25f);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "Could not get NTP time. nowhere.test: Domain name not found"));
    ASSERT_EQ(Labels(), (std::vector<std::string>{"event", "callback"}));
    EXPECT_FALSE(deliveries[1].result.IsFromNetwork());
    EXPECT_EQ(deliveries[1].result.Seconds(), DeviceNow);
}

// One unusable datagram, and the reason the manager has to log for it.
struct BadAnswerCase {
    const char* name;
    SntpTestServer::Bytes bytes;
    const char* logged;
};

// Each case runs as a test of its own with fresh servers, engine and log.
class TimeManagerBadAnswerTest : public TimeManagerTest, public testing::WithParamInterface<BadAnswerCase> {};

// A stray or broken datagram must not set the player's clock to 1900.
TEST_P(TimeManagerBadAnswerTest, EndsInTheDeviceClockWithALogLine) {
    TimeManager& manager = Spawn();
    manager.RequestTimeWithCallback(Recorder("callback"));
    ASSERT_TRUE(server.WaitForRequests(1));
    server.Answer(0, GetParam().bytes);
    ASSERT_TRUE(WaitForQueued(manager, 1));
    testEngine.RunFor(0.5, 0.25f);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, std::string("Could not get NTP time. ") + GetParam().logged));
    ASSERT_EQ(Labels(), (std::vector<std::string>{"event", "callback"}));
    EXPECT_FALSE(deliveries[1].result.IsFromNetwork());
    EXPECT_EQ(deliveries[1].result.Seconds(), DeviceNow);
}

// Four bytes cannot hold the 48 bytes of an SNTP message. The other two are long enough, so only
// the check for a zero transmit time stops them. The case names become part of the test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeManagerBadAnswerTest,
    testing::Values(BadAnswerCase{"Short", SntpTestServer::Bytes{0x1C, 0x01, 0x00, 0x00},
                                  "The answer has 4 bytes, fewer than 48."},
                    BadAnswerCase{"EchoedRequest", SntpTestServer::MakeAnswer(0, 0, 3, 0),
                                  "The answer's transmit time is zero."},
                    BadAnswerCase{"ZeroTransmitTime", SntpTestServer::MakeAnswer(0, 0),
                                  "The answer's transmit time is zero."}),
    [](const testing::TestParamInfo<BadAnswerCase>& caseInfo) { return caseInfo.param.name; });

TEST_F(TimeManagerTest, AnswersComingOutOfOrderAreHandedOverOnePerQuarterSecondInArrivalOrder) {
    TimeManager& manager = Spawn();
    manager.RequestTimeWithCallback(Recorder("a"));
    manager.RequestTimeWithCallback(Recorder("b"));
    manager.RequestTimeWithCallback(Recorder("c"));
    ASSERT_TRUE(server.WaitForRequests(3));
    // The server answers the third request first; each answer is queued before the next is sent.
    int queued = 0;
    // Each answer carries 1000 plus its index as seconds, so the order 2, 0, 1 must come out as
    // 1002, 1000, 1001. Waiting after each answer fixes the order in the queue.
    for (int index : {2, 0, 1}) {
        server.Answer(index, SntpTestServer::MakeAnswer(1000u + static_cast<std::uint32_t>(index), 0));
        ASSERT_TRUE(WaitForQueued(manager, ++queued));
    }

    std::vector<double> delivered;
    std::set<std::string> callbacks;
    // Three answers take three steps; steps 4 and 5 must find the queue empty.
    for (int step = 1; step <= 5; ++step) {
        deliveries.clear();
        testEngine.Step(0.25f);
        if (step > 3) {
            EXPECT_TRUE(deliveries.empty()) << "step " << step;
            continue;
        }
        ASSERT_EQ(deliveries.size(), 2u) << "step " << step;  // the event, then its one callback
        EXPECT_EQ(deliveries[0].what, "event");
        EXPECT_EQ(deliveries[0].result, deliveries[1].result);
        // Inserting a label again reports false, which catches a callback called twice. Labels are
        // not matched to seconds, because which request reaches the server first is not fixed.
        EXPECT_TRUE(callbacks.insert(deliveries[1].what).second) << deliveries[1].what << " called twice";
        delivered.push_back(deliveries[1].result.Seconds());
    }
    EXPECT_EQ(delivered, (std::vector<double>{1002, 1000, 1001}));
    EXPECT_EQ(callbacks, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(TimeManagerTest, WithTheNetworkOffEveryRequestStillEndsInOneCallback) {
    engine::Settings::SetInt(TimeManager::TimeServerPortKey, SntpTestServer::UnusedPort());
    TimeManager& manager = Spawn();
    testing::internal::CaptureStdout();
    for (const char* label : {"a", "b", "c", "d"}) manager.RequestTimeWithCallback(Recorder(label));
    ASSERT_TRUE(WaitForQueued(manager, 4));
    testing::internal::GetCapturedStdout();
    // Four answers need one second at one per quarter second; the rest of the time would reveal
    // surplus calls.
    testEngine.RunFor(3.0, 0.25f);
    EXPECT_TRUE(EveryDeliveryIsFromNetwork(false));
    EXPECT_EQ(LabelsInAnyOrder(),
              (std::multiset<std::string>{"a", "b", "c", "d", "event", "event", "event", "event"}));
}

// The hub's 30-s request, the training watch and the home screen may ask at once: a slow name
// server must not line their lookups up one behind another.
TEST_F(TimeManagerTest, OverlappingRequestsLookTheServerUpSideBySide) {
    engine::Settings::SetString(TimeManager::TimeServerHostKey, "time.test");
    TimeManager& manager = Spawn();
    for (const char* label : {"a", "b", "c"}) manager.RequestTimeWithCallback(Recorder(label));
    // None of the lookups has been answered yet, so three queries can be seen only if they run at
    // the same time. Asked one after another, the second would wait for the first and this would
    // time out.
    ASSERT_TRUE(names.WaitForQueries(3)) << "only " << names.QueryCount() << " lookups were asked";
    EXPECT_EQ(server.RequestCount(), 0);

    // The last lookup is answered first, to show that a request goes on without waiting for the
    // earlier ones.
    names.Answer(2, "127.0.0.1");
    ASSERT_TRUE(server.WaitForRequests(1));
    server.Answer(0, SntpTestServer::MakeAnswer(3000, 0));
    ASSERT_TRUE(WaitForQueued(manager, 1)) << "one answer needs only its own lookup";
    names.Answer(0, "127.0.0.1");
    names.Answer(1, "127.0.0.1");
    ASSERT_TRUE(server.WaitForRequests(3));
    server.Answer(1, SntpTestServer::MakeAnswer(1000, 0));
    server.Answer(2, SntpTestServer::MakeAnswer(1000, 0));
    ASSERT_TRUE(WaitForQueued(manager, 3));
    // Exactly long enough for three deliveries, one per quarter second.
    testEngine.RunFor(0.75, 0.25f);
    EXPECT_TRUE(EveryDeliveryIsFromNetwork(true));
    EXPECT_EQ(LabelsInAnyOrder(), (std::multiset<std::string>{"a", "b", "c", "event", "event", "event"}));
}

TEST_F(TimeManagerTest, QuittingDoesNotWaitForALookupInFlight) {
    engine::Settings::SetString(TimeManager::TimeServerHostKey, "time.test");
    TimeManager& manager = Spawn();
    manager.RequestTimeWithCallback(Recorder("callback"));
    ASSERT_TRUE(names.WaitForQueries(1));
    const auto start = std::chrono::steady_clock::now();
    // The lookup is still unanswered here, so a shutdown that waited for it would use up its
    // time-out.
    testEngine.Shutdown();
    // The lookup itself may take seconds; quitting takes none of them.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // The late address must lead nowhere: no time request goes out and nobody is called.
    names.Answer(0, "127.0.0.1");
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.RequestCount(), 0);
    EXPECT_TRUE(deliveries.empty());
}

TEST_F(TimeManagerTest, OfflineEveryRequestFailsAtOnceWithoutALookup) {
    engine::Settings::SetString(TimeManager::TimeServerHostKey, "time.test");
    // Set before the requests, since it is what makes them fail without touching the network.
    testEngine.application().internetReachability = engine::NetworkReachability::NotReachable;
    TimeManager& manager = Spawn();
    manager.RequestTimeWithCallback(Recorder("a"));
    manager.RequestTimeWithCallback(Recorder("b"));
    // The failure is queued within the call itself, so no wait is needed. That also fixes the
    // order, and the labels can be compared one by one below.
    EXPECT_EQ(manager.PendingAnswerCount(), 2) << "both answers are there before the calls return";
    EXPECT_EQ(log.CountContaining("Could not get NTP time. There is no internet connection."), 2);

    testEngine.Step(0.25f);
    ASSERT_EQ(Labels(), (std::vector<std::string>{"event", "a"}));
    EXPECT_FALSE(deliveries[1].result.IsFromNetwork());
    EXPECT_EQ(deliveries[1].result.Seconds(), DeviceNow);
    testEngine.Step(0.25f);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"event", "a", "event", "b"}));
    // The short wait gives a stray lookup the time to show up before its absence is taken as
    // proof.
    EXPECT_FALSE(names.WaitForQueries(1, 100ms)) << "nothing was looked up";
    EXPECT_EQ(server.RequestCount(), 0);
}

struct ListenerFault {
    const char* name;
    // A plain function pointer is enough, because the throwing lambdas capture nothing.
    void (*raise)();
    const char* logged;
};

class ThrowingListener : public TimeManagerTest, public testing::WithParamInterface<ListenerFault> {};

TEST_P(ThrowingListener, NeitherSkipsTheCallbackNorEndsTheDelivery) {
    TimeManager& manager = Spawn();
    // Added after the fixture's own listener, so the event is still recorded. What matters is that
    // the callback follows in spite of the exception and that the second answer is delivered too.
    manager.OnTimeRetrieved += [raise = GetParam().raise](TimeManagerResult) { raise(); };
    manager.RequestTimeWithCallback(Recorder("first"));
    manager.RequestTimeWithCallback(Recorder("second"));
    ASSERT_TRUE(server.WaitForRequests(2));
    server.Answer(0, SntpTestServer::MakeAnswer(100, 0));
    server.Answer(1, SntpTestServer::MakeAnswer(200, 0));
    ASSERT_TRUE(WaitForQueued(manager, 2));
    testEngine.RunFor(1.0, 0.25f);
    EXPECT_EQ(LabelsInAnyOrder(), (std::multiset<std::string>{"event", "event", "first", "second"}));
    // One log line for each of the two answers.
    EXPECT_EQ(log.CountContaining(GetParam().logged), 2);
}

// The second case throws an int, which has no message to report, so the log has to say that the
// error is unknown.
INSTANTIATE_TEST_SUITE_P(
    Thrown, ThrowingListener,
    testing::Values(ListenerFault{"StandardException", [] { throw std::runtime_error("listener failed"); },
                                  "listener failed"},
                    ListenerFault{"OtherValue", [] { throw 7; }, "Exception: unknown error"}),
    [](const testing::TestParamInfo<ListenerFault>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(TimeManagerTest, AnAnswerThatComesAfterTheManagerIsGoneIsDropped) {
    TimeManager& manager = Spawn();
    manager.RequestTimeWithCallback(Recorder("in flight"));
    // Two requests, so that both situations are covered: one answer is waiting in the queue and
    // the other is still outstanding when the manager goes.
    manager.RequestTimeWithCallback(Recorder("queued"));
    ASSERT_TRUE(server.WaitForRequests(2));
    server.Answer(1, SntpTestServer::MakeAnswer(100, 0));
    ASSERT_TRUE(WaitForQueued(manager, 1));

    engine::Destroy(&manager.gameObject());
    // Shorter than a quarter second, so the queued answer cannot be handed over before the object
    // is destroyed.
    testEngine.Step(0.1f);  // the object goes at the end of this frame
    server.Answer(0, SntpTestServer::MakeAnswer(200, 0));
    std::this_thread::sleep_for(50ms);
    testEngine.RunFor(2.0, 0.25f);
    EXPECT_TRUE(deliveries.empty());
}

TEST(TimeManagerSettings, TheServerIsPoolNtpOrgUnlessASettingNamesAnother) {
    testsupport::TestEngine testEngine;
    EXPECT_EQ(testEngine.Spawn<TimeManager>().TimeServerHost(), "pool.ntp.org");
    // Changing the setting affects the manager spawned next, which has to report the new name.
    engine::Settings::SetString(TimeManager::TimeServerHostKey, "time.example.org");
    EXPECT_EQ(testEngine.Spawn<TimeManager>().TimeServerHost(), "time.example.org");
}

TEST(TimeManagerSettings, ABrokenSettingIsLoggedAndTheDefaultUsed) {
    testsupport::TestEngine testEngine;
    // Has to be in place before the spawn, so that the complaints about the settings are caught.
    testsupport::LogCapture log(true);
    engine::Settings::SetString(TimeManager::TimeServerHostKey, "");
    // Port numbers end at 65535, so 70000 cannot be one.
    engine::Settings::SetInt(TimeManager::TimeServerPortKey, 70000);
    EXPECT_EQ(testEngine.Spawn<TimeManager>().TimeServerHost(), "pool.ntp.org");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "TimeManager.timeServerHost is empty"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "TimeManager.timeServerPort holds 70000"));
}

}  // namespace
