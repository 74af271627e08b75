#include "framework/services/GooglePlayLeaderboardsAdapter.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "framework/services/GamesServicesSignIn.h"
#include "framework/services/LeaderboardsScore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/services/games/GamesServicesClient.h"
#include "utility/Exceptions.h"

namespace VorquelEntity {

namespace {

// A score from another device can exceed 32 bits; wrapping it would show a negative score.
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void GooglePlayLeaderboardsAdapter::Awake() {
    mainLeaderboardId = engine::Settings::GetString(MainLeaderboardIdKey, mainLeaderboardId);
}

void GooglePlayLeaderboardsAdapter::Initialize() {
    engine().Service<services::GamesServicesClient>();
    isInitialized = true;
}

void GooglePlayLeaderboardsAdapter::TryAuthenticate(std::function<void(bool)> callback) {
    SignInFirst(engine().Service<services::GamesServicesClient>(), std::move(callback));
}

void GooglePlayLeaderboardsAdapter::ReportOwnScore(int score) {
    const engine::Ref<GooglePlayLeaderboardsAdapter> self(this);
    TryAuthenticate([self, score](bool success) {
        GooglePlayLeaderboardsAdapter* adapter = self.Get();
        if (!adapter || !success) return;
        adapter->engine().Service<services::GamesServicesClient>().ReportScore(
            static_cast<std::int64_t>(score), adapter->mainLeaderboardId,
            [](bool posted) { engine::Log::Info(posted ? PostedMessage : CannotAccessMessage); });
    });
}

void GooglePlayLeaderboardsAdapter::ReportScore(const std::string& user, int score) {
    (void)user;
    (void)score;
    throw utility::InvalidOperationException(
        "Operation is not valid due to the current state of the object.");
}

LeaderboardsScore GooglePlayLeaderboardsAdapter::CreateLeaderboardsScore(
    const services::LeaderboardEntry& entry) {
    return LeaderboardsScore(entry.leaderboardId, Saturated(entry.rank), entry.userId,
                             Saturated(entry.value));
}

void GooglePlayLeaderboardsAdapter::RetrieveOwnScore(RetrieveCallback callback) {
    if (!callback) return;
    const engine::Ref<GooglePlayLeaderboardsAdapter> self(this);
    TryAuthenticate([self, callback = std::move(callback)](bool success) mutable {
        GooglePlayLeaderboardsAdapter* adapter = self.Get();
        if (!adapter) return;
        if (!success) return callback(false, nullptr);
        adapter->engine().Service<services::GamesServicesClient>().LoadScores(
            adapter->mainLeaderboardId, services::LeaderboardStart::PlayerCentered, 1,
            services::LeaderboardCollection::Public, services::LeaderboardTimeSpan::AllTime,
            [self, callback = std::move(callback)](const services::LeaderboardScoreData& data) {
                if (!self) return;
                if (!data.Valid() || !data.playerScore) return callback(false, nullptr);
                const LeaderboardsScore score = CreateLeaderboardsScore(*data.playerScore);
                callback(true, &score);
            });
    });
}

void GooglePlayLeaderboardsAdapter::ShowOwnGUI() {
    const engine::Ref<GooglePlayLeaderboardsAdapter> self(this);
    TryAuthenticate([self](bool success) {
        GooglePlayLeaderboardsAdapter* adapter = self.Get();
        if (adapter && success)
            adapter->engine().Service<services::GamesServicesClient>().ShowLeaderboardUI(
                adapter->mainLeaderboardId);
    });
}

}  // namespace VorquelEntity
