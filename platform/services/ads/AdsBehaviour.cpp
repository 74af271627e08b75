/*
 * Turns stored settings into the values that steer the advertisement service's answers.
 * FromSettings reads each key with its default, replaces out-of-range numbers and unknown reward
 * orders after a warning, and returns a plain value. The order's text conversion works both ways,
 * so the default handed to the store parses back to the same order.
 */
#include "platform/services/ads/AdsBehaviour.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"

namespace services {

namespace {

constexpr float LongestDelay = 3600;

// A stored number of seconds within 0..3600; anything else is logged and the fallback used.
float SecondsSetting(const engine::SettingsStore& settings, const char* key, float fallback) {
    // Values are rejected, not clamped: 3600 is kept, while 3601, -1 or a NaN gives the fallback.
    const float stored = settings.GetFloat(key, fallback);
    if (std::isfinite(stored) && stored >= 0 && stored <= LongestDelay) return stored;
    engine::Log::Warning(std::string("[Ads] The setting ") + key +
                         " must be 0 to 3600 seconds; its default is used.");
    return fallback;
}

}  // namespace

const char* RewardedOrderText(RewardedOrder order) {
    switch (order) {
        case RewardedOrder::EarnedThenClosed:
            return "earned,closed";
        case RewardedOrder::ClosedThenEarned:
            return "closed,earned";
        case RewardedOrder::ClosedWithoutReward:
            return "closed";
    }
    return "earned,closed";
}

std::optional<RewardedOrder> ParseRewardedOrder(std::string_view text) {
    // Comparing against RewardedOrderText keeps parsing and writing in step; a new enumerator must
    // be added to this list too. The match is exact, so "Closed" or "earned, closed" gives no
    // order.
    for (const RewardedOrder order : {RewardedOrder::EarnedThenClosed, RewardedOrder::ClosedThenEarned,
                                      RewardedOrder::ClosedWithoutReward})
        if (text == RewardedOrderText(order)) return order;
    return std::nullopt;
}

AdsBehaviour AdsBehaviour::FromSettings(const engine::SettingsStore& settings, bool headless) {
    AdsBehaviour behaviour;
    behaviour.fill = settings.GetInt(FillKey, 1) != 0;
    behaviour.failedLoads = settings.GetInt(FailedLoadsKey, 0);
    // AdsService fails loads for any non-zero count and counts only positive ones down, so -2
    // would otherwise act like -1.
    if (behaviour.failedLoads < -1) {
        engine::Log::Warning(std::string("[Ads] The setting ") + FailedLoadsKey +
                             " must be -1 (every load) or more; no load is made to fail.");
        behaviour.failedLoads = 0;
    }
    behaviour.answerDelay = SecondsSetting(settings, AnswerDelayKey, DefaultAnswerDelay);
    // Nobody watches a headless run: its ads close on the next frame unless a test or a script
    // asks for a display time.
    behaviour.showSeconds = SecondsSetting(settings, ShowSecondsKey, headless ? 0.0f : DefaultShowSeconds);

    const std::string order =
        settings.GetString(RewardedOrderKey, RewardedOrderText(RewardedOrder::EarnedThenClosed));
    // On a failed parse the member keeps its initial value, EarnedThenClosed, which is what the
    // warning announces.
    if (const std::optional<RewardedOrder> parsed = ParseRewardedOrder(order)) {
        behaviour.rewardedOrder = *parsed;
    } else {
        engine::Log::Warning(std::string("[Ads] The setting ") + RewardedOrderKey + " \"" + order +
                             "\" is none of \"earned,closed\", \"closed,earned\" and \"closed\"; "
                             "\"earned,closed\" is used.");
    }
    behaviour.applicationId = settings.GetString(ApplicationIdKey, DefaultApplicationId);
    return behaviour;
}

}  // namespace services
