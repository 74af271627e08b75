#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "content/Scenes.h"
#include "content/menu/MenuContent.h"
#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/modes/StoryChapter.h"
#include "core/modes/StoryModeManager.h"
#include "core/services/Localization.h"
#include "interface/screens/StoryChapterProgressScreen.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SystemClock.h"
#include "testsupport/TestEngine.h"
#include "ui/ScreenManager.h"

// The rebuild of the chapter map for the shipped chapter with the most nodes, as the menu asks for
// it when the map is shown or after a heal: the map copy, its node buttons, the team and the
// default selections. It should take well under 2 ms.

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

struct Map {
    testsupport::TestEngine engine;
    interface::StoryChapterProgressScreen* screen = nullptr;
    std::size_t nodes = 0;

    Map() {
        engine::Log::SetEchoToStderr(false);
        content::RegisterAll();
        engine.application().internetReachability = engine::NetworkReachability::NotReachable;
        core::Localization::Initialize();
        core::GameManager& hub = *core::GameManager::Instance();
        engine.LoadScene(content::MainMenuSceneName);
        engine.Step(FrameTime);

        core::StoryModeManager& story = *hub.StoryModeManager();
        core::StoryChapter* largest = nullptr;
        for (core::StoryChapter* chapter : story.StoryChapterTemplates())
            if (!largest || chapter->storyNodes.size() > largest->storyNodes.size()) largest = chapter;
        nodes = largest->storyNodes.size();
        story.InitializeStoryChapter(*largest);
        const std::vector<std::int32_t> heroes = hub.CharacterManager()->GetAllIdentifiers();
        story.PlayerTeam().InitializeMembers(std::vector<std::int32_t>(heroes.begin(), heroes.begin() + 3));
        ui::ScreenManager::Instance()->SwitchToScreen<interface::StoryChapterProgressScreen>();
        for (int frame = 0; frame < 120; ++frame) engine.Step(FrameTime);
        screen = ui::ScreenManager::Instance()->GetScreenOfType<interface::StoryChapterProgressScreen>();
    }
};

void BM_BuildLargestChapterMap(benchmark::State& state) {
    Map map;
    for (auto _ : state) {
        map.screen->UpdateFromStoryModeManager();
        map.screen->ResetSelectionStatus();
        state.PauseTiming();
        map.engine.Step(FrameTime);  // the map replaced goes at the end of the frame
        state.ResumeTiming();
    }
    state.counters["nodes"] = static_cast<double>(map.nodes);
}
BENCHMARK(BM_BuildLargestChapterMap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
