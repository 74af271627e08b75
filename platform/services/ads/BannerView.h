#pragma once

#include <string>

#include "platform/services/ads/Ad.h"

namespace services {

// The sizes and places a banner can take; the game asks for the standard one at the bottom.
enum class AdSize { Banner = 0 };
enum class AdPosition { Top = 0, Bottom = 1 };

// A banner strip. A new banner is visible: it comes on screen once its ad has loaded, until Hide.
// On screen it is an object of the UI model ("AdBanner", kept across scene loads) that the screen
// dump and the window show.
class BannerView final : public Ad {
public:
    BannerView(AdsService& owner, std::string unit, AdSize givenSize, AdPosition givenPosition);
    ~BannerView() override;

    void Show();
    void Hide();
    // Whether it is meant to be seen; it is on screen only with an ad loaded as well.
    bool IsVisible() const { return visible; }
    bool IsOnScreen() const { return visible && IsLoaded() && !IsDestroyed(); }
    AdSize Size() const { return size; }
    AdPosition Position() const { return position; }

private:
    void OnDestroyed() override;

    AdSize size;
    AdPosition position;
    bool visible = true;
};

}  // namespace services
