#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "framework/services/ILeaderboardsScore.h"

namespace VorquelEntity {

// A leaderboard entry as a back end read it; immutable.
class LeaderboardsScore final : public ILeaderboardsScore {
public:
    LeaderboardsScore(std::string leaderboardIdentifier, std::int32_t rank, std::string playerName,
                      std::int32_t score)
        : leaderboardIdentifier(std::move(leaderboardIdentifier)),
          rank(rank),
          playerName(std::move(playerName)),
          score(score) {}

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
