#include "platform/services/ads/BannerView.h"

#include "platform/services/ads/AdsService.h"

namespace services {

BannerView::BannerView(AdsService& service, std::string unitId, AdSize size, AdPosition position)
    : Ad(service, AdFormat::Banner, std::move(unitId)), size(size), position(position) {}

BannerView::~BannerView() {
    Destroy();
}

void BannerView::Show() {
    visible = true;
    if (AdsService* service = Service(); service && !IsDestroyed()) service->RefreshBanner(*this);
}

void BannerView::Hide() {
    visible = false;
    if (AdsService* service = Service(); service && !IsDestroyed()) service->RefreshBanner(*this);
}

void BannerView::OnDestroyed() {
    if (AdsService* service = Service()) service->RefreshBanner(*this);
}

}  // namespace services
