// The save pipeline (record -> JSON -> UTF-8 -> scramble, and back) against the bare nlohmann work on
// the same record, in the same run. The target: the pipeline costs at most 1.5 times the bare JSON
// work each way; the ratios are printed after the table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "core/model/PersistentData.h"
#include "framework/storage/StorageAdapter.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "testsupport/TestEngine.h"
#include "utility/DateTime.h"

namespace core {

// nlohmann's own conversions of the record, the bare baseline: no field checks, no scramble.
void to_json(nlohmann::ordered_json& json, const PersistentCharacterData& hero) {
    // These overloads sit in namespace core because nlohmann finds them by argument-dependent
    // lookup, also for records nested in the lists of PersistentData.
    json["identifier"] = hero.identifier;
    json["level"] = hero.level;
    json["experiencePoints"] = hero.experiencePoints;
}
void from_json(const nlohmann::ordered_json& json, PersistentCharacterData& hero) {
    // at() throws when the key is missing and get_to when the type does not fit, so a damaged text
    // ends in an exception instead of a half-read record.
    json.at("identifier").get_to(hero.identifier);
    json.at("level").get_to(hero.level);
    json.at("experiencePoints").get_to(hero.experiencePoints);
}
void to_json(nlohmann::ordered_json& json, const PersistentStoryChapterProgress& progress) {
    json["identifier"] = progress.identifier;
    json["isCompleted"] = progress.isCompleted;
    json["completionRatio"] = progress.completionRatio;
}
void from_json(const nlohmann::ordered_json& json, PersistentStoryChapterProgress& progress) {
    json.at("identifier").get_to(progress.identifier);
    json.at("isCompleted").get_to(progress.isCompleted);
    json.at("completionRatio").get_to(progress.completionRatio);
}
void to_json(nlohmann::ordered_json& json, const PersistentStoryModeTeam& team) {
    json["memberIdentifiers"] = team.memberIdentifiers;
    json["memberHealthRatios"] = team.memberHealthRatios;
}
void from_json(const nlohmann::ordered_json& json, PersistentStoryModeTeam& team) {
    json.at("memberIdentifiers").get_to(team.memberIdentifiers);
    json.at("memberHealthRatios").get_to(team.memberHealthRatios);
}
void to_json(nlohmann::ordered_json& json, const PersistentData& data) {
    // Drops whatever the value held before. An ordered_json keeps its keys in the order of
    // insertion, so the text follows the order of the lines below.
    json = nlohmann::ordered_json::object();
    // A missing testData is written as null instead of being left out, because from_json looks the
    // key up with at(). Both branches are wrapped so that the conditional has one type.
    json["testData"] =
        data.testData ? nlohmann::ordered_json(*data.testData) : nlohmann::ordered_json(nullptr);
    json["language"] = data.language;
    json["musicOn"] = data.musicOn;
    json["soundOn"] = data.soundOn;
    json["rateMeUsed"] = data.rateMeUsed;
    json["gems"] = data.gems;
    json["lifeCapsules"] = data.lifeCapsules;
    json["plutoniumCapsules"] = data.plutoniumCapsules;
    json["currentEnergy"] = data.currentEnergy;
    json["secondsToRechargeEnergy"] = data.secondsToRechargeEnergy;
    json["timestampLast"] = data.timestampLast;
    json["timestampOfLastDailyReward"] = data.timestampOfLastDailyReward;
    json["unlockedCharacters"] = data.unlockedCharacters;
    json["trainingCharacterIdentifier"] = data.trainingCharacterIdentifier;
    json["timestampToCompleteTraining"] = data.timestampToCompleteTraining;
    json["previousChapterIdentifier"] = data.previousChapterIdentifier;
    json["currentChapterIdentifier"] = data.currentChapterIdentifier;
    json["currentChapterTraversedNodes"] = data.currentChapterTraversedNodes;
    json["currentChapterTeam"] = data.currentChapterTeam;
    json["chapterProgresses"] = data.chapterProgresses;
    json["collectedStoryRewards"] = data.collectedStoryRewards;
    json["prestige"] = data.prestige;
    json["interstitialsOff"] = data.interstitialsOff;
}
void from_json(const nlohmann::ordered_json& json, PersistentData& data) {
    // A null leaves the field as it is, so the caller should pass a newly made record rather than
    // one that already holds a value.
    if (!json.at("testData").is_null()) data.testData = json.at("testData").get<std::string>();
    json.at("language").get_to(data.language);
    json.at("musicOn").get_to(data.musicOn);
    json.at("soundOn").get_to(data.soundOn);
    json.at("rateMeUsed").get_to(data.rateMeUsed);
    json.at("gems").get_to(data.gems);
    json.at("lifeCapsules").get_to(data.lifeCapsules);
    json.at("plutoniumCapsules").get_to(data.plutoniumCapsules);
    json.at("currentEnergy").get_to(data.currentEnergy);
    json.at("secondsToRechargeEnergy").get_to(data.secondsToRechargeEnergy);
    json.at("timestampLast").get_to(data.timestampLast);
    json.at("timestampOfLastDailyReward").get_to(data.timestampOfLastDailyReward);
    json.at("unlockedCharacters").get_to(data.unlockedCharacters);
    json.at("trainingCharacterIdentifier").get_to(data.trainingCharacterIdentifier);
    json.at("timestampToCompleteTraining").get_to(data.timestampToCompleteTraining);
    json.at("previousChapterIdentifier").get_to(data.previousChapterIdentifier);
    json.at("currentChapterIdentifier").get_to(data.currentChapterIdentifier);
    json.at("currentChapterTraversedNodes").get_to(data.currentChapterTraversedNodes);
    json.at("currentChapterTeam").get_to(data.currentChapterTeam);
    json.at("chapterProgresses").get_to(data.chapterProgresses);
    json.at("collectedStoryRewards").get_to(data.collectedStoryRewards);
    json.at("prestige").get_to(data.prestige);
    json.at("interstitialsOff").get_to(data.interstitialsOff);
}

}  // namespace core

namespace {

using VorquelEntity::StorageAdapter;

// A late-game record: 60 heroes, 10 chapter results, 50 traversed nodes.
core::PersistentData BenchRecord() {
    // A fixed date keeps the record the same from run to run, and with it the work being compared.
    core::PersistentData record(utility::DateTime(2026, 12, 26, 9, 30, 0, utility::DateTimeKind::Utc));
    // The loop ends on the number of heroes held, not on i, so a call that adds none is made up
    // for by a later one. Levels cycle through 0 to 5: identifier 107 is unlocked with level 1.
    for (int i = 0; record.unlockedCharacters.size() < 60; ++i) record.UnlockCharacter(100 + i, i % 6);
    // Gives each hero a different value: identifier 101 gets 101 * 37 = 3737.
    for (auto& hero : record.unlockedCharacters) hero.experiencePoints = hero.identifier * 37;
    // Every third chapter from 0 on (0, 3, 6, 9) is given false, and the ratios climb from 0 to
    // 0.9.
    for (int i = 0; i < 10; ++i)
        record.chapterProgresses.emplace_back(i, i % 3 != 0, 0.1f * static_cast<float>(i));
    for (int i = 0; i < 50; ++i) record.currentChapterTraversedNodes.push_back(1000 + i);
    record.currentChapterTeam.memberIdentifiers = {101, 102, 103};
    record.currentChapterTeam.memberHealthRatios = {1.0f, 0.65f, 0.3f};
    record.collectedStoryRewards = {3, 7, 12};
    return record;
}

// The pipeline reads the device identifier from the running engine.
struct BenchWorld {
    BenchWorld() {
        engine::Log::SetEchoToStderr(false);
        // The same identifier on every machine, set before the first SerializeData call of any
        // benchmark.
        engine.application().deviceUniqueIdentifier = "0123456789abcdef0123456789abcdef";
    }
    // Declared before the record, so the engine is already running when the record is built and is
    // destroyed after it.
    testsupport::TestEngine engine;
    const core::PersistentData record = BenchRecord();
};

// Runs the work once per iteration and reports its mean number of allocations. The work is a
// template parameter, so the lambda is called directly, without the cost of a std::function in the
// measured time. What the caller prepares beforehand is neither timed nor counted.
template <class Work>
void Measure(benchmark::State& state, Work work) {
    const std::uint64_t before = bench::AllocationCount();
    std::int64_t runs = 0;
    for (auto _ : state) {
        work();
        ++runs;
    }
    // Without the check, a benchmark skipped before its loop would divide zero by zero, as no
    // iteration runs then.
    state.counters["allocations"] =
        runs ? static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(runs) : 0.0;
}

void BM_EncodePipeline(benchmark::State& state) {
    BenchWorld world;
    // Encodes once outside the timed loop, only to report the size of the stored form.
    state.counters["bytes"] = static_cast<double>(StorageAdapter::SerializeData(world.record).size());
    // DoNotOptimize makes the result count as used, so the compiler cannot drop the work.
    Measure(state, [&] { benchmark::DoNotOptimize(StorageAdapter::SerializeData(world.record)); });
}
BENCHMARK(BM_EncodePipeline)->Unit(benchmark::kMicrosecond);

void BM_EncodeBareJson(benchmark::State& state) {
    BenchWorld world;
    // Covers both halves of the bare work: building the JSON tree through the to_json overloads
    // and writing it out as compact text.
    Measure(state, [&] { benchmark::DoNotOptimize(nlohmann::ordered_json(world.record).dump()); });
}
BENCHMARK(BM_EncodeBareJson)->Unit(benchmark::kMicrosecond);

void BM_DecodePipeline(benchmark::State& state) {
    BenchWorld world;
    const std::vector<std::byte> stored = StorageAdapter::SerializeData(world.record);
    // Checked once before timing, since the speed of a decoder that returns a different record
    // would mean nothing. After the error Measure is still called, but its loop runs no iteration.
    if (StorageAdapter::DeserializeData<core::PersistentData>(stored) != world.record)
        state.SkipWithError("the pipeline does not round-trip");
    // The copy stands for the back end's read buffer, which the pipeline unscrambles in place.
    Measure(state,
            [&] { benchmark::DoNotOptimize(StorageAdapter::DeserializeData<core::PersistentData>(stored)); });
}
BENCHMARK(BM_DecodePipeline)->Unit(benchmark::kMicrosecond);

void BM_DecodeBareJson(benchmark::State& state) {
    BenchWorld world;
    // The text is made once up front, so that only parsing and reading back are timed.
    const std::string text = nlohmann::ordered_json(world.record).dump();
    Measure(state, [&] {
        // A new record for every run, because get_to fills an existing object. Making it is part
        // of the measured time.
        core::PersistentData record(utility::DateTime(2026, 1, 1));
        nlohmann::ordered_json::parse(text).get_to(record);
        benchmark::DoNotOptimize(record);
    });
}
BENCHMARK(BM_DecodeBareJson)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The library calls this with finished runs while the benchmarks are going on, so the maps
    // fill up step by step and are complete only after the last benchmark.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The bare function name, without suffixes such as the repetition count, so PrintRatio
            // can look a benchmark up by the name of its function.
            const std::string& name = run.run_name.function_name;
            // With repetitions the library also reports aggregates such as mean and standard
            // deviation; only the median is kept.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians[name] = run.GetAdjustedRealTime();
            } else if (run.run_type == Run::RT_Iteration) {
                // Repetitions of one benchmark overwrite each other here, so the last one stays.
                singles[name] = run.GetAdjustedRealTime();
            }
        }
        // The base class prints the table; without this call nothing but the ratios would appear.
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio(const char* what, const std::string& pipeline, const std::string& bare) const {
        const double p = Time(pipeline);
        const double b = Time(bare);
        // A time of 0 means the benchmark did not run, for instance because a filter left it out;
        // then no ratio is printed.
        if (p <= 0 || b <= 0) return;
        // Both times must be in the same unit, which holds because all four benchmarks report
        // microseconds. 120 against 100 gives 1.20, which meets the target.
        const double ratio = p / b;
        // The comparison uses the unrounded ratio, so 1.504 is printed as 1.50 and still as NOT
        // met.
        std::printf("%s: pipeline / bare JSON = %.2f (target <= 1.50: %s)\n", what, ratio,
                    ratio <= 1.5 ? "met" : "NOT met");
    }

private:
    // The median of repetitions when there are several, else the one run.
    double Time(const std::string& name) const {
        // The median comes first because, with repetitions, singles holds just the last of them.
        if (const auto found = medians.find(name); found != medians.end()) return found->second;
        if (const auto found = singles.find(name); found != singles.end()) return found->second;
        return 0;
    }

    std::map<std::string, double> medians;
    std::map<std::string, double> singles;
};

}  // namespace

// Written out instead of using BENCHMARK_MAIN, because the reporter has to be passed in and asked
// for the ratios afterwards.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv, so whatever is left is a mistyped or
    // foreign argument and stops the program with exit code 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Only after the run are the times there. The names must match the benchmark functions
    // exactly: an unknown name yields 0 and its line is silently left out.
    reporter.PrintRatio("encode", "BM_EncodePipeline", "BM_EncodeBareJson");
    reporter.PrintRatio("decode", "BM_DecodePipeline", "BM_DecodeBareJson");
    benchmark::Shutdown();
    return 0;
}
