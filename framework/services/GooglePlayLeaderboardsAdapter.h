#pragma once

#include <functional>
#include <string>

#include "framework/services/LeaderboardsAdapter.h"

namespace services {
struct LeaderboardEntry;
}

namespace VorquelEntity {

class LeaderboardsScore;

// The game's one leaderboard on the games services. Every request signs the player in first when
// needed; a refused sign-in drops the request (a retrieve answers false). Answers come on later
// frames.
class GooglePlayLeaderboardsAdapter : public LeaderboardsAdapter {
public:
    // The board's games-services identifier comes from this setting when it is set.
    static constexpr const char* MainLeaderboardIdKey = "Leaderboards.Main";
    static constexpr const char* MainLeaderboardIdDefault = "leaderboard_main";
    static constexpr const char* PostedMessage = "Score posted in leaderboards successfully!";
    static constexpr const char* CannotAccessMessage = "Cannot access leaderboards.";

    std::string mainLeaderboardId = MainLeaderboardIdDefault;

    bool AllowsGlobalReporting() const override { return false; }
    bool HasOwnGUI() const override { return true; }
    bool IsInitialized() const override { return isInitialized; }
    void Initialize() override;
    // Reports the score to the main board and logs how it went.
    void ReportOwnScore(int score) override;
    // Reporting for another player is not offered: throws an invalid-operation error.
    void ReportScore(const std::string& user, int score) override;
    // The player's own entry on the main board; false (and no score) when signed out, on a failed
    // load or when the player has no score there.
    void RetrieveOwnScore(RetrieveCallback callback) override;
    void ShowOwnGUI() override;

    // The game's record of one games-services entry; the rank and value saturate at the 32-bit ends.
    static LeaderboardsScore CreateLeaderboardsScore(const services::LeaderboardEntry& entry);

protected:
    void Awake() override;

private:
    void TryAuthenticate(std::function<void(bool)> callback);

    bool isInitialized = false;
};

}  // namespace VorquelEntity
