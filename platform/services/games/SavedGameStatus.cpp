/*
 * Turns the four saved-game enums into fixed texts, one switch for each. The results are string
 * literals, so they stay valid for the whole run and nobody frees them.
 */
#include "platform/services/games/SavedGameStatus.h"

namespace services {

const char* SavedGameStatusName(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::Success:
            return "Success";
        case SavedGameStatus::Timeout:
            return "Timeout";
        case SavedGameStatus::InternalError:
            return "InternalError";
        case SavedGameStatus::NotSignedIn:
            return "NotSignedIn";
        case SavedGameStatus::BadInput:
            return "BadInput";
        case SavedGameStatus::NetworkError:
            return "NetworkError";
    }
    // Reached by a number that is no enumerator, such as 0 cast to the enum, which its fixed
    // underlying type can hold.
    return "Unknown";
}

// The numbers differ from SavedGameStatus: -1 is InternalError here but Timeout there, so casting
// one enum to the other gives the wrong name.
const char* PickerStatusName(PickerStatus status) {
    switch (status) {
        case PickerStatus::SavedGameChosen:
            return "SavedGameChosen";
        case PickerStatus::ClosedByUser:
            return "ClosedByUser";
        case PickerStatus::InternalError:
            return "InternalError";
        case PickerStatus::Timeout:
            return "Timeout";
        case PickerStatus::NotSignedIn:
            return "NotSignedIn";
    }
    return "Unknown";
}

const char* DataSourceName(DataSource source) {
    switch (source) {
        case DataSource::CacheOrNetwork:
            return "CacheOrNetwork";
        case DataSource::NetworkOnly:
            return "NetworkOnly";
    }
    return "Unknown";
}

const char* ConflictStrategyName(ConflictStrategy strategy) {
    switch (strategy) {
        case ConflictStrategy::LastKnownGood:
            return "LastKnownGood";
        case ConflictStrategy::MostRecentlySaved:
            return "MostRecentlySaved";
    }
    // Without a default case, compilers that check switches can report an enumerator left out
    // above.
    return "Unknown";
}

}  // namespace services
