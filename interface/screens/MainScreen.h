#pragma once

#include <optional>

#include "core/services/TimeManagerResult.h"
#include "interface/widgets/ChildEnabler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "ui/BaseScreen.h"
#include "utility/Event.h"

namespace interface {

// The home screen: the four mode buttons, the daily-reward button, the prestige marks and the
// achievements button. Showing it may show an interstitial (after the first 20 s of the run) and
// the rate-me dialog (after 300 s, until the player has answered it once), and asks for the time,
// whose answers decide whether today's reward is still to be taken.
class MainScreen : public ui::BaseScreen {
public:
    static constexpr double InterstitialAfterSeconds = 20.0;
    static constexpr double RateMeAfterSeconds = 300.0;
    static constexpr const char* RateMeShownKey = "RateMeShown";
    // Opened by name: the dialogs' own classes belong to the reward and settings dialogs.
    static constexpr const char* DailyRewardPopupTemplate = "DailyRewardPopup";
    static constexpr const char* RateMePopupTemplate = "RateMePopup";

    // Editor data.
    engine::Ref<engine::GameObject> dailyRewardButton;
    engine::Ref<ChildEnabler> prestigeDisplay;

    // The last time answer heard; none before the first.
    std::optional<core::TimeManagerResult> lastTime;

    utility::Event<> OnStoryModeButtonPress;
    utility::Event<> OnVersusModeButtonPress;
    utility::Event<> OnTrainingModeButtonPress;
    utility::Event<> OnCollectionButtonPress;

    void StoryModeButtonAction() { OnStoryModeButtonPress(); }
    void VersusModeButtonAction() { OnVersusModeButtonPress(); }
    void TrainingModeButtonAction() { OnTrainingModeButtonPress(); }
    void CollectionButtonAction() { OnCollectionButtonPress(); }
    void DailyRewardButtonAction();
    // Opens the games services' own achievements screen when the current adapter has one.
    void ShowAchievements();

    // Every answer of the time service while the screen exists, whoever asked.
    void TimeManager_OnTimeRetrieved(const core::TimeManagerResult& time);

protected:
    void OnCreated() override;
    void OnShow() override;

private:
    void SetDailyRewardButtonShown(bool value);

    // Ends with the screen, so an answer that comes after it is gone reaches nobody.
    utility::Connection timeRetrieved;
};

}  // namespace interface
