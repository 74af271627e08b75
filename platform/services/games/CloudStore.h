#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/games/SavedGameMetadata.h"
#include "utility/Result.h"

namespace services {

// The games services' side of the cloud: the player's account and saved games, kept as files in
// one directory. Two devices pointed at the same directory are two devices of one player.
//
//   account.json                  {"userId": ..., "displayName": ...}
//   savedgames/<name>.savedgame   one JSON header line, a line break, then the data bytes
//   savedgames/<name>.conflict    a commit made over a stale copy, kept until the next open
//
// Every write replaces its file atomically. Main thread only; nothing here throws.
class CloudStore {
public:
    struct Account {
        std::string userId;
        std::string displayName;
    };

    struct SavedGame {
        SavedGameMetadata metadata;  // closed
        std::string device;          // the device that committed it
        std::vector<std::uint8_t> data;
    };

    // What reading one saved game found: the saved game, none when there is no such file, or a
    // failure saying what is wrong with the file that is there (damaged, unreadable).
    using ReadResult = utility::Result<std::optional<SavedGame>>;

    explicit CloudStore(std::filesystem::path directory);

    const std::filesystem::path& Directory() const { return directory; }

    // Names are 1 to 100 of A-Z a-z 0-9 - . _ ~ and do not start with a dot, so a name can never
    // reach outside the saved-games folder.
    static bool IsValidName(std::string_view name);

    std::optional<Account> ReadAccount() const;
    utility::Status WriteAccount(const Account& account) const;

    // A name that is not valid is a failure.
    ReadResult Read(const std::string& name) const;
    ReadResult ReadConflict(const std::string& name) const;
    // A damaged file in the way is kept aside first.
    utility::Status Write(const SavedGame& savedGame) const;
    utility::Status WriteConflict(const SavedGame& savedGame) const;
    void RemoveConflict(const std::string& name) const;
    // Every saved game that reads, by name.
    std::vector<SavedGameMetadata> List() const;

    std::filesystem::path PathOf(const std::string& name) const;

private:
    std::filesystem::path ConflictPathOf(const std::string& name) const;
    static ReadResult ReadFile(const std::filesystem::path& file);
    static utility::Status WriteFile(const std::filesystem::path& file, const SavedGame& savedGame);

    std::filesystem::path directory;
};

}  // namespace services
