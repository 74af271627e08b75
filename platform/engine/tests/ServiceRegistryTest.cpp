/*
 * Checks the engine's registry of services, which are looked up by type, made on first use and
 * destroyed with their engine. The sample services write their making and their end to the global
 * journal, and the tests compare its entries to prove the order. Service makes what is absent,
 * FindService only looks, InstallService replaces and RemoveService drops. The fixture empties the
 * journal before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "testsupport/TestEngine.h"
#include "utility/Exceptions.h"

using engine::Component;
using engine::Engine;
using testsupport::TestEngine;

namespace {

using Journal = std::vector<std::string>;

// Where the services below write their making and their end; it outlives every engine.
Journal journal;

// value tells instances apart: a fresh counter reads 0, one that a test has written to does not.
struct Counter {
    Counter() { journal.push_back("Counter made"); }
    ~Counter() { journal.push_back("Counter gone"); }
    int value = 0;
};

struct Tracker {
    explicit Tracker(Engine& engine) : madeFor(&engine) { journal.push_back("Tracker made"); }
    ~Tracker() { journal.push_back("Tracker gone"); }
    Engine* madeFor;
};

// Needs the counter, so the counter is made first and goes last.
struct Dependent {
    // Asking for the counter here, while Dependent is still being made, is what puts Counter
    // earlier in the order of making.
    explicit Dependent(Engine& engine) : counter(engine.Service<Counter>()) {
        journal.push_back("Dependent made");
    }
    // Reads through the reference during destruction, which is valid only because the counter goes
    // later.
    ~Dependent() { journal.push_back("Dependent gone, counter " + std::to_string(counter.value)); }
    Counter& counter;
};

struct Sound {
    // The registry can hold a SilentSound as a Sound; deleting it through the base needs a virtual
    // destructor.
    virtual ~Sound() = default;
    virtual std::string Name() const { return "real"; }
};
struct SilentSound final : Sound {
    std::string Name() const override { return "silent"; }
};

// Asks for its own type before its making is finished, so the request can be met neither by an
// existing service nor by a new one.
struct SelfNeeding {
    explicit SelfNeeding(Engine& engine) { engine.Service<SelfNeeding>(); }
};

// A destruction step that still reaches a service.
class CountsOnDestroy : public Component {
protected:
    void OnDestroy() override {
        // FindService does not make a missing counter, so looking during teardown adds no service.
        Counter* counter = engine().FindService<Counter>();
        journal.push_back(counter ? "OnDestroy sees counter " + std::to_string(counter->value)
                                  : "OnDestroy sees no counter");
    }
};

class Services : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(Services, AServiceIsMadeOnFirstUseAndThenTheSameOne) {
    TestEngine engine;
    EXPECT_EQ(engine.FindService<Counter>(), nullptr);
    Counter& counter = engine.Service<Counter>();
    EXPECT_EQ(&engine.Service<Counter>(), &counter);
    EXPECT_EQ(engine.FindService<Counter>(), &counter);
    EXPECT_EQ(journal, (Journal{"Counter made"}));
}

TEST_F(Services, AServiceThatTakesTheEngineIsMadeFromItsOwnEngine) {
    TestEngine first;
    TestEngine second;  // now the current one
    // The second engine is the current one here, so a registry that passed on Engine::Current()
    // would give first's tracker the wrong address.
    EXPECT_EQ(first.Service<Tracker>().madeFor, &first);
    EXPECT_EQ(second.Service<Tracker>().madeFor, &second);
}

TEST_F(Services, TheyGoAfterTheDestructionStepsTheNewestFirst) {
    {
        TestEngine engine;
        engine.Spawn<CountsOnDestroy>();
        engine.Service<Tracker>();
        engine.Service<Dependent>().counter.value = 3;
        journal.push_back("engine ends");
    }
    // Made in the order Tracker, Counter, Dependent and destroyed in reverse, after the
    // component's OnDestroy, which still reads the 3 set above.
    EXPECT_EQ(journal, (Journal{"Tracker made", "Counter made", "Dependent made", "engine ends",
                                "OnDestroy sees counter 3", "Dependent gone, counter 3", "Counter gone",
                                "Tracker gone"}));
}

TEST_F(Services, ANewEngineStartsWithoutTheServicesOfTheOneBefore) {
    {
        TestEngine engine;
        engine.Service<Counter>().value = 5;
    }
    TestEngine engine;
    EXPECT_EQ(engine.FindService<Counter>(), nullptr);
    EXPECT_EQ(engine.Service<Counter>().value, 0);
}

TEST_F(Services, AnInstalledServiceReplacesTheOneInPlace) {
    TestEngine engine;
    engine.Service<Counter>().value = 5;
    Counter& installed = engine.InstallService<Counter>();
    // The old counter is gone before the new one is made, so references taken before the install
    // are no longer valid.
    EXPECT_EQ(journal, (Journal{"Counter made", "Counter gone", "Counter made"}));
    EXPECT_EQ(&engine.Service<Counter>(), &installed);
    EXPECT_EQ(installed.value, 0);
}

TEST_F(Services, AStandInIsInstalledUnderTheTypeItStandsFor) {
    TestEngine engine;
    EXPECT_EQ(engine.Service<Sound>().Name(), "real");
    engine.InstallService<Sound>(std::make_unique<SilentSound>());
    EXPECT_EQ(engine.Service<Sound>().Name(), "silent");
    // Lookup goes by the type named at the install, not by the type of the object.
    EXPECT_EQ(engine.FindService<SilentSound>(), nullptr);
}

TEST_F(Services, ARemovedServiceIsMadeAfreshOnTheNextUse) {
    TestEngine engine;
    engine.Service<Counter>().value = 5;
    EXPECT_TRUE(engine.RemoveService<Counter>());
    // The first call left nothing to remove, which is reported as false and not as an error.
    EXPECT_FALSE(engine.RemoveService<Counter>());
    EXPECT_EQ(engine.FindService<Counter>(), nullptr);
    EXPECT_EQ(engine.Service<Counter>().value, 0);
}

TEST_F(Services, AServiceWhoseMakingNeedsItselfIsAnErrorOfUse) {
    TestEngine engine;
    EXPECT_THROW(engine.Service<SelfNeeding>(), utility::InvalidOperationException);
    // The failed making leaves no entry behind.
    EXPECT_EQ(engine.FindService<SelfNeeding>(), nullptr);
    engine.Service<Counter>();  // the registry is still usable
    EXPECT_NE(engine.FindService<Counter>(), nullptr);
}

}  // namespace
