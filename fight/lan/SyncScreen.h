#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"
#include "ui/BaseScreen.h"
#include "utility/Event.h"

namespace fight {

// The LAN lobby's searching and waiting screen: a title, a cancel button and a time-out that
// counts game time while it runs and raises OnSyncTimeOut once when it passes.
class SyncScreen : public ui::BaseScreen {
public:
    static constexpr float DefaultTimeOut = 15.0f;

    // Editor data.
    engine::Ref<engine::Text> titleText;
    float timeOut = DefaultTimeOut;

    utility::Event<> OnSyncCancel;
    utility::Event<> OnSyncTimeOut;

    std::string TitleText() const;
    void SetTitleText(std::string value);

    // Counts from zero to timeOut.
    void StartTimeOut();
    // Counts from zero to `seconds`, for a wait of its own length; timeOut is kept for the next.
    void StartTimeOut(float seconds);
    void StopTimeOut();
    // Bound to the cancel button.
    void CancelButtonAction() { OnSyncCancel(); }

    bool TimeOutActive() const { return timeOutActive; }
    float CurrentTime() const { return currentTime; }

protected:
    void Update() override;

private:
    float currentTime = 0;
    float activeTimeOut = DefaultTimeOut;
    bool timeOutActive = false;
};

}  // namespace fight
