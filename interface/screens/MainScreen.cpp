/*
 * Runs the home screen's timed offers and its daily reward. Each show may open an interstitial and
 * the rate-me dialog, refreshes the prestige marks, hides the reward button and requests the time.
 * The answer comes back through the subscription made at creation; it is kept in lastTime and
 * brings the button back when its date is later than that of the last reward. A press on the
 * button stamps the record with that kept answer, not with a new clock reading, and saves it.
 */
#include "interface/screens/MainScreen.h"

#include "core/GameManager.h"
#include "core/model/PersistentData.h"
#include "core/services/TimeManager.h"
#include "framework/ads/AdsManager.h"
#include "framework/services/AchievementsAdapter.h"
#include "framework/services/AchievementsManager.h"
#include "framework/services/VorquelUnit.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "ui/PopupManager.h"
#include "utility/DateTimeExtensions.h"

namespace interface {

void MainScreen::OnCreated() {
    BaseScreen::OnCreated();
    core::GameManager* hub = core::GameManager::Instance();
    if (core::TimeManager* time = hub ? hub->TimeManager() : nullptr)
        timeRetrieved = time->OnTimeRetrieved.Subscribe(
            [this](const core::TimeManagerResult& answer) { TimeManager_OnTimeRetrieved(answer); });
}

void MainScreen::OnShow() {
    BaseScreen::OnShow();
    core::GameManager* hub = core::GameManager::Instance();
    const double runTime = engine::Time::realtimeSinceStartup();
    if (hub && !hub->PersistentData().interstitialsOff && runTime > InterstitialAfterSeconds)
        if (VorquelEntity::AdsManager* ads = VorquelEntity::AdsManager::Instance()) ads->ShowInterstitial();
    if (engine::Settings::GetInt(RateMeShownKey, 0) != 1 && runTime > RateMeAfterSeconds)
        if (ui::PopupManager* popups = ui::PopupManager::Instance()) popups->ShowPopup(RateMePopupTemplate);
    if (ChildEnabler* marks = prestigeDisplay.Get())
        marks->SetEnabledChildCount(hub ? hub->PersistentData().prestige : 0);
    // Hidden before the request goes out: an answer that came at once would otherwise have its
    // button hidden again.
    SetDailyRewardButtonShown(false);
    if (core::TimeManager* time = hub ? hub->TimeManager() : nullptr) time->RequestTime();
}

void MainScreen::TimeManager_OnTimeRetrieved(const core::TimeManagerResult& time) {
    lastTime = time;
    core::GameManager* hub = core::GameManager::Instance();
    if (!hub) return;
    const utility::DateTime lastReward = utility::DateTimeExtensions::ToDateTimeFromUnixMillisecs(
        hub->PersistentData().timestampOfLastDailyReward);
    // Calendar dates are compared, not hours passed: after a reward at 23:50 the button is back at
    // 00:10, while one taken at 00:10 keeps it hidden until the date changes.
    SetDailyRewardButtonShown(time.AsDateTime().Date() > lastReward.Date());
}

void MainScreen::DailyRewardButtonAction() {
    // The button only shows after an answer, so there is always a time to stamp the reward with.
    if (!lastTime) return;
    SetDailyRewardButtonShown(false);
    if (ui::PopupManager* popups = ui::PopupManager::Instance()) popups->ShowPopup(DailyRewardPopupTemplate);
    core::GameManager* hub = core::GameManager::Instance();
    if (!hub) return;
    core::PersistentData& record = hub->PersistentData();
    record.timestampOfLastDailyReward = utility::DateTimeExtensions::ToUnixMillisecs(lastTime->AsDateTime());
    core::GameManager::SaveRecord(record);
}

void MainScreen::ShowAchievements() {
    VorquelEntity::AchievementsManager* achievements = VorquelEntity::VorquelUnit::Achievements();
    VorquelEntity::AchievementsAdapter* adapter = achievements ? achievements->Current() : nullptr;
    if (adapter && adapter->HasOwnGUI()) adapter->ShowOwnGUI();
}

void MainScreen::SetDailyRewardButtonShown(bool value) {
    if (engine::GameObject* button = dailyRewardButton.Get()) button->SetActive(value);
}

}  // namespace interface
