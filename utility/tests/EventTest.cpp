/*
 * Pins down how an Event stores and runs its handlers, above all when a handler changes the event
 * that is calling it. Handlers enter through Subscribe, whose Connection unsubscribes when
 * destroyed, or through +=, whose HandlerToken has no effect until it is passed to -= or
 * Unsubscribe. A raise calls them in subscription order; a removal made during it counts at once,
 * while an addition waits for the next raise. The lambdas write to locals captured by reference,
 * so the recorded values show which handlers ran and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "utility/Event.h"
#include "utility/EventRecorder.h"

namespace utility {
namespace {

TEST(Event, RaisingWithNoHandlerDoesNothing) {
    Event<int> event;
    EXPECT_TRUE(event.Empty());
    event(3);
    event.Raise(4);
    EXPECT_EQ(event.HandlerCount(), 0);
}

TEST(Event, HandlersRunInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    // The Connection needs a name: as a discarded temporary it would unsubscribe at the end of
    // this statement, before the first raise.
    const Connection first =
        event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + s + std::to_string(n)); });
    const HandlerToken second = event +=
        [&](int n, const std::string& s) { calls.push_back("b" + s + std::to_string(n)); };
    (void)second;
    event(1, "x");
    event(2, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"ax1", "bx1", "ay2", "by2"}));
    EXPECT_EQ(event.HandlerCount(), 2);
}

TEST(Event, AnEmptyFunctionSubscribesNothing) {
    Event<int> event;
    // An empty std::function throws when called, so it must be turned away here rather than fail
    // at the raise below.
    const HandlerToken token = event += std::function<void(int)>();
    const Connection connection = event.Subscribe(nullptr);
    EXPECT_FALSE(token.IsValid());
    EXPECT_FALSE(connection.Connected());
    EXPECT_TRUE(event.Empty());
    event(1);
}

TEST(Event, TokensRemoveTheirHandler) {
    Event<> event;
    int a = 0, b = 0;
    const HandlerToken tokenA = event += [&] { ++a; };
    event += [&] { ++b; };
    event -= tokenA;
    event();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // The token was used up by the -= above, so a second removal finds nothing and reports false.
    EXPECT_FALSE(event.Unsubscribe(tokenA));
    EXPECT_FALSE(event.Unsubscribe(HandlerToken{}));
    EXPECT_FALSE(HandlerToken{}.IsValid());
    // IsValid tells that a token was once issued, not that its handler is still subscribed.
    EXPECT_TRUE(tokenA.IsValid());
}

// Each event holds one handler, its first. A token that carried only a per-event number would
// match the other event's handler too and remove the wrong one.
TEST(Event, ATokenOfAnotherEventRemovesNothing) {
    Event<> one, other;
    int calls = 0;
    const HandlerToken token = one += [] {};
    other += [&] { ++calls; };
    EXPECT_FALSE(other.Unsubscribe(token));
    other();
    EXPECT_EQ(calls, 1);
}

TEST(Event, AConnectionUnsubscribesWhenDestroyed) {
    Event<int> event;
    int calls = 0;
    {
        const Connection connection = event.Subscribe([&](int) { ++calls; });
        EXPECT_TRUE(connection.Connected());
        event(1);
    }
    event(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.Empty());
}

TEST(Event, DisconnectAndRelease) {
    Event<> event;
    int a = 0, b = 0;
    Connection first = event.Subscribe([&] { ++a; });
    Connection second = event.Subscribe([&] { ++b; });
    first.Disconnect();
    // Disconnecting twice must be harmless, since the destructor also runs on a connection already
    // disconnected by hand.
    first.Disconnect();
    EXPECT_FALSE(first.Connected());
    second.Release();
    // Release gives up the link without unsubscribing, so neither the moved-to object nor its
    // destructor can remove the handler any more.
    EXPECT_FALSE(second.Connected());
    { Connection gone = std::move(second); }
    event();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);  // released: it stays for the event's lifetime
}

TEST(Event, ConnectionsMoveWithoutDisconnecting) {
    Event<> event;
    int calls = 0;
    Connection moved;
    {
        Connection original = event.Subscribe([&] { ++calls; });
        // The move must empty the source; otherwise the end of this scope would destroy original
        // and unsubscribe the handler now owned by moved.
        moved = std::move(original);
    }
    event();
    EXPECT_EQ(calls, 1);
    Connection other = event.Subscribe([&] { calls += 10; });
    other = std::move(moved);  // the handler other held is disconnected by the assignment
    event();
    // Only the moved handler ran, taking calls from 1 to 2. Had the replaced one stayed
    // subscribed, the total would be 12.
    EXPECT_EQ(calls, 2);
    // Assigning an empty connection disconnects the handler held until then, so the next raise
    // leaves calls at 2.
    other = Connection();
    event();
    EXPECT_EQ(calls, 2);
}

TEST(Event, AConnectionMayOutliveItsEvent) {
    Connection connection;
    {
        Event<int> event;
        connection = event.Subscribe([](int) {});
        EXPECT_TRUE(connection.Connected());
    }
    // Connected and Disconnect must both work without touching the destroyed event.
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect();
}

TEST(Event, AHandlerMayRemoveItselfWhileRaising) {
    Event<> event;
    std::vector<int> calls;
    // Declared before the lambda and captured by reference, because the token gets its value only
    // after += returns. A capture by value would hold the empty token and remove nothing.
    HandlerToken self;
    self = event += [&] {
        calls.push_back(1);
        event -= self;
    };
    event += [&] { calls.push_back(2); };
    event();
    event();
    // The first raise logs 1 and 2, with the self-removal not skipping the next handler; the
    // second logs only 2.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(event.HandlerCount(), 1);
}

TEST(Event, AHandlerMayRemoveALaterHandlerWhichThenDoesNotRun) {
    Event<> event;
    std::vector<int> calls;
    // Needs to exist before the first handler that captures it, yet is filled in afterwards so
    // that its handler comes second in the order.
    Connection later;
    const Connection first = event.Subscribe([&] {
        calls.push_back(1);
        later.Disconnect();
    });
    later = event.Subscribe([&] { calls.push_back(2); });
    const Connection last = event.Subscribe([&] { calls.push_back(3); });
    event();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

// Removing an entry already passed must not shift the raise so that a handler is skipped or
// repeated. In the second raise the same -= meets a spent token and does nothing.
TEST(Event, AHandlerMayRemoveAnEarlierHandler) {
    Event<> event;
    std::vector<int> calls;
    HandlerToken earlier = event += [&] { calls.push_back(1); };
    event += [&] {
        calls.push_back(2);
        event -= earlier;
    };
    event();
    event();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST(Event, HandlersAddedWhileRaisingRunFromTheNextRaise) {
    Event<> event;
    std::vector<int> calls;
    std::vector<HandlerToken> added;
    event += [&] {
        calls.push_back(1);
        added.push_back(event += [&] { calls.push_back(2); });
    };
    event();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    event();
    // The second raise logs 1, adds another handler, then runs the one added by the first raise.
    // The newest waits for a third.
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 2}));
}

TEST(Event, ManyAdditionsWhileRaisingKeepTheRunningHandlerIntact) {
    Event<> event;
    int added = 0;
    auto big = std::make_shared<std::string>("kept alive by the running handler");
    std::string seen;
    // big is captured by value, so the closure owns a share of the string; reading it after the
    // additions touches the closure's own storage.
    event += [&, big] {
        for (int i = 0; i < 1000; ++i) event += [&] { ++added; };
        seen = *big;  // the closure must still be valid after the deque grew
    };
    event();
    EXPECT_EQ(seen, *big);
    EXPECT_EQ(added, 0);
    event();
    // The second raise runs the 1000 handlers from the first and adds 1000 more, which do not run
    // yet.
    EXPECT_EQ(added, 1000);
}

TEST(Event, ClearWhileRaisingStopsTheRest) {
    Event<> event;
    std::vector<int> calls;
    event += [&] {
        calls.push_back(1);
        event.Clear();
    };
    event += [&] { calls.push_back(2); };
    event();
    event();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_TRUE(event.Empty());
}

TEST(Event, NestedRaisesSeeRemovalsAndAdditionsOfTheOuterOne) {
    Event<int> event;
    std::vector<std::string> calls;
    HandlerToken second;
    event += [&](int depth) {
        calls.push_back("a" + std::to_string(depth));
        if (depth == 0) {
            // Removes the handler that the outer raise has still to reach, so neither the nested
            // raise nor the rest of the outer one calls it.
            event -= second;
            event += [&](int d) { calls.push_back("c" + std::to_string(d)); };
            event(1);
        }
    };
    second = event += [&](int depth) { calls.push_back("b" + std::to_string(depth)); };
    event(0);
    // The nested raise starts after the add, so it runs the new handler; the outer one does not.
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "c1"}));
    calls.clear();
    event(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1"}));
}

// Destroying the event is not the same as Clear: here the remaining handler still runs, so the
// raise must keep the handler list alive by itself and not go back to the event object.
TEST(Event, AHandlerMayDestroyTheEventsOwner) {
    auto event = std::make_unique<Event<>>();
    int later = 0;
    *event += [&] { event.reset(); };
    *event += [&] { ++later; };
    (*event)();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(later, 1);  // the raise in progress finishes on the state it holds
}

TEST(Event, AnExceptionEndsTheRaiseAndLeavesTheEventUsable) {
    Event<> event;
    std::vector<int> calls;
    HandlerToken thrower;
    event += [&] { calls.push_back(1); };
    // Removes itself before throwing, so the removal has to survive the unwinding. The first raise
    // logs 1 and stops; the second logs 1 and 3, giving 1, 1, 3.
    thrower = event += [&] {
        event -= thrower;
        throw std::runtime_error("boom");
    };
    event += [&] { calls.push_back(3); };
    EXPECT_THROW(event(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    event();
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(event.HandlerCount(), 2);
}

TEST(Event, AMovedEventKeepsItsHandlersAndConnections) {
    Event<> original;
    int calls = 0;
    // Made before the move, yet it has to act on the handler in its new home, so it cannot depend
    // on the address of the original event.
    Connection connection = original.Subscribe([&] { ++calls; });
    Event<> moved = std::move(original);
    moved();
    EXPECT_EQ(calls, 1);
    connection.Disconnect();
    moved();
    EXPECT_EQ(calls, 1);
}

TEST(Event, ReferenceArgumentsReachTheHandlers) {
    Event<int&> event;
    event += [](int& value) { value += 1; };
    event += [](int& value) { value *= 10; };
    int value = 1;
    event(value);
    // (1 + 1) * 10 = 20; the opposite order would give 11, so this checks the order as well as the
    // reference.
    EXPECT_EQ(value, 20);
}

TEST(EventRecorder, RecordsEveryRaise) {
    Event<int, std::string> event;
    // Held in an optional so that reset can destroy the recorder while the event lives on, which
    // shows that its subscription ends with it.
    std::optional<EventRecorder<int, std::string>> recorder;
    recorder.emplace(event);
    event(1, "a");
    event(2, "b");
    EXPECT_EQ(recorder->Count(), 2u);
    EXPECT_EQ(recorder->Last(), std::make_tuple(2, std::string("b")));
    recorder.reset();
    EXPECT_TRUE(event.Empty());
}

}  // namespace
}  // namespace utility
