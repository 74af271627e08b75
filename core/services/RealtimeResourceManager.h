#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/RealtimeResource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace services {
class SntpClient;
}

namespace core {

// Resources that recharge with real time, kept in the settings store and credited for the time the
// game was closed: at creation it credits the seconds since the stored time stamp, then ticks once
// a real second. Every scene load stores the time stamp with the values, and so does destruction,
// so the time away is credited once. Every savingInterval ticks it asks the time server; with
// useOnlyNetTime an answer also stores everything. Main thread only, but for the time server's
// completions, which only pass the save request on.
class RealtimeResourceManager : public engine::Component {
public:
    static constexpr const char* SavingKey = "RealtimeResourceManager";
    static constexpr const char* TimestampKey = "RealtimeResourceManager.LastValidTimestamp";
    static constexpr const char* SecondsToChargeKeyPrefix = "RealtimeResourceManager.SecondsToCharge.";
    static constexpr const char* CurrentValueKeyPrefix = "RealtimeResourceManager.CurrentValue.";
    // At most one day away is credited.
    static constexpr std::int32_t MaximumCreditSeconds = 86400;
    static constexpr const char* ChargingTimeFormat = "{0:0}:{1:00}";

    explicit RealtimeResourceManager(std::vector<RealtimeResource> resources = {}, bool onlyNetTime = false);
    ~RealtimeResourceManager() override;

    // Editor data: ticks between two time server checks.
    std::int32_t savingInterval = 15;
    // Store the data when the time server answers.
    bool useOnlyNetTime = false;

    const std::vector<RealtimeResource>& ResourceList() const { return resourceList; }
    // The first resource of that exact name, or nullptr.
    RealtimeResource* GetResource(std::string_view resourceName);
    const RealtimeResource* GetResource(std::string_view resourceName) const;
    // -1 when there is no such resource.
    std::int32_t GetCurrentValue(std::string_view resourceName) const;
    std::int32_t GetChargingTimeSeconds(std::string_view resourceName) const;
    // Minutes and seconds to the next unit ("2:05"; whole hours are not shown); empty when there
    // is no such resource or it is full.
    std::string GetChargingTimeText(std::string_view resourceName) const;

    // Credits `seconds` of real time (1 to one day) to every resource. A value above the
    // chargeable maximum comes down to it.
    void AccountForTime(std::int32_t seconds);
    // The time stamp (now) and every resource's values.
    void SaveAllData();
    void SaveResourceData();
    // The answer of a time request: stores everything when only network time counts and this
    // one came from the network.
    void OnTimeObtained(bool fromNetwork, double timestamp);

    std::int64_t LastValidTimestamp() const { return lastValidTimestamp; }
    // Time server checks made so far (tests and the developer panel).
    int NetworkChecks() const { return networkChecks; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadResourceData();
    void CreditTimeAway();
    void AskNetworkTime();
    void OnSceneLoaded();
    engine::Routine TickRoutine();
    void Tick();
    static std::int64_t Now();

    std::vector<RealtimeResource> resourceList;
    bool alive = false;
    std::int64_t lastValidTimestamp = 0;
    int networkChecks = 0;
    // Set by a time server completion on its own thread, taken by the next tick.
    std::shared_ptr<std::atomic<bool>> saveRequested = std::make_shared<std::atomic<bool>>(false);
    // Declared last so it goes first: its completions never run once it is gone.
    std::unique_ptr<services::SntpClient> client;
};

}  // namespace core
