#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "framework/services/ILeaderboardsScore.h"

namespace VorquelEntity {

// A leaderboard entry as a back end read it; immutable.
class LeaderboardsScore final : public ILeaderboardsScore {
public:
    LeaderboardsScore(std::string leaderboard, std::int32_t position, std::string player, std::int32_t points)
        : leaderboardIdentifier(std::move(leaderboard)),
          rank(position),
          playerName(std::move(player)),
          score(points) {}

    const std::string& LeaderboardIdentifier() const override { return leaderboardIdentifier; }
    std::int32_t Rank() const override { return rank; }
    const std::string& PlayerName() const override { return playerName; }
    std::int32_t Score() const override { return score; }

private:
    std::string leaderboardIdentifier;
    std::int32_t rank;
    std::string playerName;
    std::int32_t score;
};

}  // namespace VorquelEntity
