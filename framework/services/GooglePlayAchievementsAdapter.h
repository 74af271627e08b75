#pragma once

#include <functional>
#include <string>

#include "framework/services/AchievementsAdapter.h"

namespace VorquelEntity {

// The achievements of the games services. Every request signs the player in first when needed
// (the first unlock of a signed-out player shows the sign-in prompt); a refused sign-in or a
// failed request is dropped without a report. Answers come on later frames.
class GooglePlayAchievementsAdapter : public AchievementsAdapter {
public:
    bool HasOwnGUI() const override { return true; }
    bool IsInitialized() const override { return isInitialized; }
    void Initialize() override;
    void ShowOwnGUI() override;
    // Raises OnAchievementUnlock with this identifier once the games services confirm it.
    void UnlockAchievement(const std::string& identifier) override;
    // Raises the achievement's steps to at least `currentSteps`; the services know the total.
    void UpdateAchievementProgress(const std::string& identifier, int currentSteps, int totalSteps) override;

    // The identifier of the latest unlock sent to the games services.
    const std::string& PendingAchievementIdentifier() const { return pendingAchievementIdentifier; }

private:
    void TryAuthenticate(std::function<void(bool)> callback);

    bool isInitialized = false;
    std::string pendingAchievementIdentifier;
};

}  // namespace VorquelEntity
