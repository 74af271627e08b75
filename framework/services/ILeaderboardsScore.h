#pragma once

#include <cstdint>
#include <string>

namespace VorquelEntity {

// One player's entry on a leaderboard.
class ILeaderboardsScore {
public:
    virtual ~ILeaderboardsScore() = default;
    virtual const std::string& LeaderboardIdentifier() const = 0;
    virtual std::int32_t Rank() const = 0;
    virtual const std::string& PlayerName() const = 0;
    virtual std::int32_t Score() const = 0;
};

}  // namespace VorquelEntity
