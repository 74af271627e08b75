#include "app/GameRunner.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "app/DataDirectory.h"
#include "app/ScriptRunner.h"
#include "content/Scenes.h"
#include "content/catalog/CatalogContent.h"
#include "content/story/StoryContent.h"
#include "framework/storage/backends/SaveReader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/UiDriver.h"
#include "utility/Random.h"

namespace app {

namespace {

void ApplyFacts(engine::Engine& engine, const GameOptions& options) {
    engine::ApplicationFacts& facts = engine.application();
    facts.headless = options.headless;
    facts.systemLanguage = options.language.empty() ? engine::Application::LanguageFromEnvironment()
                                                    : engine::Application::LanguageFromCode(options.language);
    if (options.offline) facts.internetReachability = engine::NetworkReachability::NotReachable;
}

void PrintDump(engine::Engine& engine) {
    std::cout << engine::UiDriver(engine).Dump();
    std::cout.flush();
}

// A script drives the manual clock itself, whatever the other flags say; its verdict is the
// exit code (2 when the script cannot be read).
int RunScript(engine::Engine& engine, const GameOptions& options, float frame) {
    ScriptRunner runner(engine, std::cout, std::cerr);
    int code = 2;
    if (const utility::Status loaded = runner.LoadFile(options.script); loaded) {
        engine.Step(frame);  // the first scene loads at the end of this frame
        code = runner.Run();
    } else {
        std::cerr << "game: " << loaded.Error() << "\n";
    }
    if (options.dump) PrintDump(engine);
    engine.Shutdown();
    return code;
}

}  // namespace

std::uint32_t SeedRandom(std::optional<std::uint32_t> given) {
    const std::uint32_t seed = given.value_or(utility::Random::EntropySeed());
    utility::Random::SeedShared(seed);
    engine::Log::Info("Random seed: " + std::to_string(seed) + " (replay with --seed " +
                      std::to_string(seed) + ")");
    return seed;
}

int PrintSave(const GameOptions& options) {
    const auto directory = engine::Application::ResolveDataDirectory(options.dataDirectory);
    const VorquelEntity::SaveReader::Result result = VorquelEntity::SaveReader::Read(directory);
    if (!result.ok) {
        std::fprintf(stderr, "game: %s\n", result.error.c_str());
        return 1;
    }
    std::fprintf(stdout, "%s\n", result.json.c_str());
    return 0;
}

int RunGame(const GameOptions& options) {
    // Checked before anything starts: an unusable directory would only show later as failed
    // downloads and saves.
    utility::Result<DataDirectoryLock> lock =
        DataDirectoryLock::Acquire(engine::Application::ResolveDataDirectory(options.dataDirectory));
    if (!lock) {
        std::fprintf(stderr, "game: %s\n", lock.Error().c_str());
        return 1;
    }
    engine::EngineOptions engineOptions;
    engineOptions.dataDirectory = lock->Directory();
    engineOptions.paceAsyncWork = true;
    engine::Engine engine(engineOptions);
    ApplyFacts(engine, options);
    SeedRandom(options.seed);
    content::RegisterAll();

    engine.AddSceneLoadedListener([](engine::Scene& scene) {
        engine::Log::Info("Scene loaded: " + scene.name() + " (build index " +
                          std::to_string(scene.buildIndex()) + ")");
    });
    // A broken content file stops the game here, with the file and the entry in the log.
    if (!content::CheckContent() || !content::CheckStoryContent()) {
        engine.Shutdown();
        return 1;
    }
    engine.LoadScene(0);

    const double limit = options.seconds.value_or(-1);
    const float frame = 1.0f / static_cast<float>(std::max(1, engine.application().targetFrameRate));
    if (!options.script.empty()) return RunScript(engine, options, frame);
    if (options.headless) {
        // The manual clock, as fast as the machine goes.
        while (!engine.application().quitRequested &&
               (limit < 0 || engine.time().unscaledTime < limit - 1e-9))
            engine.Step(frame);
    } else {
        // No window yet: the steady clock at the target frame rate.
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        while (!engine.application().quitRequested &&
               (limit < 0 || engine.time().unscaledTime < limit - 1e-9)) {
            const auto target =
                last + std::chrono::duration<double>(1.0 / std::max(1, engine.application().targetFrameRate));
            std::this_thread::sleep_until(target);
            const auto now = Clock::now();
            engine.Step(std::chrono::duration<float>(now - last).count());
            last = now;
        }
    }
    if (options.dump) PrintDump(engine);
    engine.Shutdown();
    return 0;
}

}  // namespace app
