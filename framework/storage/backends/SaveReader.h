#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace VorquelEntity {

// Reads the local save of a data directory without running the game: how a player, a test or a
// support person checks a save (the game's --print-save). Needs no engine.
class SaveReader {
public:
    struct Result {
        bool ok = false;
        std::string json;   // the stored record's JSON when ok
        std::string error;  // what went wrong, in words, when not
    };

    // Decodes "EncryptedData" of the directory with the device identifier kept beside it
    // ("device-id"). `indent` < 0 gives the compact stored text, else an indented one.
    static Result Read(const std::filesystem::path& dataDirectory, int indent = -1);
    static Result Read(const std::filesystem::path& dataDirectory, std::string_view deviceIdentifier,
                       int indent = -1);
};

}  // namespace VorquelEntity
