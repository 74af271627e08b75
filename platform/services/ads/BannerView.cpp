/*
 * Keeps a banner's wanted visibility and has the service match the screen to it after each change.
 */
#include "platform/services/ads/BannerView.h"

#include "platform/services/ads/AdsService.h"

namespace services {

BannerView::BannerView(AdsService& owner, std::string unit, AdSize givenSize, AdPosition givenPosition)
    : Ad(owner, AdFormat::Banner, std::move(unit)), size(givenSize), position(givenPosition) {}

BannerView::~BannerView() {
    // Done here because in ~Ad the virtual OnDestroyed would no longer reach this class, and the
    // strip would stay on screen.
    Destroy();
}

void BannerView::Show() {
    visible = true;
    if (AdsService* owner = Service(); owner && !IsDestroyed()) owner->RefreshBanner(*this);
}

void BannerView::Hide() {
    visible = false;
    if (AdsService* owner = Service(); owner && !IsDestroyed()) owner->RefreshBanner(*this);
}

void BannerView::OnDestroyed() {
    if (AdsService* owner = Service()) owner->RefreshBanner(*this);
}

}  // namespace services
