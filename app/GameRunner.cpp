#include "app/GameRunner.h"

#include <chrono>
#include <thread>

#include "content/Scenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace app {

namespace {

void ApplyFacts(engine::Engine& engine, const GameOptions& options) {
    engine::ApplicationFacts& facts = engine.application();
    facts.headless = options.headless;
    facts.systemLanguage = options.language.empty() ? engine::Application::LanguageFromEnvironment()
                                                    : engine::Application::LanguageFromCode(options.language);
    if (options.offline) facts.internetReachability = engine::NetworkReachability::NotReachable;
}

}  // namespace

int RunGame(const GameOptions& options) {
    engine::EngineOptions engineOptions;
    engineOptions.dataDirectory = options.dataDirectory;
    engine::Engine engine(engineOptions);
    ApplyFacts(engine, options);
    content::RegisterAll();

    engine.AddSceneLoadedListener([](engine::Scene& scene) {
        engine::Log::Info("Scene loaded: " + scene.name() + " (build index " +
                          std::to_string(scene.buildIndex()) + ")");
    });
    engine.LoadScene(0);

    const double limit = options.seconds.value_or(-1);
    const float frame = 1.0f / static_cast<float>(std::max(1, engine.application().targetFrameRate));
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
    engine.Shutdown();
    return 0;
}

}  // namespace app
