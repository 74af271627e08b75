#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/games/SavedGameStatus.h"
#include "utility/EnumName.h"

namespace services {

// One achievement of the signed-in player as the games services keep it.
struct AchievementState {
    std::string identifier;
    bool unlocked = false;
    std::int32_t currentSteps = 0;
    std::int64_t lastUpdatedTicks = 0;  // UTC DateTime ticks of the latest change
};

// Where a score load starts.
enum class LeaderboardStart : std::int32_t { TopScores = 1, PlayerCentered = 2 };
// Whose scores a load reads: everybody's, or the player's friends' only.
enum class LeaderboardCollection : std::int32_t { Public = 1, Social = 2 };
enum class LeaderboardTimeSpan : std::int32_t { Daily = 1, Weekly = 2, AllTime = 3 };

BOOST_DESCRIBE_ENUM(LeaderboardStart, TopScores, PlayerCentered)
BOOST_DESCRIBE_ENUM(LeaderboardCollection, Public, Social)
BOOST_DESCRIBE_ENUM(LeaderboardTimeSpan, Daily, Weekly, AllTime)

inline const char* LeaderboardStartName(LeaderboardStart start) {
    return utility::EnumName(start, "Unknown");
}
inline const char* LeaderboardCollectionName(LeaderboardCollection collection) {
    return utility::EnumName(collection, "Unknown");
}
inline const char* LeaderboardTimeSpanName(LeaderboardTimeSpan span) {
    return utility::EnumName(span, "Unknown");
}

// One row of a leaderboard.
struct LeaderboardEntry {
    std::string leaderboardId;
    std::int64_t rank = 0;  // 1 for the best score
    std::string userId;
    std::string displayName;
    std::int64_t value = 0;
};

// What a score load answers: the rows asked for and, when the player has a score on the board,
// the player's own row.
struct LeaderboardScoreData {
    SavedGameStatus status = SavedGameStatus::InternalError;
    std::string leaderboardId;
    std::optional<LeaderboardEntry> playerScore;
    std::vector<LeaderboardEntry> scores;

    bool Valid() const { return status == SavedGameStatus::Success; }
};

}  // namespace services
