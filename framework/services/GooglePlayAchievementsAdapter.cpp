#include "framework/services/GooglePlayAchievementsAdapter.h"

#include <functional>
#include <utility>

#include "platform/services/games/GamesServices.h"

namespace VorquelEntity {

void GooglePlayAchievementsAdapter::Initialize() {
    // The platform initializer configures the client; asking for it here makes sure it exists.
    services::GamesServices::Instance();
    isInitialized = true;
}

void GooglePlayAchievementsAdapter::TryAuthenticate(std::function<void(bool)> callback) {
    services::GamesServicesClient& client = services::GamesServices::Instance();
    if (client.IsSignedIn()) return callback(true);
    client.SignIn(std::move(callback));
}

void GooglePlayAchievementsAdapter::UnlockAchievement(const std::string& identifier) {
    const engine::Ref<GooglePlayAchievementsAdapter> self(this);
    TryAuthenticate([self, identifier](bool success) {
        GooglePlayAchievementsAdapter* adapter = self.Get();
        if (!adapter || !success) return;
        adapter->pendingAchievementIdentifier = identifier;
        services::GamesServices::Instance().UnlockAchievement(identifier, [self, identifier](bool unlocked) {
            GooglePlayAchievementsAdapter* adapter = self.Get();
            // Each answer reports its own identifier: with two unlocks in flight the latest sent is
            // not the one that answered first.
            if (adapter && unlocked) adapter->NotifyAchievementUnlock(identifier);
        });
    });
}

void GooglePlayAchievementsAdapter::UpdateAchievementProgress(const std::string& identifier, int currentSteps,
                                                              int totalSteps) {
    (void)totalSteps;
    const engine::Ref<GooglePlayAchievementsAdapter> self(this);
    TryAuthenticate([self, identifier, currentSteps](bool success) {
        if (!self || !success) return;
        services::GamesServices::Instance().SetStepsAtLeast(identifier, currentSteps, [self](bool updated) {
            GooglePlayAchievementsAdapter* adapter = self.Get();
            if (adapter && updated) adapter->NotifyUpdate();
        });
    });
}

void GooglePlayAchievementsAdapter::ShowOwnGUI() {
    TryAuthenticate([](bool success) {
        if (success) services::GamesServices::Instance().ShowAchievementsUI();
    });
}

}  // namespace VorquelEntity
