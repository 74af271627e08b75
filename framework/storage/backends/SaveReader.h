#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "utility/Result.h"

namespace VorquelEntity {

// Reads the local save of a data directory without running the game: how a player, a test or a
// support person checks a save (the game's --print-save). Needs no engine.
class SaveReader {
public:
    // The stored record's JSON, decoded from "EncryptedData" of the directory with the device
    // identifier kept beside it ("device-id"), or what stands in the way, in words. `indent` < 0
    // gives the compact stored text, else an indented one.
    static utility::Result<std::string> Read(const std::filesystem::path& dataDirectory, int indent = -1);
    static utility::Result<std::string> Read(const std::filesystem::path& dataDirectory,
                                             std::string_view deviceIdentifier, int indent = -1);
};

}  // namespace VorquelEntity
