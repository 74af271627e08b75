#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace services {

// What a rewarded video sends when the player has watched it to its end.
enum class RewardedOrder {
    EarnedThenClosed = 0,     // "earned,closed"
    ClosedThenEarned = 1,     // "closed,earned": the reward comes after the close
    ClosedWithoutReward = 2,  // "closed": the video never pays
};
const char* RewardedOrderText(RewardedOrder order);
std::optional<RewardedOrder> ParseRewardedOrder(std::string_view text);

// How the advertisement stand-in answers. Made from the settings when the service is made; tests
// change the service's copy directly.
struct AdsBehaviour {
    static constexpr const char* FillKey = "Ads.Fill";
    static constexpr const char* FailedLoadsKey = "Ads.FailedLoads";
    static constexpr const char* AnswerDelayKey = "Ads.AnswerDelay";
    static constexpr const char* ShowSecondsKey = "Ads.ShowSeconds";
    static constexpr const char* RewardedOrderKey = "Ads.RewardedOrder";
    static constexpr const char* ApplicationIdKey = "Ads.ApplicationId";

    static constexpr float DefaultAnswerDelay = 0.5f;
    static constexpr float DefaultShowSeconds = 5.0f;
    static constexpr const char* DefaultApplicationId = "fendrel-ads-application";

    // False: every load answers "No fill".
    bool fill = true;
    // The next this many loads fail as on a broken network; -1: every load does.
    int failedLoads = 0;
    // Seconds of real time from a call to its answer (a load, the initialisation), and between the
    // two events that end a rewarded video. Every answer still waits for a later frame.
    float answerDelay = DefaultAnswerDelay;
    // Seconds of real time a full-screen ad stays on screen; 0 closes it on the next frame.
    float showSeconds = DefaultShowSeconds;
    RewardedOrder rewardedOrder = RewardedOrder::EarnedThenClosed;
    std::string applicationId = DefaultApplicationId;

    // The settings' behaviour. A headless run closes its ads on the next frame unless the display
    // time is set; a value out of its range is logged and its default used.
    static AdsBehaviour FromSettings(const engine::SettingsStore& settings, bool headless);
};

}  // namespace services
