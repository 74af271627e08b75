#pragma once

#include "framework/services/AdapterManager.h"
#include "framework/services/LeaderboardsAdapter.h"

namespace VorquelEntity {

// The leaderboards service. The game never initialises it nor makes an adapter current.
class LeaderboardsManager : public AdapterManager<LeaderboardsAdapter> {
public:
    template <class T>
    T* FindAdapterOfType() const {
        return FindOfType<T>();
    }
    // Throws "Adapter of type {0} was not found." when no adapter is a T.
    template <class T>
    void SetCurrentAdapter() {
        MakeCurrent<T>(true);
    }
};

}  // namespace VorquelEntity
