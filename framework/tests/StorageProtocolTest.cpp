/*
 * Checks StorageAdapter's request protocol with a back end in memory that answers inside the call,
 * on the next frame or never. The scripted adapter fills in the load, save and frame hooks and
 * reports through the Notify calls; a trace turns the events raised into text lines while a log
 * capture collects the messages. Most rules are rows of a table, each replayed on a new adapter
 * and compared by saved records, events, log and load count. One request runs at a time, one save
 * may wait and gives way to a newer one, a load waits behind saves, and late answers are dropped.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/model/PersistentData.h"
#include "framework/storage/StorageAdapter.h"
#include "platform/engine/Json.h"
#include "platform/engine/Time.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "utility/DateTime.h"

namespace VorquelEntity {

// When the scripted back end answers a request.
enum class Answer { InsideCall, NextFrame, Never };

// A back end that keeps one record in memory and answers inside the call, on the next frame, or
// never (its answers are then kept, to be delivered late by the test).
class ScriptedStorageAdapter : public StorageAdapter {
public:
    Answer answer = Answer::InsideCall;
    // In seconds of game time. The scenarios step to just under it and then past it, such as 4.9
    // and another 0.2.
    float timeout = 5.0f;
    std::optional<std::vector<std::byte>> stored;    // nothing stored: loads are empty
    std::string loadFailure;                         // set: loads fail with it
    int failingSaves = 0;                            // the next this many saves fail
    std::vector<std::vector<std::byte>> savedBytes;  // what every SaveData was handed
    int loadCalls = 0;
    int ownGUILoadCalls = 0;
    int ownGUISaveCalls = 0;

    bool HasOwnGUI() const override { return true; }
    bool IsInitialized() const override { return initialized; }
    float Timeout() const override { return timeout; }
    void Initialize() override { initialized = true; }

    // Answers that came too late: after the time-out, or for a request that is no longer running.
    void AnswerLate() {
        // The list is emptied before any answer runs. An answer can start a waiting request, and
        // with Never that request adds to unanswered, which must not grow while it is being
        // walked.
        auto late = std::exchange(unanswered, {});
        for (auto& deliver : late) deliver();
    }

    // Reports from outside any request, as a confused back end might send them.
    void StrayReports() {
        // Calls all five reports in a row, with data that would show up in the trace if one of
        // them got through.
        NotifyLoadSuccess({});
        NotifyLoadEmpty();
        NotifyLoadFail("stray");
        NotifySaveSuccess();
        NotifySaveFail("stray");
    }

protected:
    void LoadData() override {
        ++loadCalls;
        // The result is worked out at delivery, not here, so a load reads whatever stored and
        // loadFailure hold by then.
        Dispatch([this] { AnswerLoad(); });
    }
    void LoadDataWithOwnGUI() override {
        ++ownGUILoadCalls;
        Dispatch([this] { AnswerLoad(); });
    }
    void SaveData(std::vector<std::byte> data) override { Store(std::move(data)); }
    // Takes the same path as a plain save after counting, so its bytes appear in savedBytes too.
    void SaveDataWithOwnGUI(std::vector<std::byte> data) override {
        ++ownGUISaveCalls;
        Store(std::move(data));
    }

    // Delivers the answers queued in earlier frames, in the order they were queued.
    void Update() override {
        const std::int64_t frame = engine::Time::frameCount();
        // Due answers are moved out of the queue before the first one runs, because an answer may
        // start the next request and so add to queued in the middle of the walk.
        std::vector<std::function<void()>> due;
        std::erase_if(queued, [&](auto& entry) {
            // An answer queued in frame 10 stays put while the count is 10 and leaves at 11, so a
            // request started by an answer in this frame waits for the next one.
            if (entry.first >= frame) return false;
            due.push_back(std::move(entry.second));
            return true;
        });
        for (auto& deliver : due) deliver();
    }

private:
    void AnswerLoad() {
        // A set failure wins over whatever is stored; a test has to clear it to get records again.
        if (!loadFailure.empty()) {
            NotifyLoadFail(loadFailure);
        } else if (!stored) {
            NotifyLoadEmpty();
        } else {
            NotifyLoadSuccess(*stored);
        }
    }
    void Store(std::vector<std::byte> data) {
        // Noted before the outcome is known, so a save that fails or is never answered still
        // counts as handed over.
        savedBytes.push_back(data);
        // The outcome is settled when the save starts, not when it is answered, so FailNextSave
        // applies to the next save that starts even if others follow before the answer.
        const bool fails = failingSaves > 0;
        if (fails) --failingSaves;
        // The stored record changes only on delivery. Until then, or after a failure, a load still
        // finds the previous one.
        Dispatch([this, fails, data = std::move(data)] {
            if (fails) {
                NotifySaveFail("disk full");
            } else {
                // With a late delivery the record is still written here, although the adapter
                // drops the report that follows.
                stored = data;
                NotifySaveSuccess();
            }
        });
    }
    // Loads and saves of both kinds pass through here, so the one answer setting governs them all.
    // It is read for each request, and changing it does not move answers already queued.
    void Dispatch(std::function<void()> deliver) {
        switch (answer) {
            case Answer::InsideCall:
                // The report arrives before the hook has returned. The adapter must therefore
                // count the request as running before it calls the hook, or it would drop the
                // report as a stray one.
                deliver();
                break;
            case Answer::NextFrame:
                // The frame number is what lets Update() tell an answer of this frame from an
                // older one.
                queued.emplace_back(engine::Time::frameCount(), std::move(deliver));
                break;
            case Answer::Never:
                unanswered.push_back(std::move(deliver));
                break;
        }
    }

    bool initialized = false;
    std::vector<std::pair<std::int64_t, std::function<void()>>> queued;
    std::vector<std::function<void()>> unanswered;
};

}  // namespace VorquelEntity

namespace {

using core::PersistentData;
using VorquelEntity::Answer;
using VorquelEntity::IStorageAdapter;
using VorquelEntity::ScriptedStorageAdapter;
using VorquelEntity::StorageAdapter;
using VorquelEntity::StorageAdapterRequestResult;
using VorquelEntity::StoragePayload;

// Result messages carry this prefix; those about starting, waiting or refusing a request do not.
const std::string Adapter = "VorquelEntity.ScriptedStorageAdapter: ";

// The fixed date makes two records with the same gems equal, which the comparisons below rely on.
PersistentData Record(int gems) {
    PersistentData record(utility::DateTime(2026, 12, 26, utility::DateTimeKind::Utc));
    record.gems = gems;
    return record;
}

// Every result event of an adapter, in the order raised, as short lines.
class ResultTrace {
public:
    // The callbacks hold a pointer to this trace, so it must stay where it was built for as long
    // as the adapter may raise events.
    explicit ResultTrace(StorageAdapter& adapter) {
        connections.push_back(adapter.OnLoad.Subscribe(
            [this](IStorageAdapter&, StorageAdapterRequestResult result, const StoragePayload& payload) {
                lines.push_back("load:" + Describe(result, payload));
            }));
        connections.push_back(adapter.OnSave.Subscribe(
            [this](IStorageAdapter&, StorageAdapterRequestResult result, const StoragePayload& payload) {
                lines.push_back("save:" + Describe(result, payload));
            }));
        // Saves are followed on two events. A save that fails after it started leaves a saveFail
        // line and then a save:Fail line, while one refused during a load leaves only the first.
        connections.push_back(adapter.OnSaveFail.Subscribe(
            [this](const std::string& message) { lines.push_back("saveFail:" + message); }));
    }
    void Mark() { lines.push_back("--"); }

    std::vector<std::string> lines;

private:
    // Gives "Success gems=4" for a player record, "Fail disk full" for a message and "Success
    // none" when a success carries neither. Empty stands alone, as it has nothing to carry.
    static std::string Describe(StorageAdapterRequestResult result, const StoragePayload& payload) {
        std::string text = VorquelEntity::StorageAdapterRequestResultName(result);
        if (const PersistentData* record = payload.Record<PersistentData>()) {
            text += " gems=" + std::to_string(record->gems);
        } else if (payload.HasMessage()) {
            text += " " + payload.Message();
        } else if (result != StorageAdapterRequestResult::Empty) {
            text += " none";
        }
        return text;
    }

    std::vector<utility::Connection> connections;
};

class StorageProtocolFixture : public ::testing::Test {
protected:
    // Must come before any record is encoded, since SavedGems() decodes with the identifier in
    // force at the end.
    StorageProtocolFixture() { engine.application().deviceUniqueIdentifier = "device-0001"; }

    // Reads the gems back from the bytes each save was handed. This shows the record as it was
    // when it was encoded, which for a save that waited is later than the call. It expects player
    // records and would throw on bytes that do not decode as one.
    std::vector<int> SavedGems() const {
        std::vector<int> gems;
        for (const auto& bytes : adapter.savedBytes)
            gems.push_back(StorageAdapter::DeserializeData<PersistentData>(bytes).gems);
        return gems;
    }
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        for (const auto& [type, message] : log.Messages()) lines.push_back(message);
        return lines;
    }

    // The order of these members matters. The adapter is spawned in the engine, the log starts
    // after that, and the trace subscribes last; they are destroyed the other way round, so the
    // trace goes while the adapter still exists.
    testsupport::TestEngine engine;
    ScriptedStorageAdapter& adapter = engine.Spawn<ScriptedStorageAdapter>();
    testsupport::LogCapture log{true};
    ResultTrace trace{adapter};
};

// --- The protocol as a table of scenarios ---------------------------------------------------------

struct Action {
    enum Kind { Save, Change, Load, Frame, Seconds, AnswerLate, FailNextSave, Mark } kind;
    // A gem count for Save and Change, a number of seconds for Seconds, and unread for the other
    // kinds.
    float value = 0;
};
Action SaveGems(int gems) {
    return {Action::Save, static_cast<float>(gems)};
}
// Alters the record without a call to the adapter, to show whether a waiting save holds a copy or
// reads the record when it starts.
Action ChangeGems(int gems) {
    return {Action::Change, static_cast<float>(gems)};
}
Action LoadRecord() {
    return {Action::Load};
}
Action Frame() {
    return {Action::Frame};
}
Action Seconds(float seconds) {
    return {Action::Seconds, seconds};
}
Action LateAnswers() {
    return {Action::AnswerLate};
}
Action FailNextSave() {
    return {Action::FailNextSave};
}
Action Mark() {
    return {Action::Mark};
}

// Both markers are negative, so they cannot be mistaken for a gem count of a scenario.
constexpr int NothingStored = -1;
// A record that exists but has no bytes. It loads as a success without a record, whereas nothing
// stored loads as Empty.
constexpr int ZeroBytes = -2;

struct Scenario {
    const char* name;
    Answer answer;
    int storedGems;  // the record the back end holds at the start, or NothingStored / ZeroBytes
    std::vector<Action> actions;
    std::vector<int> savedGems;      // the record of every SaveData, in order
    std::vector<std::string> trace;  // result events, in order ("--" marks an action Mark)
    std::vector<std::string> log;    // every log line; {n} is the size of the stored record
    int loadCalls;
};

class StorageProtocol : public StorageProtocolFixture, public ::testing::WithParamInterface<Scenario> {};

TEST_P(StorageProtocol, Scenario) {
    const Scenario& s = GetParam();
    adapter.answer = s.answer;
    if (s.storedGems == ZeroBytes) {
        // Gives the optional an empty vector, which is not the same as leaving it without a value.
        adapter.stored.emplace();
    } else if (s.storedGems != NothingStored) {
        adapter.stored = StorageAdapter::SerializeData(Record(s.storedGems));
    }
    // One record serves all the actions and must outlive them: a waiting save reads it only when
    // it starts. With gems changed from 2 to 5 during the wait, 5 is what gets written.
    PersistentData record = Record(0);
    std::size_t storedSize = 0;
    for (const Action& action : s.actions) {
        switch (action.kind) {
            case Action::Save:
                record.gems = static_cast<int>(action.value);
                adapter.Save(record);
                break;
            case Action::Change:
                record.gems = static_cast<int>(action.value);
                break;
            case Action::Load:
                // Taken before the call because an answer inside it ends the load before Load()
                // returns, and the check after the switch would then find none in progress.
                storedSize = adapter.stored ? adapter.stored->size() : 0;
                adapter.Load<PersistentData>();
                break;
            case Action::Frame:
                // One frame is enough for an answer queued earlier to arrive, and far too short
                // for a time-out.
                engine.Step(1.0f / 60.0f);
                break;
            case Action::Seconds:
                engine.Step(action.value);
                break;
            case Action::AnswerLate:
                adapter.AnswerLate();
                break;
            case Action::FailNextSave:
                // Counts up rather than setting a flag, so two such actions in a row would fail
                // two saves.
                ++adapter.failingSaves;
                break;
            case Action::Mark:
                trace.Mark();
                break;
        }
        // A load that waited starts later: note the size of what it will read.
        if (adapter.IsLoadingInProgress() && adapter.stored) storedSize = adapter.stored->size();
    }
    EXPECT_EQ(SavedGems(), s.savedGems);
    EXPECT_EQ(trace.lines, s.trace);
    std::vector<std::string> expectedLog;
    for (std::string line : s.log) {
        // The size noted last is used for every line, so one scenario cannot tell apart loads of
        // two different sizes.
        if (const auto at = line.find("{n}"); at != std::string::npos)
            line.replace(at, 3, std::to_string(storedSize));
        expectedLog.push_back(line);
    }
    EXPECT_EQ(LogLines(), expectedLog);
    EXPECT_EQ(adapter.loadCalls, s.loadCalls);
    // Every scenario runs to its end: nothing is left running or waiting.
    EXPECT_FALSE(adapter.IsSavingInProgress() || adapter.IsLoadingInProgress() || adapter.HasPendingSave() ||
                 adapter.IsLoadWaiting());
}

// Built from Adapter, which must stay above it: strings at this level are set up in the order they
// stand in the source.
const std::string SaveSuccess = Adapter + "Save success.";
const std::string LoadSuccess = Adapter + "Load success. Data size: {n} bytes.";

// The second row shows the waiting rule. Save 1 starts and save 2 waits; the first frame answers
// save 1, whose result is not raised because a successor waits, and starts save 2; the second
// frame raises the only result. Time-outs follow the same rule: save 1 ends silently at 5.1 s,
// save 2 starts its own clock then, is still running after 4.8 s more, and fails once 0.3 s takes
// it to 5.1. A save during a load is refused outright, whereas a load during a save waits.
INSTANTIATE_TEST_SUITE_P(
    Table, StorageProtocol,
    ::testing::Values(
        Scenario{"InsideTheCallBothOfTwoSavesAreStoredAndRaised",
                 Answer::InsideCall,
                 NothingStored,
                 {SaveGems(1), SaveGems(2)},
                 {1, 2},
                 {"save:Success none", "save:Success none"},
                 {"Starting new save", SaveSuccess, "Starting new save", SaveSuccess},
                 0},
        Scenario{"LaterTheSecondOfTwoSavesWaitsAndOnlyItsResultIsRaised",
                 Answer::NextFrame,
                 NothingStored,
                 {SaveGems(1), SaveGems(2), Frame(), Mark(), Frame()},
                 {1, 2},
                 {"--", "save:Success none"},
                 {"Starting new save", "Save. Already saving", "Starting new save", SaveSuccess},
                 0},
        Scenario{"LaterTheSecondOfThreeSavesIsReplacedBeforeItStarts",
                 Answer::NextFrame,
                 NothingStored,
                 {SaveGems(1), SaveGems(2), SaveGems(3), Frame(), Frame()},
                 {1, 3},
                 {"save:Success none"},
                 {"Starting new save", "Save. Already saving", "Save. Already saving", "Starting new save",
                  SaveSuccess},
                 0},
        Scenario{"ARecordChangedWhileItsSaveWaitsIsStoredWithTheChange",
                 Answer::NextFrame,
                 NothingStored,
                 {SaveGems(1), SaveGems(2), ChangeGems(5), Frame(), Frame()},
                 {1, 5},
                 {"save:Success none"},
                 {"Starting new save", "Save. Already saving", "Starting new save", SaveSuccess},
                 0},
        Scenario{"ALoadDuringASaveStartsRightAfterTheSaveResult",
                 Answer::NextFrame,
                 NothingStored,
                 {SaveGems(1), LoadRecord(), Frame(), Mark(), Frame()},
                 {1},
                 {"save:Success none", "--", "load:Success gems=1"},
                 {"Starting new save", "Load. Saving in progress", SaveSuccess, LoadSuccess},
                 1},
        Scenario{"ALoadWaitsBehindThePendingSaveToo",
                 Answer::NextFrame,
                 NothingStored,
                 {SaveGems(1), SaveGems(2), LoadRecord(), Frame(), Frame(), Frame()},
                 {1, 2},
                 {"save:Success none", "load:Success gems=2"},
                 {"Starting new save", "Save. Already saving", "Load. Saving in progress",
                  "Starting new save", SaveSuccess, LoadSuccess},
                 1},
        Scenario{"ASaveDuringALoadIsRefusedAndNotKept",
                 Answer::NextFrame,
                 9,
                 {LoadRecord(), SaveGems(2), Frame(), Frame(), Frame()},
                 {},
                 {"saveFail:Loading already in progress", "load:Success gems=9"},
                 {"New load", "Save. Loading in progress", LoadSuccess},
                 1},
        Scenario{"ASecondLoadWhileLoadingIsIgnored",
                 Answer::NextFrame,
                 4,
                 {LoadRecord(), LoadRecord(), Frame(), Frame()},
                 {},
                 {"load:Success gems=4"},
                 {"New load", "Load. Already loading", LoadSuccess},
                 1},
        Scenario{"AZeroByteRecordLoadsAsSuccessWithNoRecord",
                 Answer::InsideCall,
                 ZeroBytes,
                 {LoadRecord()},
                 {},
                 {"load:Success none"},
                 {"New load", Adapter + "Load success. Data size: 0 bytes."},
                 1},
        Scenario{"NothingStoredLoadsEmpty",
                 Answer::InsideCall,
                 NothingStored,
                 {LoadRecord()},
                 {},
                 {"load:Empty"},
                 {"New load", Adapter + "Empty load."},
                 1},
        Scenario{"AFailedSaveIsReportedOnBothEvents",
                 Answer::InsideCall,
                 NothingStored,
                 {FailNextSave(), SaveGems(1)},
                 {1},
                 {"saveFail:disk full", "save:Fail disk full"},
                 {"Starting new save", Adapter + "Save failed. disk full"},
                 0},
        Scenario{"AFailedSaveWithAWaitingSuccessorIsNotReported",
                 Answer::NextFrame,
                 NothingStored,
                 {FailNextSave(), SaveGems(1), SaveGems(2), Frame(), Frame()},
                 {1, 2},
                 {"save:Success none"},
                 {"Starting new save", "Save. Already saving", "Starting new save", SaveSuccess},
                 0},
        Scenario{"ASaveThatIsNeverAnsweredTimesOutAndItsLateAnswerIsDropped",
                 Answer::Never,
                 NothingStored,
                 {SaveGems(1), Seconds(4.9f), Mark(), Seconds(0.2f), Mark(), LateAnswers()},
                 {1},
                 {"--", "saveFail:Save timeout.", "save:Fail Save timeout.", "--"},
                 {"Starting new save", Adapter + "Save failed. Save timeout."},
                 0},
        Scenario{"ALoadThatIsNeverAnsweredTimesOutAndItsLateAnswerIsDropped",
                 Answer::Never,
                 3,
                 {LoadRecord(), Seconds(4.9f), Mark(), Seconds(0.2f), Mark(), LateAnswers()},
                 {},
                 {"--", "load:Fail Load timeout.", "--"},
                 {"New load", Adapter + "Load failed. Load timeout."},
                 1},
        Scenario{"OnlyTheLatestSaveCanTimeOutAndItsOwnClockStartsWithIt",
                 Answer::Never,
                 NothingStored,
                 {SaveGems(1), SaveGems(2), Seconds(5.1f), Mark(), Seconds(4.8f), Mark(), Seconds(0.3f)},
                 {1, 2},
                 {"--", "--", "saveFail:Save timeout.", "save:Fail Save timeout."},
                 {"Starting new save", "Save. Already saving", "Starting new save",
                  Adapter + "Save failed. Save timeout."},
                 0},
        Scenario{"ALoadWaitingBehindATimedOutSaveStartsAfterIt",
                 Answer::Never,
                 6,
                 {SaveGems(1), LoadRecord(), Seconds(5.1f), Mark(), Seconds(5.1f)},
                 {1},
                 {"saveFail:Save timeout.", "save:Fail Save timeout.", "--", "load:Fail Load timeout."},
                 {"Starting new save", "Load. Saving in progress", Adapter + "Save failed. Save timeout.",
                  Adapter + "Load failed. Load timeout."},
                 1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// --- Single behaviours ---------------------------------------------------------------------------

using StorageProtocolDetails = StorageProtocolFixture;

TEST_F(StorageProtocolDetails, TheAdapterNamesItselfWithItsNamespace) {
    // The namespace is joined with a dot, not with two colons, and the expected log lines depend
    // on it.
    EXPECT_EQ(adapter.TypeName(), "VorquelEntity.ScriptedStorageAdapter");
}

TEST_F(StorageProtocolDetails, TheFineGrainedEventComesBeforeTheGeneralOne) {
    std::vector<std::string> order;
    adapter.stored = StorageAdapter::SerializeData(Record(8));
    auto a = adapter.OnLoadSuccess.Subscribe([&](const VorquelEntity::IStorageData* data) {
        order.push_back("OnLoadSuccess");
        ASSERT_NE(data, nullptr);
        // Floats hold whole numbers exactly up to 16,777,216, so comparing this one for equality
        // is sound.
        EXPECT_EQ(data->WorthValue(), 3000008.0f);
        EXPECT_FALSE(adapter.IsLoadingInProgress()) << "the request has ended when its events are raised";
    });
    auto b = adapter.OnLoad.Subscribe(
        [&](IStorageAdapter& source, StorageAdapterRequestResult result, const StoragePayload& payload) {
            order.push_back("OnLoad");
            EXPECT_EQ(&source, static_cast<IStorageAdapter*>(&adapter));
            // The handler runs for all three loads of this test. The second ends Empty and the
            // third Fail, and neither may carry a record.
            if (result == StorageAdapterRequestResult::Success) {
                ASSERT_NE(payload.Record<PersistentData>(), nullptr);
                EXPECT_EQ(*payload.Record<PersistentData>(), Record(8));
            } else {
                EXPECT_EQ(payload.Record<PersistentData>(), nullptr);
            }
        });
    auto c = adapter.OnSaveSuccess.Subscribe([&] { order.push_back("OnSaveSuccess"); });
    auto d = adapter.OnSave.Subscribe([&](IStorageAdapter&, StorageAdapterRequestResult,
                                          const StoragePayload&) { order.push_back("OnSave"); });
    auto e = adapter.OnLoadEmpty.Subscribe([&] { order.push_back("OnLoadEmpty"); });
    auto f = adapter.OnLoadFail.Subscribe(
        [&](const std::string& message) { order.push_back("OnLoadFail " + message); });
    const PersistentData record = Record(8);
    // Answers come inside the call here, so each request is over before the next line and no frame
    // has to pass.
    adapter.Load<PersistentData>();
    adapter.Save(record);
    // The save before has put a record in the store again; it must go for the next load to find
    // nothing.
    adapter.stored.reset();
    adapter.Load<PersistentData>();
    adapter.loadFailure = "unreadable";
    adapter.Load<PersistentData>();
    EXPECT_EQ(order, (std::vector<std::string>{"OnLoadSuccess", "OnLoad", "OnSaveSuccess", "OnSave",
                                               "OnLoadEmpty", "OnLoad", "OnLoadFail unreadable", "OnLoad"}));
}

TEST_F(StorageProtocolDetails, ReportsOutsideARequestAreDropped) {
    // No request has been started, so all five reports must vanish without an event or even a log
    // line.
    adapter.StrayReports();
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(StorageProtocolDetails, AnAnswerInsideTheCallLeavesNoTimeOutBehind) {
    const PersistentData record = Record(1);
    adapter.Save(record);
    adapter.Load<PersistentData>();
    EXPECT_EQ(adapter.SaveRequestCounter(), 1);
    EXPECT_EQ(adapter.LoadRequestCounter(), 1);
    // Six seconds go past the limit of 5, so a clock left running by either request would add a
    // Fail line to the trace.
    engine.Step(adapter.timeout + 1.0f);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"save:Success none", "load:Success gems=1"}));
}

TEST_F(StorageProtocolDetails, TimeOutsRunOnGameTime) {
    adapter.answer = Answer::Never;
    adapter.Load<PersistentData>();
    // At half speed the first step counts as 4.5 s, under the limit of 5, although 9 s have gone
    // by. The next step adds 0.6, and 5.1 s is past it.
    engine::Time::SetTimeScale(0.5f);
    engine.Step(9.0f);  // 4.5 s of game time
    EXPECT_TRUE(trace.lines.empty());
    engine.Step(1.2f);
    EXPECT_EQ(trace.lines, std::vector<std::string>{"load:Fail Load timeout."});
}

TEST_F(StorageProtocolDetails, OwnScreenRequestsUseTheOwnScreenOnlyWhenTheyStartAtOnce) {
    adapter.answer = Answer::NextFrame;
    const PersistentData first = Record(1);
    const PersistentData second = Record(2);
    adapter.SaveWithOwnGUI(first);
    adapter.SaveWithOwnGUI(second);            // waits: it will start as a plain save
    adapter.LoadWithOwnGUI<PersistentData>();  // waits: it will start as a plain load
    // Each frame settles one request. The first answers the first save and starts the second, the
    // next answers that and starts the load, and the third answers the load.
    for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(adapter.ownGUISaveCalls, 1);
    EXPECT_EQ(adapter.savedBytes.size(), 2u);
    EXPECT_EQ(adapter.ownGUILoadCalls, 0);
    EXPECT_EQ(adapter.loadCalls, 1);
    // Nothing is running or waiting by now, so this load starts at once and gets the own screen.
    adapter.LoadWithOwnGUI<PersistentData>();
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(adapter.ownGUILoadCalls, 1);
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{"save:Success none", "load:Success gems=2", "load:Success gems=2"}));
}

// A second record type, to see which type a load decodes as.
struct Note {
    std::string text;
    float WorthValue() const { return 1.0f; }
    engine::Json ToJson() const { return engine::Json{{"text", text}}; }
    // The last argument is the value for an object without the field, which lets the bytes of a
    // player record decode as a Note too.
    static Note FromJson(const engine::Json& json) {
        return {engine::ReadField<std::string>(json, "text", "")};
    }
};

TEST_F(StorageProtocolDetails, ALoadWaitingBehindAPendingSaveKeepsItsOwnRecordType) {
    adapter.answer = Answer::NextFrame;
    const PersistentData first = Record(1);
    const PersistentData second = Record(2);
    adapter.Save(first);
    adapter.Load<Note>();
    // Asked for after the load, yet it runs before it. The waiting load must keep Note as its type
    // and not take over the type of this save.
    adapter.Save(second);
    // The type is compared by address, so Of<Note>() has to give the same object each time.
    const VorquelEntity::StorageDataType* noteType = &VorquelEntity::StorageDataType::Of<Note>();
    // These pointers are borrowed from the payload and are only compared with null afterwards; the
    // records behind them may be gone by then.
    std::vector<const Note*> notes;
    auto connection = adapter.OnLoad.Subscribe(
        [&](IStorageAdapter&, StorageAdapterRequestResult, const StoragePayload& payload) {
            notes.push_back(payload.Record<Note>());
        });
    for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(adapter.DataType(), noteType);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0], nullptr) << "decoded as the type the load asked for";
    EXPECT_EQ(SavedGems(), (std::vector<int>{1, 2})) << "each record is written as what it is";
}

// --- Stored bytes that do not decode --------------------------------------------------------------

struct UndecodableCase {
    const char* name;
    // A function rather than ready bytes: it runs inside the test, when the fixture has set the
    // device identifier that encoding needs.
    std::function<std::vector<std::byte>()> bytes;
};

class StorageUndecodable : public StorageProtocolFixture,
                           public ::testing::WithParamInterface<UndecodableCase> {};

TEST_P(StorageUndecodable, EndsTheLoadWithFailAndAClearMessage) {
    adapter.stored = GetParam().bytes();
    // Counted here because the trace does not listen to OnLoadSuccess, and a success raised before
    // the decoding failed would go unnoticed.
    int successes = 0;
    auto connection =
        adapter.OnLoadSuccess.Subscribe([&](const VorquelEntity::IStorageData*) { ++successes; });
    // The answer comes inside the call, so the decode error arises there as well. The adapter has
    // to turn it into a failed load and not let it reach the caller.
    EXPECT_NO_THROW(adapter.Load<PersistentData>());
    EXPECT_EQ(successes, 0);
    // The message is the same for each cause, so a caller cannot tell damaged bytes from those of
    // another device.
    EXPECT_EQ(trace.lines, std::vector<std::string>{"load:Fail Stored data could not be decoded."});
    EXPECT_TRUE(log.Contains(Adapter + "Load failed. Stored data could not be decoded."));
    EXPECT_FALSE(adapter.IsLoadingInProgress());

    // The game goes on: the next save and load work.
    const PersistentData record = Record(3);
    // Overwrites the bytes that did not decode, so the load after it finds a good record with 3
    // gems.
    adapter.Save(record);
    adapter.Load<PersistentData>();
    EXPECT_EQ(trace.lines.back(), "load:Success gems=3");
}

// Uses this device's own stream, so decoding restores exactly this text and a failure comes from
// the text, not from the scramble.
std::vector<std::byte> ScrambledText(const std::string& text) {
    std::vector<std::byte> bytes(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = static_cast<std::byte>(text[i]);
    StorageAdapter::Encrypter(bytes);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StorageUndecodable,
    ::testing::Values(UndecodableCase{"ScrambledOnAnotherDevice",
                                      [] {
                                          std::vector<std::byte> bytes =
                                              StorageAdapter::SerializeData(Record(1));
                                          StorageAdapter::Encrypter(bytes);  // back to plain text
                                          // Valid JSON is now covered by the wrong stream, so the
                                          // identifier is the only thing that keeps it from
                                          // loading.
                                          StorageAdapter::Encrypter(bytes, "another-device");
                                          return bytes;
                                      }},
                      UndecodableCase{"Damaged",
                                      [] {
                                          std::vector<std::byte> bytes =
                                              StorageAdapter::SerializeData(Record(1));
                                          // The stream depends only on the position, so the half
                                          // that is left still unscrambles correctly; what fails
                                          // is JSON that stops in the middle.
                                          bytes.resize(bytes.size() / 2);
                                          return bytes;
                                      }},
                      UndecodableCase{"NotJson", [] { return ScrambledText("not a record"); }},
                      UndecodableCase{
                          "WrongTypes",
                          [] { return ScrambledText(R"({"gems":"fifty","unlockedCharacters":[]})"); }},
                      UndecodableCase{"NeverScrambled",
                                      [] {
                                          // Plain JSON is not accepted as it stands: loading
                                          // applies the stream to it all the same and turns the
                                          // readable text into noise.
                                          const std::string text = engine::DumpCompact(Record(1).ToJson());
                                          std::vector<std::byte> bytes(text.size());
                                          for (std::size_t i = 0; i < text.size(); ++i)
                                              bytes[i] = static_cast<std::byte>(text[i]);
                                          return bytes;
                                      }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
