#pragma once

#include <functional>
#include <string>

#include "framework/services/ILeaderboardsScore.h"

namespace VorquelEntity {

// A leaderboards back end.
class ILeaderboardsAdapter {
public:
    // The score is valid only during the call; nullptr when `success` is false.
    using RetrieveCallback = std::function<void(bool success, const ILeaderboardsScore* score)>;

    virtual ~ILeaderboardsAdapter() = default;

    virtual bool AllowsGlobalReporting() const = 0;
    virtual bool HasOwnGUI() const = 0;
    virtual void Initialize() = 0;
    virtual void ReportOwnScore(int score) = 0;
    virtual void ReportScore(const std::string& user, int score) = 0;
    virtual void RetrieveOwnScore(RetrieveCallback callback) = 0;
    virtual void ShowOwnGUI() = 0;
};

}  // namespace VorquelEntity
