#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/games/GamesProgress.h"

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

    // Empty (not nullopt) when there is no file yet; nullopt with `error` set when it is damaged.
    std::optional<std::vector<AchievementState>> ReadAchievements(std::string& error) const;
    // Empty on success, else the failure in words.
    std::string WriteAchievements(const std::vector<AchievementState>& achievements) const;

    std::optional<Boards> ReadBoards(std::string& error) const;
    std::string WriteBoards(const Boards& boards) const;

    std::filesystem::path AchievementsPath() const { return directory / "achievements.json"; }
    std::filesystem::path LeaderboardsPath() const { return directory / "leaderboards.json"; }

private:
    // Keeps a damaged file aside before it is replaced; empty on success.
    static std::string KeepDamagedAside(const std::filesystem::path& file);
    static std::string WriteJson(const std::filesystem::path& file, const std::string& text);

    std::filesystem::path directory;
};

}  // namespace services
