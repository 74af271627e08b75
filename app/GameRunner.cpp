#include "app/GameRunner.h"

#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "app/DataDirectory.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/ScriptRunner.h"
#include "content/Scenes.h"
#include "content/catalog/CatalogContent.h"
#include "content/dev/DevFightScene.h"
#include "content/story/StoryContent.h"
#include "fight/launch/SceneLighting.h"
#include "framework/storage/backends/SaveReader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/window/GameWindow.h"
#include "platform/window/UiRenderer.h"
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

// A quit signal only sets this flag (all a handler may safely do); the loop sees it and quits
// through the same path as the end of --seconds.
std::atomic<int> quitSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void OnQuitSignal(int signal) {
    quitSignal.store(signal, std::memory_order_relaxed);
}

// SIGINT and SIGTERM ask the game to quit while it runs; the previous handlers come back after.
class QuitSignals {
public:
    QuitSignals() {
        quitSignal.store(0);
        struct sigaction action {};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &previousInterrupt);
        sigaction(SIGTERM, &action, &previousTerminate);
    }
    ~QuitSignals() {
        sigaction(SIGINT, &previousInterrupt, nullptr);
        sigaction(SIGTERM, &previousTerminate, nullptr);
    }
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    static int Received() { return quitSignal.load(std::memory_order_relaxed); }
    static const char* Name(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

private:
    struct sigaction previousInterrupt {};
    struct sigaction previousTerminate {};
};

bool ShouldQuit(engine::Engine& engine, double limit) {
    return engine.application().quitRequested || QuitSignals::Received() != 0 ||
           (limit >= 0 && engine.time().unscaledTime >= limit - 1e-9);
}

void LogQuitReason(engine::Engine& engine) {
    if (const int signal = QuitSignals::Received())
        engine::Log::Info(std::string("Quitting on ") + QuitSignals::Name(signal) + ".");
    else if (engine.application().quitRequested)
        engine::Log::Info("Quitting: the game asked to quit.");
}

// The fight's sky and light as the launcher set them for the stage: the sky material's tint when
// it has one, else a pale colour of its name.
window::FightLook FightLookOf(engine::Engine& engine) {
    window::FightLook look;
    const fight::SceneLighting* lighting = engine.FindService<fight::SceneLighting>();
    if (!lighting) return look;
    bool tinted = false;
    for (const char* property : {"_Tint", "_SkyTint", "_Color"}) {
        if (!lighting->skybox.HasProperty(property)) continue;
        look.sky = lighting->skybox.GetColor(property);
        look.sky.a = 1;
        tinted = true;
        break;
    }
    if (!tinted && !lighting->skybox.name().empty())
        look.sky = engine::Color::Lerp(window::UiRenderer::PanelColorOf(lighting->skybox.name()),
                                       engine::Color::white(), 0.45f);
    look.ambient = lighting->ambientSkyColor;
    return look;
}

// The screen capture the game's screenshots use: the window's, else a frame drawn offscreen. It
// goes before the window does.
class InstalledCapture {
public:
    InstalledCapture(engine::Engine& captured, window::GameWindow* shown) : engine(captured) {
        if (shown) {
            engine.InstallService<engine::ScreenCapture>(
                std::make_unique<window::WindowCapture>(*shown, engine));
        } else {
            auto offscreen = std::make_unique<window::OffscreenCapture>(engine);
            offscreen->SetFightLook([&engine = engine] { return FightLookOf(engine); });
            engine.InstallService<engine::ScreenCapture>(std::move(offscreen));
        }
    }
    ~InstalledCapture() { engine.RemoveService<engine::ScreenCapture>(); }
    InstalledCapture(const InstalledCapture&) = delete;
    InstalledCapture& operator=(const InstalledCapture&) = delete;

private:
    engine::Engine& engine;
};

// The window when one is wanted and a display can show it; none, saying so in one line, when
// there is no display.
std::unique_ptr<window::GameWindow> OpenWindow(engine::Engine& engine, const GameOptions& options) {
    if (options.headless || !options.script.empty()) return nullptr;
    window::WindowOptions wanted;
    wanted.width = options.windowWidth;
    wanted.height = options.windowHeight;
    wanted.fullScreen = options.fullScreen;
    utility::Result<std::unique_ptr<window::GameWindow>> opened = window::GameWindow::Open(wanted);
    if (!opened) {
        engine::Log::Warning("No window (" + opened.Error() +
                             "): the game runs without one on the real clock.");
        return nullptr;
    }
    (*opened)->Drawer().SetFightLook([&engine] { return FightLookOf(engine); });
    engine::Screen::SetSize((*opened)->Width(), (*opened)->Height());
    return std::move(*opened);
}

void PrintDump(engine::Engine& engine) {
    std::cout << engine::UiDriver(engine).Dump();
    std::cout.flush();
}

// A script drives the manual clock itself, whatever the other flags say; its verdict is the
// exit code (2 when the script cannot be read).
int RunScript(engine::Engine& engine, const GameOptions& options, float frame) {
    ScriptRunner runner(engine, std::cout, std::cerr);
    runner.saveState = [&engine] { return SaveGameState(engine); };
    runner.interrupted = [] { return QuitSignals::Received() != 0; };
    int code = 2;
    if (const utility::Status loaded = runner.LoadFile(options.script); loaded) {
        engine.Step(frame);  // the first scene loads at the end of this frame
        code = runner.Run();
    } else {
        std::cerr << "game: " << loaded.Error() << "\n";
    }
    LogQuitReason(engine);
    if (options.dump) PrintDump(engine);
    QuitGame(engine);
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

int ChangeSettings(const GameOptions& options) {
    const std::filesystem::path directory = engine::Application::ResolveDataDirectory(options.dataDirectory);
    const std::filesystem::path file = directory / engine::SettingsStore::FileName;
    std::optional<DataDirectoryLock> lock;
    if (!options.settingsToSet.empty()) {
        utility::Result<DataDirectoryLock> acquired = DataDirectoryLock::Acquire(directory);
        if (!acquired) {
            std::fprintf(stderr, "game: %s\n", acquired.Error().c_str());
            return 1;
        }
        lock.emplace(std::move(*acquired));
    }
    // Listing alone makes nothing: without a settings file nothing is set.
    std::error_code code;
    std::unique_ptr<engine::SettingsStore> store;
    if (lock || std::filesystem::exists(file, code)) {
        store = std::make_unique<engine::SettingsStore>(file);
        if (!store->OpenStatus()) std::fprintf(stderr, "game: %s\n", store->OpenStatus().Error().c_str());
        if (lock && !store->IsPersistent()) return 1;
    }
    if (lock) {
        if (const utility::Status applied = ApplySettings(*store, options.settingsToSet); !applied) {
            std::fprintf(stderr, "game: %s\n", applied.Error().c_str());
            return 1;
        }
        for (const std::string& assignment : options.settingsToSet)
            std::fprintf(stdout, "set %s\n", assignment.c_str());
    }
    if (options.listSettings) std::fputs(ListSettings(store.get()).c_str(), stdout);
    return 0;
}

int PrintSave(const GameOptions& options) {
    const auto directory = engine::Application::ResolveDataDirectory(options.dataDirectory);
    const utility::Result<std::string> json = VorquelEntity::SaveReader::Read(directory);
    if (!json) {
        std::fprintf(stderr, "game: %s\n", json.Error().c_str());
        return 1;
    }
    std::fprintf(stdout, "%s\n", json->c_str());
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
    // From here to the end of the run, the settings store's closing included, a quit signal only
    // asks the game to quit.
    const QuitSignals signals;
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
    // The start-up runs as always (the record, the catalogues, the hub); the developer launcher
    // takes the logo's place, so the normal order of scenes is never changed.
    if (options.devFight)
        engine.AddSceneLoadedListener([&engine](engine::Scene& scene) {
            if (scene.name() == content::LogoSceneName) engine.LoadScene(content::DevFightSceneName);
        });
    // A broken content file stops the game here, with the file and the entry in the log.
    if (!content::CheckContent() || !content::CheckStoryContent()) {
        engine.Shutdown();
        return 1;
    }
    engine.LoadScene(0);
    const std::unique_ptr<window::GameWindow> shown = OpenWindow(engine, options);
    const InstalledCapture capture(engine, shown.get());

    const double limit = options.seconds.value_or(-1);
    const float frame = 1.0f / static_cast<float>(std::max(1, engine.application().targetFrameRate));
    if (!options.script.empty()) return RunScript(engine, options, frame);
    if (options.headless) {
        // The manual clock, as fast as the machine goes.
        while (!ShouldQuit(engine, limit)) engine.Step(frame);
    } else {
        // The steady clock at the target frame rate: each frame takes the real time since the last
        // (at most a quarter second, so a stall does not leap the game ahead), and the frame counter
        // reads those times.
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        while (!ShouldQuit(engine, limit)) {
            const auto started = Clock::now();
            if (shown) shown->PumpEvents(engine);
            if (ShouldQuit(engine, limit)) break;
            const auto now = Clock::now();
            engine.Step(std::min(0.25f, std::chrono::duration<float>(now - last).count()));
            last = now;
            if (shown) shown->Present(engine);
            std::this_thread::sleep_until(
                started +
                std::chrono::duration<double>(1.0 / std::max(1, engine.application().targetFrameRate)));
        }
    }
    LogQuitReason(engine);
    if (options.dump) PrintDump(engine);
    QuitGame(engine);
    return 0;
}

}  // namespace app
