#include "framework/services/GooglePlayAchievementsAdapter.h"

#include <functional>
#include <utility>

#include "framework/services/GamesServicesSignIn.h"
#include "platform/engine/Engine.h"
#include "platform/services/games/GamesServicesClient.h"

namespace VorquelEntity {

void GooglePlayAchievementsAdapter::Initialize() {
    // The platform initializer configures the client; asking for it here makes sure it exists.
    engine().Service<services::GamesServicesClient>();
    isInitialized = true;
}

void GooglePlayAchievementsAdapter::TryAuthenticate(std::function<void(bool)> callback) {
    SignInFirst(engine().Service<services::GamesServicesClient>(), std::move(callback));
}

void GooglePlayAchievementsAdapter::UnlockAchievement(const std::string& identifier) {
    const engine::Ref<GooglePlayAchievementsAdapter> self(this);
    TryAuthenticate([self, identifier](bool success) {
        GooglePlayAchievementsAdapter* adapter = self.Get();
        if (!adapter || !success) return;
        adapter->pendingAchievementIdentifier = identifier;
        adapter->engine().Service<services::GamesServicesClient>().UnlockAchievement(
            identifier, [self, identifier](bool unlocked) {
                GooglePlayAchievementsAdapter* afterUnlock = self.Get();
                // Each answer reports its own identifier: with two unlocks in flight the latest sent is
                // not the one that answered first.
                if (afterUnlock && unlocked) afterUnlock->NotifyAchievementUnlock(identifier);
            });
    });
}

void GooglePlayAchievementsAdapter::UpdateAchievementProgress(const std::string& identifier, int currentSteps,
                                                              int totalSteps) {
    (void)totalSteps;
    const engine::Ref<GooglePlayAchievementsAdapter> self(this);
    TryAuthenticate([self, identifier, currentSteps](bool success) {
        if (!self || !success) return;
        self->engine().Service<services::GamesServicesClient>().SetStepsAtLeast(
            identifier, currentSteps, [self](bool updated) {
                GooglePlayAchievementsAdapter* adapter = self.Get();
                if (adapter && updated) adapter->NotifyUpdate();
            });
    });
}

void GooglePlayAchievementsAdapter::ShowOwnGUI() {
    // The client holds the callback until it answers, so it is still there when the callback runs.
    services::GamesServicesClient* client = &engine().Service<services::GamesServicesClient>();
    TryAuthenticate([client](bool success) {
        if (success) client->ShowAchievementsUI();
    });
}

}  // namespace VorquelEntity
