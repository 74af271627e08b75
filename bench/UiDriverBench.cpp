/*
 * Times the UI model on a menu of 205 buttons: 10 panels of 20, plus 5 in a dialog. One case dumps
 * the whole screen as text, one presses a button in the dialog by its path, and one steps frames
 * with the menu open. The last case leaves the menu out and reads the world position of a
 * transform eight levels below its root. The press and frame cases also report allocations,
 * counted from after the set-up.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiDriver.h"
#include "testsupport/TestEngine.h"

namespace {

// The dialog layer as the dialog manager reports it: every child is a dialog.
class DialogShelf : public engine::Component, public engine::DialogHost {
public:
    // Reads the children afresh at each call, so a dialog added to the object or removed from it
    // needs no registration. Entries are appended, and what the list already holds stays.
    void CollectDialogs(std::vector<engine::DialogLayer>& out) const override {
        for (const auto& child : gameObject().children()) out.push_back({child.get(), child->name(), false});
    }
};

// Names carry just the index within the parent, so Panel0 and Panel1 both have an Element3. A path
// has to name the parent to pick one of them.
void AddElement(engine::GameObject& parent, int index) {
    engine::GameObject& object = parent.AddChild("Element" + std::to_string(index));
    object.AddComponent<engine::RectTransform>();
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    object.AddChild("Label").AddComponent<engine::Text>().SetText("Label " + std::to_string(index));
}

// A menu of 10 panels of 20 buttons with labels, and one dialog of 5 buttons on top.
engine::GameObject& BuildMenu(testsupport::TestEngine& engine) {
    engine::GameObject& canvas = engine.CreateGameObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::CanvasGroup>();
    for (int panel = 0; panel < 10; ++panel) {
        engine::GameObject& holder = canvas.AddChild("Panel" + std::to_string(panel));
        holder.AddComponent<engine::CanvasGroup>();
        for (int i = 0; i < 20; ++i) AddElement(holder, i);
    }
    // The dialogs hang under a root object of their own, beside the canvas. AddComponent returns
    // the shelf, and gameObject() leads back to its object, so the popup becomes a child of the
    // shelf and is reported by CollectDialogs.
    engine::GameObject& dialog =
        engine.CreateGameObject("Dialogs").AddComponent<DialogShelf>().gameObject().AddChild(
            "MessageBoxPopup");
    dialog.AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < 5; ++i) AddElement(dialog, i);
    return canvas;
}

void BM_ScreenDumpOf205Buttons(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    testsupport::TestEngine engine;
    BuildMenu(engine);
    const engine::UiDriver driver(engine);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string dump = driver.Dump();
        // Every pass dumps the same unchanged menu, so the size left by the last pass stands for
        // them all.
        bytes = dump.size();
        benchmark::DoNotOptimize(dump);
    }
    state.counters["dump_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ScreenDumpOf205Buttons)->Unit(benchmark::kMicrosecond);

void BM_PressInTheTopDialog(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    testsupport::TestEngine engine;
    BuildMenu(engine);
    const engine::UiDriver driver(engine);
    int presses = 0;
    // Counts the presses that reach the button's handler, for the check after the loop. It is
    // attached before the allocation count is read, so the cost of attaching it stays out of the
    // average.
    engine.Find("Dialogs/MessageBoxPopup/Element3")->GetComponent<engine::Button>()->onClick +=
        [&] { ++presses; };
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(driver.Press("@MessageBoxPopup/Element3").Ok());
    state.counters["allocations_per_press"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    // With 1000 iterations the handler must have run 1000 times. A press stopped on the way would
    // still yield a time, so a mismatch turns the result into an error.
    if (presses != static_cast<int>(state.iterations())) state.SkipWithError("a press did not get through");
}
BENCHMARK(BM_PressInTheTopDialog)->Unit(benchmark::kMicrosecond);

// The UI model costs nothing per frame: widgets hold state and have no per-frame hooks.
void BM_FrameWithTheMenuOpen(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    testsupport::TestEngine engine;
    BuildMenu(engine);
    // A few frames run first, so that work done once after the menu is built falls outside the
    // allocation count.
    for (int i = 0; i < 5; ++i) engine.Step(1.0f / 60.0f);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithTheMenuOpen)->Unit(benchmark::kMicrosecond);

// Each node is offset by {1, 2, 3} and turned by 10 on the second axis, so the leaf's world
// position depends on the rotations of the seven nodes above it as well as on the eight offsets.
void BM_WorldPositionEightDeep(benchmark::State& state) {
    testsupport::TestEngine engine;
    engine::GameObject* at = &engine.CreateGameObject("Root");
    for (int depth = 0; depth < 8; ++depth) {
        at = &at->AddChild("Node");
        at->transform().SetLocalPosition({1, 2, 3});
        at->transform().SetLocalEulerAngles({0, 10, 0});
    }
    const engine::Transform& leaf = at->transform();
    for (auto _ : state) benchmark::DoNotOptimize(leaf.position());
}
BENCHMARK(BM_WorldPositionEightDeep);

}  // namespace

BENCHMARK_MAIN();
