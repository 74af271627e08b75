/*
 * Gives a test its own engine in a temporary directory, reads files back for comparison, and
 * drives the engine until something happens. The directory exists before the engine starts and
 * outlives it, while PumpUntil alternates engine frames with short real sleeps.
 */
#include "testsupport/TestEngine.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

namespace testsupport {

TempDirectory::TempDirectory(const std::string& prefix) {
    // The counter separates directories within one process, the process id separates processes
    // running at once, and the random part avoids leftovers from an earlier process with the same
    // id.
    static std::atomic<int> counter{0};
    std::random_device device;
    directory = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                 std::to_string(device() % 100000));
    std::filesystem::create_directories(directory);
}

TempDirectory::~TempDirectory() {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(directory, error);
}

std::optional<std::vector<std::uint8_t>> FileBytes(const std::filesystem::path& file) {
    std::error_code error;
    // On Linux a stream can open a directory without failing, so the kind of file is checked
    // first.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {
engine::EngineOptions WithDirectory(engine::EngineOptions options, const std::filesystem::path& directory) {
    // A directory the caller has set wins; the temporary one is then still created, and
    // DataDirectory() still names it.
    if (options.dataDirectory.empty()) options.dataDirectory = directory;
    return options;
}
}  // namespace

TestEngine::TestEngine() : TestEngine(engine::EngineOptions{}) {}

TestEngine::TestEngine(engine::EngineOptions engineOptions)
    : TempDirectory("fendrel-test"),
      engine::Engine(WithDirectory(std::move(engineOptions), TempDirectory::path())) {}

bool PumpUntil(engine::Engine& engine, const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the first step, so one that already holds costs no frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Engine time moves a sixtieth of a second per pass whatever the real time spent, so it
        // can run well ahead of the clock behind `deadline`.
        engine.Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace testsupport
