/*
 * Times one engine step of a menu and counts the allocations it makes. The Menu constructor builds
 * the whole scene in code instead of loading one: it registers the content before anything is
 * instantiated by template name, fills the tiles from the hub's heroes, opens the dialog and steps
 * the engine until the menu rests. BM_MenuFrame then steps that same engine once per iteration, so
 * state carries over from frame to frame, and reads the allocation counter on both sides of each
 * step.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/model/RewardSet.h"
#include "core/services/Localization.h"
#include "interface/dialogs/RewardObtainedPopup.h"
#include "interface/widgets/CharacterButton.h"
#include "interface/widgets/UpperBarDecoration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "testsupport/TestEngine.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

// A menu frame as the roster shows it: the top bar redrawing itself every second, a row of 32
// picked hero tiles pulsing, and one reward dialog open over them. The frame should cost well
// under 50 us and, once the menu has settled, allocate nothing.

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int TileCount = 32;

struct Menu {
    testsupport::TestEngine engine;

    Menu() {
        engine::Log::SetEchoToStderr(false);
        content::RegisterAll();
        core::Localization::Initialize();
        engine::GameObject& root = engine.CreateGameObject("Menu");
        auto& screens = root.AddComponent<ui::ScreenManager>();
        engine::GameObject* bar = engine.Instantiate(interface::UpperBarDecoration::TemplateName, &root);
        screens.decorations.push_back(bar->GetComponent<interface::UpperBarDecoration>());

        core::GameManager& hub = *core::GameManager::Instance();
        hub.PersistentData().currentEnergy = 7;
        hub.PersistentData().secondsToRechargeEnergy = 187;
        const std::vector<std::int32_t> heroes = hub.CharacterManager()->GetAllIdentifiers();
        engine::GameObject& row = root.AddChild("Row");
        for (int i = 0; i < TileCount; ++i) {
            engine::GameObject* made = engine.Instantiate(interface::CharacterButton::TemplateName, &row);
            auto* tile = made->GetComponent<interface::CharacterButton>();
            // The index wraps, so heroes repeat when there are fewer than 32: with 10 heroes, tile
            // 10 shows hero 0 again. The list must not be empty, because the modulo divides by its
            // size.
            core::GameCharacter& hero =
                hub.CharacterManager()->GetCharacter(heroes[static_cast<std::size_t>(i) % heroes.size()]);
            tile->SetLinkedCharacter(&hero);
            tile->SetCharacterSprite(hero.Portrait());
            // Levels run 0 to 5 and start over, so tile 7 gets level 1.
            tile->SetLevel(i % 6);
            tile->SetToggled(true);
        }

        core::RewardSet reward;
        reward.SetGemCount(150);
        reward.SetEnergyCount(2);
        ui::PopupManager::Instance()->ShowPopup<interface::RewardObtainedPopup>()->ShowRewardSet(reward);
        // Settle: the first frames start the routines, and the bar's first redraw comes after 1 s.
        for (int frame = 0; frame < 120; ++frame) engine.Step(FrameTime);
    }
};

void BM_MenuFrame(benchmark::State& state) {
    // Built before the loop, so neither the set-up nor the settling frames count towards the time.
    Menu menu;
    std::uint64_t allocations = 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        menu.engine.Step(FrameTime);
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    // The total keeps a rare allocation visible: 3 in 6000 frames average only 0.0005 per frame.
    state.counters["allocations_total"] = static_cast<double>(allocations);
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
