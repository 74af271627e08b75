#pragma once

#include "framework/services/ILeaderboardsAdapter.h"
#include "platform/engine/Component.h"

namespace VorquelEntity {

// The base of the leaderboards back ends; a component beside the leaderboards manager.
class LeaderboardsAdapter : public engine::Component, public ILeaderboardsAdapter {
public:
    virtual bool IsInitialized() const = 0;

protected:
    LeaderboardsAdapter() = default;
};

}  // namespace VorquelEntity
