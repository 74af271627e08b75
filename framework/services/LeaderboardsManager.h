#pragma once

#include "framework/services/AdapterManager.h"
#include "framework/services/LeaderboardsAdapter.h"

namespace VorquelEntity {

// The leaderboards service. The game never initialises it nor makes an adapter current.
class LeaderboardsManager : public AdapterManager<LeaderboardsAdapter> {};

}  // namespace VorquelEntity
