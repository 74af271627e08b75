#pragma once

#include <string>

#include "platform/services/ads/Ad.h"

namespace services {

// A full-screen advertisement shown between screens. Each load serves one show.
class InterstitialAd final : public Ad {
public:
    InterstitialAd(AdsService& owner, std::string unit);

    // Puts the loaded ad on screen (after any full-screen ad already there); it closes on its own
    // after the service's display time, or when the player presses its Close button, and then
    // OnAdClosed follows. Without a loaded ad nothing is shown, and the log says so.
    void Show();

    utility::Event<> OnAdClosed;
};

}  // namespace services
