#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Json.h"
#include "platform/services/games/GamesProgress.h"
#include "utility/Result.h"

namespace services {

// The games services' side of the player's achievements and leaderboard scores, kept beside the
// saved games in the cloud directory:
//
//   achievements.json   {"achievements": [{"id", "unlocked", "steps", "updatedTicks"}, ...]}
//   leaderboards.json   {"boards": {"<leaderboard>": [{"userId", "displayName", "value"}, ...]}}
//
// Every write replaces its file atomically; a damaged file is copied aside (".damaged") before it
// is replaced, so nothing the player earned is written over unread. Main thread only; nothing here
// throws.
class GamesProgressStore {
public:
    struct StoredScore {
        std::string userId;
        std::string displayName;
        std::int64_t value = 0;
    };
    using Boards = std::map<std::string, std::vector<StoredScore>>;

    explicit GamesProgressStore(std::filesystem::path directory);

    // An empty list when there is no file yet; a failure saying what is wrong when it is damaged.
    utility::Result<std::vector<AchievementState>> ReadAchievements() const;
    utility::Status WriteAchievements(const std::vector<AchievementState>& achievements) const;

    // No boards when there is no file yet; a failure when it is damaged.
    utility::Result<Boards> ReadBoards() const;
    utility::Status WriteBoards(const Boards& boards) const;

    std::filesystem::path AchievementsPath() const { return directory / "achievements.json"; }
    std::filesystem::path LeaderboardsPath() const { return directory / "leaderboards.json"; }

private:
    // Keeps a damaged file aside before it is replaced.
    static utility::Status KeepDamagedAside(const std::filesystem::path& file);
    // Replaces the file with the object {key: content}, a damaged file kept aside first.
    static utility::Status WriteDocument(const std::filesystem::path& file, const char* key,
                                         engine::Json content);

    std::filesystem::path directory;
};

}  // namespace services
