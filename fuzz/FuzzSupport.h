#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

// What the fuzz targets share: a quiet log, one scratch directory per process and, for the parsers
// that read the device's facts, one engine on the manual clock. Each target's input goes to the
// real entry point that reads it in the game; nothing here may change how the input is parsed.
namespace fuzzsupport {

// The device identifier the fuzzed saves are scrambled with (the seeds in fuzz/corpus use it).
inline constexpr std::string_view DeviceIdentifier = "0123456789abcdef0123456789abcdef";

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::span<const std::uint8_t> Bytes(const std::uint8_t* data, std::size_t size) {
    return {data, size};
}

// Every rejected input is logged by the game; thousands of lines a second would only slow the run.
inline void QuietLog() {
    static const bool quiet = [] {
        engine::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
}

// A directory of this process, made on first use and left for the system's temporary cleaning:
// libFuzzer ends a run with exit(), past any destructor of ours.
inline const std::filesystem::path& ScratchDirectory() {
    static const std::filesystem::path directory = [] {
        std::filesystem::path made =
            std::filesystem::temp_directory_path() / ("fendrel-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return directory;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One engine for the whole run, current from the first call on, with the fixed device identifier.
// It is never destroyed (see ScratchDirectory); a global keeps it reachable, so it is no leak.
inline engine::Engine& FuzzEngine() {
    static engine::Engine* const made = [] {
        QuietLog();
        engine::EngineOptions options;
        options.dataDirectory = ScratchDirectory() / "data";
        options.workerThreads = 1;
        auto* created = new engine::Engine(options);
        created->application().deviceUniqueIdentifier = std::string(DeviceIdentifier);
        return created;
    }();
    return *made;
}

}  // namespace fuzzsupport
