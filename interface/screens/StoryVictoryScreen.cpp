/*
 * Asks the current achievements adapter to unlock the story-completed achievement whenever the
 * screen is shown, and logs a warning when there is no adapter to ask.
 */
#include "interface/screens/StoryVictoryScreen.h"

#include "framework/services/AchievementIdentifiers.h"
#include "framework/services/AchievementsAdapter.h"
#include "framework/services/AchievementsManager.h"
#include "framework/services/VorquelUnit.h"
#include "platform/engine/Log.h"

namespace interface {

void StoryVictoryScreen::OnShow() {
    BaseScreen::OnShow();
    VorquelEntity::AchievementsManager* achievements = VorquelEntity::VorquelUnit::Achievements();
    VorquelEntity::AchievementsAdapter* adapter = achievements ? achievements->Current() : nullptr;
    const std::string identifier = VorquelEntity::AchievementIdentifiers::StoryCompleted();
    // Null covers both cases: no achievements manager, or a manager without a current adapter.
    if (!adapter) {
        engine::Log::Warning("[StoryVictoryScreen] The achievement " + identifier +
                             " was not unlocked: there is no achievements adapter.");
        return;
    }
    adapter->UnlockAchievement(identifier);
}

}  // namespace interface
