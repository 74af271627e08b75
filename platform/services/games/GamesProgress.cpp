/*
 * Turns leaderboard enum values into fixed words, with one switch for each enum and Unknown for a
 * number that has no enumerator.
 */
#include "platform/services/games/GamesProgress.h"

namespace services {

const char* LeaderboardStartName(LeaderboardStart start) {
    switch (start) {
        case LeaderboardStart::TopScores:
            return "TopScores";
        case LeaderboardStart::PlayerCentered:
            return "PlayerCentered";
    }
    // Reached by a value such as 7 cast to LeaderboardStart, which the enum's fixed underlying
    // type can hold.
    return "Unknown";
}

const char* LeaderboardCollectionName(LeaderboardCollection collection) {
    switch (collection) {
        case LeaderboardCollection::Public:
            return "Public";
        case LeaderboardCollection::Social:
            return "Social";
    }
    return "Unknown";
}

const char* LeaderboardTimeSpanName(LeaderboardTimeSpan span) {
    switch (span) {
        case LeaderboardTimeSpan::Daily:
            return "Daily";
        case LeaderboardTimeSpan::Weekly:
            return "Weekly";
        case LeaderboardTimeSpan::AllTime:
            return "AllTime";
    }
    return "Unknown";
}

}  // namespace services
