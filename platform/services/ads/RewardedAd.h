#pragma once

#include <string>

#include "platform/services/ads/Ad.h"

namespace services {

// What a watched video pays, as the ad unit states it.
struct AdReward {
    std::string type;
    double amount = 0;
    bool operator==(const AdReward&) const = default;
};

// A rewarded video: shown full-screen like an interstitial; a player who watches it to its end
// earns the reward (OnUserEarnedReward), and closing it raises OnAdClosed. Which of the two comes
// first is the service's behaviour (AdsBehaviour::rewardedOrder); a video closed before its end
// earns nothing. Each load serves one show.
class RewardedAd final : public Ad {
public:
    RewardedAd(AdsService& owner, std::string unit);

    // Without a loaded video nothing is shown, and the log says so.
    void Show();

    utility::Event<AdReward> OnUserEarnedReward;
    utility::Event<> OnAdClosed;
};

}  // namespace services
