#pragma once

#include <cstdint>
#include <string>

#include "utility/Event.h"

namespace services {

class AdsService;

// The three kinds of advertisement the stand-in serves.
enum class AdFormat { Banner = 0, Interstitial = 1, RewardedVideo = 2 };
inline constexpr int AdFormatCount = 3;

// "Banner", "Interstitial", "RewardedVideo": the log's and the analytics file's word for it.
const char* AdFormatName(AdFormat format);

// Base of the advertisement objects the game makes (BannerView, InterstitialAd, RewardedAd): one
// ad unit and whether an ad is loaded into it. A load is answered by OnAdLoaded or
// OnAdFailedToLoad (with the reason), always on the main thread, a frame or more after the call and
// never inside it. An object that is destroyed, or whose service is gone, gets none of its
// unanswered answers. Handlers may destroy the object that raised them.
//
// Main thread only.
class Ad {
public:
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;
    virtual ~Ad();

    AdFormat Format() const { return format; }
    const std::string& UnitId() const { return unitId; }
    bool IsLoaded() const { return loaded; }
    bool IsLoading() const { return loading; }
    bool IsDestroyed() const { return destroyed; }

    // Asks the service for an ad. While a load is under way a new one is only counted and logged:
    // the answer of the first serves both. After Destroy nothing is asked.
    void LoadAd();
    // Lets go of the ad: no answer reaches this object any more.
    void Destroy();

    utility::Event<> OnAdLoaded;
    utility::Event<std::string> OnAdFailedToLoad;

protected:
    Ad(AdsService& givenService, AdFormat givenFormat, std::string givenUnitId);

    // nullptr once the service has gone.
    AdsService* Service() const { return service; }
    std::uint64_t Id() const { return id; }
    // A full-screen ad that has been shown is used up: it must be loaded again.
    void UseUp() { loaded = false; }
    // What the derived class does when it lets go (the banner takes itself off the screen).
    virtual void OnDestroyed() {}

private:
    friend class AdsService;

    AdsService* service;
    AdFormat format;
    std::string unitId;
    std::uint64_t id = 0;
    bool loaded = false;
    bool loading = false;
    bool destroyed = false;
};

}  // namespace services
