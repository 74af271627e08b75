#pragma once

#include <functional>
#include <memory>

#include "core/startup/StartupServices.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Text.h"

namespace core {

class TimeManagerResult;

// The first scene's controller: brings up the services, picks the record's storage, downloads the
// definitions (offering a retry as often as needed), loads or makes the record, credits the time
// away and moves on to build index 1. Its sequence starts when it is created.
class Preloader : public engine::Component {
public:
    static constexpr const char* authModeKey = "authmode";
    static constexpr const char* LoadingFormat = "Loading {0}...";
    static constexpr const char* RetryTitle = "Error";
    static constexpr const char* RetryCaption =
        "Asset bundles cannot be downloaded, an internet connection is required.";
    static constexpr const char* RetryButton = "Retry";
    // Game time given to the network time before the countdown alone is brought into range.
    static constexpr float OfflineCreditWait = 1.5f;

    explicit Preloader(std::unique_ptr<StartupServices> services);
    ~Preloader() override;

    // Editor data: the label that shows the download's progress.
    engine::Ref<engine::Text> loadingText;

    bool IsUsingCloudStorage() const { return isUsingCloudStorage; }
    bool IsSavegameLoaded() const { return isSavegameLoaded; }

    // The frame-counter overlay sits above the core: the game's composition installs what makes
    // it, and every start-up runs it when it begins.
    static void SetFrameCounterMaker(std::function<void()> maker);

    // The network time's share of the offline credit, on the hub's record: whole seconds from the
    // record's last stamp to the answer (the record clamps and credits them).
    static void CreditOfflineTime(const TimeManagerResult& result);

protected:
    void Awake() override;

private:
    engine::Routine StartupRoutine();
    engine::Routine DownloadDefinitions();
    engine::Routine LoadRecord();
    engine::Routine CreditOfflineTime();
    void OnRecordLoaded(const StartupLoadAnswer& answer);
    void SetLoadingText(const std::string& text);

    std::unique_ptr<StartupServices> services;
    bool isUsingCloudStorage = false;
    bool isSavegameLoaded = false;
};

}  // namespace core
