// Loading every hero and stage definition of the shipped catalogue from the packed bundles (read
// in place, as a cached download is read), the way the start-up download does it: one request per
// definition through the catalogues, answered over the engine's frames. Reported per definition
// (target: under 1 ms each).

#include <benchmark/benchmark.h>

#include "core/catalog/CharacterManager.h"
#include "core/catalog/ContentCheck.h"
#include "core/catalog/StageManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/resources/Resources.h"
#include "testsupport/TestEngine.h"

namespace {

void BM_CatalogueDefinitionsFromWarmCache(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    testsupport::TestEngine engine;
    engine::GameObject& hub = engine.CreateGameObject("Hub");
    hub.AddComponent<core::DynamicAssetManager>();
    auto& heroes = hub.AddComponent<core::CharacterManager>();
    auto& stages = hub.AddComponent<core::StageManager>();
    heroes.SetCharacterSet(engine::Resources::Load<core::CharacterSet>(core::ContentCheck::CharacterSetPath));
    stages.SetStageSet(engine::Resources::Load<core::StageSet>(core::ContentCheck::StageSetPath));
    if (!heroes.GetCharacterSet() || !stages.GetStageSet()) {
        state.SkipWithError("no packed content next to the benchmark (build content_bundles)");
        return;
    }
    int answered = 0;
    int failed = 0;
    utility::Connection heroAnswers =
        heroes.OnCharacterDefinitionAnswered.Subscribe([&](int, bool ok, const std::string&) {
            ++answered;
            failed += ok ? 0 : 1;
        });
    utility::Connection stageAnswers = stages.OnStageLoadAnswered.Subscribe(
        [&](int, const std::shared_ptr<core::StageDefinition>& definition, const std::string&) {
            ++answered;
            failed += definition ? 0 : 1;
        });
    const std::vector<int> heroIds = heroes.GetAllIdentifiers();
    const std::vector<int> stageIds = stages.StageIdentifiers();
    const int definitions = static_cast<int>(heroIds.size() + stageIds.size());

    auto loadAll = [&] {
        for (core::GameCharacter& hero : heroes.GetAllCharacters()) hero.SetCharacterDefinition(nullptr);
        stages.GetStageSet()->Clean();
        answered = 0;
        for (const int id : heroIds) heroes.RetrieveFullCharacter(id);
        for (const int id : stageIds) stages.LoadStageDefinition(id);
        while (answered < definitions) engine.Step(1.0f / 60.0f);
    };
    loadAll();  // warms the file system: the measured passes only read
    if (failed > 0) {
        state.SkipWithError("the catalogue did not load");
        return;
    }
    for (auto _ : state) loadAll();
    if (failed > 0) state.SkipWithError("a definition failed to load");
    state.SetItemsProcessed(state.iterations() * definitions);
    state.counters["definitions"] = definitions;
    state.counters["per_definition"] =
        benchmark::Counter(static_cast<double>(definitions),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CatalogueDefinitionsFromWarmCache)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
