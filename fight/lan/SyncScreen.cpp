/*
 * Counts game time in Update while a wait is running and raises the time-out event when the count
 * goes past the limit.
 */
#include "fight/lan/SyncScreen.h"

#include "platform/engine/Time.h"

namespace fight {

std::string SyncScreen::TitleText() const {
    const engine::Text* label = titleText.Get();
    return label ? label->text() : std::string();
}

void SyncScreen::SetTitleText(std::string value) {
    if (engine::Text* label = titleText.Get()) label->SetText(std::move(value));
}

void SyncScreen::StartTimeOut() {
    StartTimeOut(timeOut);
}

void SyncScreen::StartTimeOut(float seconds) {
    activeTimeOut = seconds;
    timeOutActive = true;
    currentTime = 0;
}

void SyncScreen::StopTimeOut() {
    timeOutActive = false;
    currentTime = 0;
}

void SyncScreen::Update() {
    if (!timeOutActive) return;
    currentTime += engine::Time::deltaTime();
    if (currentTime <= activeTimeOut) return;
    // The timer is stopped and cleared before the event is raised, so a listener can start a new
    // wait from inside it.
    timeOutActive = false;
    currentTime = 0;
    OnSyncTimeOut();
}

}  // namespace fight
