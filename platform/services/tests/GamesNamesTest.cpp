/*
 * Pins the text that the enum naming functions return. A table pairs each produced name with the
 * expected literal and one parameterised test compares them, while a separate loop walks the whole
 * range of logged calls. Renaming a value therefore fails here before it can upset suites that
 * compare log texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/services/games/GamesProgress.h"
#include "platform/services/games/GamesServicesControls.h"
#include "platform/services/games/SavedGameStatus.h"

namespace {

using namespace services;

// The name labels the test case, so it has to be unique and made of letters and digits. The
// written text is held as a std::string, which makes the comparison one of contents and not of
// pointers.
struct NameCase {
    const char* name;
    std::string written;
    const char* expected;
};

class GamesNames : public ::testing::TestWithParam<NameCase> {};

// The names go into the failure texts and the call log the suites read, so every value keeps
// its name and a value from outside reads "Unknown".
TEST_P(GamesNames, AreTheNamesTheTextsAndTheCallLogUse) {
    EXPECT_EQ(GetParam().written, GetParam().expected);
}

// The naming functions run while these cases are built, before a test body starts. Two rows cast a
// number that no enumerator has: 0 for a saved game status, and GamesCallCount, which is one past
// the last call. For the calls, the table checks just the two ends of the range.
INSTANTIATE_TEST_SUITE_P(
    Cases, GamesNames,
    ::testing::Values(
        NameCase{"StatusSuccess", SavedGameStatusName(SavedGameStatus::Success), "Success"},
        NameCase{"StatusTimeout", SavedGameStatusName(SavedGameStatus::Timeout), "Timeout"},
        NameCase{"StatusInternalError", SavedGameStatusName(SavedGameStatus::InternalError), "InternalError"},
        NameCase{"StatusNotSignedIn", SavedGameStatusName(SavedGameStatus::NotSignedIn), "NotSignedIn"},
        NameCase{"StatusBadInput", SavedGameStatusName(SavedGameStatus::BadInput), "BadInput"},
        NameCase{"StatusNetworkError", SavedGameStatusName(SavedGameStatus::NetworkError), "NetworkError"},
        NameCase{"StatusFromOutside", SavedGameStatusName(static_cast<SavedGameStatus>(0)), "Unknown"},
        NameCase{"PickerChosen", PickerStatusName(PickerStatus::SavedGameChosen), "SavedGameChosen"},
        NameCase{"PickerClosed", PickerStatusName(PickerStatus::ClosedByUser), "ClosedByUser"},
        NameCase{"PickerInternalError", PickerStatusName(PickerStatus::InternalError), "InternalError"},
        NameCase{"PickerTimeout", PickerStatusName(PickerStatus::Timeout), "Timeout"},
        NameCase{"PickerNotSignedIn", PickerStatusName(PickerStatus::NotSignedIn), "NotSignedIn"},
        NameCase{"SourceCacheOrNetwork", DataSourceName(DataSource::CacheOrNetwork), "CacheOrNetwork"},
        NameCase{"SourceNetworkOnly", DataSourceName(DataSource::NetworkOnly), "NetworkOnly"},
        NameCase{"StrategyLastKnownGood", ConflictStrategyName(ConflictStrategy::LastKnownGood),
                 "LastKnownGood"},
        NameCase{"StrategyMostRecentlySaved", ConflictStrategyName(ConflictStrategy::MostRecentlySaved),
                 "MostRecentlySaved"},
        NameCase{"StartTopScores", LeaderboardStartName(LeaderboardStart::TopScores), "TopScores"},
        NameCase{"StartPlayerCentered", LeaderboardStartName(LeaderboardStart::PlayerCentered),
                 "PlayerCentered"},
        NameCase{"CollectionPublic", LeaderboardCollectionName(LeaderboardCollection::Public), "Public"},
        NameCase{"CollectionSocial", LeaderboardCollectionName(LeaderboardCollection::Social), "Social"},
        NameCase{"SpanDaily", LeaderboardTimeSpanName(LeaderboardTimeSpan::Daily), "Daily"},
        NameCase{"SpanWeekly", LeaderboardTimeSpanName(LeaderboardTimeSpan::Weekly), "Weekly"},
        NameCase{"SpanAllTime", LeaderboardTimeSpanName(LeaderboardTimeSpan::AllTime), "AllTime"},
        NameCase{"FirstCall", GamesCallName(GamesCall::Configure), "Configure"},
        NameCase{"LastCall", GamesCallName(GamesCall::ShowLeaderboard), "ShowLeaderboard"},
        NameCase{"CallFromOutside", GamesCallName(static_cast<GamesCall>(GamesCallCount)), "Unknown"}),
    [](const auto& naming) { return std::string(naming.param.name); });

// Fills the gap between the first and last call checked in the table. It relies on the calls being
// numbered from 0 up to GamesCallCount without holes, and a call added without a name fails here
// with its number printed.
TEST(GamesCallNames, EveryCallOfTheLogHasAName) {
    for (std::size_t call = 0; call < GamesCallCount; ++call)
        EXPECT_NE(std::string(GamesCallName(static_cast<GamesCall>(call))), "Unknown") << call;
}

}  // namespace
