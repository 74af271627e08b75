#pragma once

#include <cstdint>

#include "utility/EnumName.h"

namespace services {

// How a saved-game request of the games services ended. The names are what callers put in their
// failure texts ("Loading error: NetworkError.").
enum class SavedGameStatus : std::int32_t {
    Success = 1,
    Timeout = -1,
    InternalError = -2,
    NotSignedIn = -3,
    BadInput = -4,
    NetworkError = -5,
};

// How the saved-game picker closed.
enum class PickerStatus : std::int32_t {
    SavedGameChosen = 1,
    ClosedByUser = 2,
    InternalError = -1,
    Timeout = -2,
    NotSignedIn = -3,
};

// Where a saved-game read may come from.
enum class DataSource : std::int32_t { CacheOrNetwork = 1, NetworkOnly = 2 };

// What an open does when two devices committed over the same version.
enum class ConflictStrategy : std::int32_t {
    // Keep the version the cloud accepted cleanly; drop the one committed over a stale copy.
    LastKnownGood = 1,
    // Keep whichever of the two was committed later.
    MostRecentlySaved = 2,
};

BOOST_DESCRIBE_ENUM(SavedGameStatus, Success, Timeout, InternalError, NotSignedIn, BadInput, NetworkError)
BOOST_DESCRIBE_ENUM(PickerStatus, SavedGameChosen, ClosedByUser, InternalError, Timeout, NotSignedIn)
BOOST_DESCRIBE_ENUM(DataSource, CacheOrNetwork, NetworkOnly)
BOOST_DESCRIBE_ENUM(ConflictStrategy, LastKnownGood, MostRecentlySaved)

inline const char* SavedGameStatusName(SavedGameStatus status) {
    return utility::EnumName(status, "Unknown");
}
inline const char* PickerStatusName(PickerStatus status) {
    return utility::EnumName(status, "Unknown");
}
inline const char* DataSourceName(DataSource source) {
    return utility::EnumName(source, "Unknown");
}
inline const char* ConflictStrategyName(ConflictStrategy strategy) {
    return utility::EnumName(strategy, "Unknown");
}

}  // namespace services
