#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace testsupport {

// A fresh directory under the system's temporary directory, removed with the object.
class TempDirectory {
public:
    explicit TempDirectory(const std::string& prefix = "fendrel-test");
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    const std::filesystem::path& path() const { return directory; }

private:
    std::filesystem::path directory;
};

// The whole file as it stands on disk, read without the game's own file code; none when it cannot
// be read (missing, a directory).
std::optional<std::vector<std::uint8_t>> FileBytes(const std::filesystem::path& file);

// An engine on the manual clock with its own temporary data directory.
class TestEngine : private TempDirectory, public engine::Engine {
public:
    TestEngine();
    explicit TestEngine(engine::EngineOptions options);
    const std::filesystem::path& DataDirectory() const { return TempDirectory::path(); }

    // A new root object carrying one component.
    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        return CreateGameObject("Test").template AddComponent<T>(std::forward<Args>(args)...);
    }
};

// Steps the engine frame by frame until the condition holds, letting workers and sockets run
// between frames; false when it still does not hold after `seconds` of real time, a bound that only
// keeps a broken test from hanging.
bool PumpUntil(engine::Engine& engine, const std::function<bool()>& condition, double seconds = 10.0);

}  // namespace testsupport
