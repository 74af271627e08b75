/*
 * Runs the recharge clock of a list of resources and keeps their values in the settings. Awake
 * restores the stored values, credits the time away on top of them and starts a coroutine that
 * calls Tick once a real second. Time server requests finish on another thread and meet the main
 * thread in one shared atomic flag, which the next Tick turns into a save. A save writes the time
 * stamp and the values together, because the next start measures the time away from that stamp.
 */
#include "core/services/RealtimeResourceManager.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "core/services/TimeManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "platform/services/SntpClient.h"
#include "utility/DateTimeExtensions.h"
#include "utility/Format.h"
#include "utility/StringExtensions.h"

namespace core {

namespace {

// The resource's name is part of the key, so a renamed resource no longer finds its stored data,
// and two resources of one name would share an entry.
std::string SecondsToChargeKey(const RealtimeResource& resource) {
    return RealtimeResourceManager::SecondsToChargeKeyPrefix + resource.Name();
}

std::string CurrentValueKey(const RealtimeResource& resource) {
    return RealtimeResourceManager::CurrentValueKeyPrefix + resource.Name();
}

// Socket errors go to the console rather than the game's log, as the time manager's do.
void WriteConsoleLine(const std::string& text) {
    // Text and line feed go out in one call, so output from another thread cannot fall between
    // them.
    const std::string line = text + "\n";
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

RealtimeResourceManager::RealtimeResourceManager(std::vector<RealtimeResource> resources, bool onlyNetTime)
    : useOnlyNetTime(onlyNetTime), resourceList(std::move(resources)) {}

// Defined here because the header only declares SntpClient, and unique_ptr needs the complete type
// to delete it.
RealtimeResourceManager::~RealtimeResourceManager() = default;

// Stamps come from the local clock; a time server's answer can trigger a save but never supplies
// the time.
std::int64_t RealtimeResourceManager::Now() {
    return utility::DateTimeExtensions::ToUnixSeconds(engine::LocalNow());
}

void RealtimeResourceManager::Awake() {
    // Set before the coroutine starts, since TickRoutine tests it ahead of its first wait.
    alive = true;
    for (const RealtimeResource& resource : resourceList)
        if (resource.ChargeInterval() <= 0)
            engine::Log::Error("[RealtimeResourceManager] The resource " + resource.Name() +
                               " has no positive charge interval; time away is not credited to it.");
    // Loading comes first: the credit is added to the stored values, and loading afterwards would
    // overwrite it.
    LoadResourceData();
    CreditTimeAway();
    // The listener goes through a Ref and checks it at each scene load, because OnDestroy does not
    // take the listener off the engine.
    engine::Ref<RealtimeResourceManager> listener(this);
    engine().AddSceneLoadedListener([listener](engine::Scene&) {
        if (RealtimeResourceManager* manager = listener.Get()) manager->OnSceneLoaded();
    });
    StartCoroutine(TickRoutine());
}

void RealtimeResourceManager::OnDestroy() {
    alive = false;
    // The stamp goes with the values: storing the values alone would credit the time since the
    // last scene load a second time at the next start.
    SaveAllData();
}

// A resource without stored entries keeps its editor values. Stored numbers pass through the
// clamping setters, so a value of 10 saved before the obtainable maximum was lowered to 8 loads as
// 8.
void RealtimeResourceManager::LoadResourceData() {
    for (RealtimeResource& resource : resourceList) {
        const std::string toChargeKey = SecondsToChargeKey(resource);
        if (engine::Settings::HasKey(toChargeKey))
            resource.SetSecondsToCharge(engine::Settings::GetInt(toChargeKey, resource.SecondsToCharge()));
        const std::string valueKey = CurrentValueKey(resource);
        if (engine::Settings::HasKey(valueKey))
            resource.SetCurrentValue(engine::Settings::GetInt(valueKey, resource.CurrentValue()));
    }
}

void RealtimeResourceManager::CreditTimeAway() {
    const std::int64_t now = Now();
    if (!engine::Settings::HasKey(TimestampKey)) {
        // First start: there is no earlier stamp to measure from, so only the starting point is
        // recorded.
        lastValidTimestamp = now;
        engine::Settings::SetString(TimestampKey, std::to_string(now));
        return;
    }
    // A text that is not a number reads as now: nothing to credit.
    const std::int64_t stored =
        utility::StringExtensions::ToLong(engine::Settings::GetString(TimestampKey), now);
    // The stored stamp is not renewed here. Until the next save the settings hold the old stamp
    // with the old values, which still belong together.
    lastValidTimestamp = stored;
    const std::int64_t away = now - stored;
    // A clock set back (or a stamp from the future) credits nothing, rather than the second that
    // AccountForTime gives at least.
    if (away <= 0) return;
    // Capped before the cast, so that a very long absence cannot wrap to a negative number;
    // AccountForTime then applies its own limit of one day.
    AccountForTime(
        static_cast<std::int32_t>(std::min<std::int64_t>(away, std::numeric_limits<std::int32_t>::max())));
}

void RealtimeResourceManager::AccountForTime(std::int32_t seconds) {
    // Zero and negative input count as one second.
    seconds = std::clamp(seconds, 1, MaximumCreditSeconds);
    for (RealtimeResource& resource : resourceList) {
        const std::int32_t interval = resource.ChargeInterval();
        // Guards the division below; Awake has already logged such a resource.
        if (interval <= 0) continue;
        const std::int32_t whole = seconds / interval;
        const std::int32_t rest = seconds % interval;
        // Added in 64 bits, so a large value cannot overflow. With an interval of 300, 1000
        // seconds give 3 whole units: a value of 4 is raised to 7 and then cut to a chargeable
        // maximum of 5.
        const std::int64_t raised = static_cast<std::int64_t>(resource.CurrentValue()) + whole;
        const std::int64_t value = std::max<std::int64_t>(
            0, std::min({raised, static_cast<std::int64_t>(resource.ChargableMaximum()),
                         static_cast<std::int64_t>(resource.ObtainableMaximum())}));
        resource.SetCurrentValue(static_cast<std::int32_t>(value));
        resource.SetSecondsToCharge(value >= resource.ChargableMaximum() ? interval : rest);
    }
}

// The pointer leads into resourceList, which is not resized after construction, so it stays usable
// as long as the manager exists.
RealtimeResource* RealtimeResourceManager::GetResource(std::string_view resourceName) {
    for (RealtimeResource& resource : resourceList)
        if (resource.Name() == resourceName) return &resource;
    return nullptr;
}

const RealtimeResource* RealtimeResourceManager::GetResource(std::string_view resourceName) const {
    for (const RealtimeResource& resource : resourceList)
        if (resource.Name() == resourceName) return &resource;
    return nullptr;
}

std::int32_t RealtimeResourceManager::GetCurrentValue(std::string_view resourceName) const {
    const RealtimeResource* resource = GetResource(resourceName);
    return resource ? resource->CurrentValue() : -1;
}

std::int32_t RealtimeResourceManager::GetChargingTimeSeconds(std::string_view resourceName) const {
    const RealtimeResource* resource = GetResource(resourceName);
    return resource ? resource->SecondsToCharge() : -1;
}

std::string RealtimeResourceManager::GetChargingTimeText(std::string_view resourceName) const {
    const RealtimeResource* resource = GetResource(resourceName);
    if (!resource || !resource->IsCurrentlyChargable()) return {};
    const std::int32_t seconds = resource->SecondsToCharge();
    // The second remainder drops whole hours: 3725 seconds are 62 minutes and 5 seconds, shown as
    // "2:05".
    const std::int32_t minutes = (seconds / 60) % 60;
    return utility::Format(ChargingTimeFormat, minutes, seconds % 60);
}

void RealtimeResourceManager::SaveAllData() {
    lastValidTimestamp = Now();
    engine::Settings::SetString(TimestampKey, std::to_string(lastValidTimestamp));
    SaveResourceData();
}

void RealtimeResourceManager::SaveResourceData() {
    for (const RealtimeResource& resource : resourceList) {
        engine::Settings::SetInt(SecondsToChargeKey(resource), resource.SecondsToCharge());
        engine::Settings::SetInt(CurrentValueKey(resource), resource.CurrentValue());
    }
}

void RealtimeResourceManager::OnTimeObtained(bool fromNetwork, double /*timestamp*/) {
    if (useOnlyNetTime && fromNetwork) SaveAllData();
}

void RealtimeResourceManager::OnSceneLoaded() {
    SaveAllData();
    // Of the saving paths here, only this one also calls Settings::Save; the others just set the
    // entries.
    engine::Settings::Save();
}

engine::Routine RealtimeResourceManager::TickRoutine() {
    // With 15, the server is asked after the 15th tick and every 15 ticks from then on; zero or
    // less asks after every tick. A changed interval counts from the next restart of the counter.
    std::int32_t counter = savingInterval;
    while (alive) {
        co_await engine::WaitForSecondsRealtime(1.0f);
        Tick();
        if (--counter <= 0) {
            counter = savingInterval;
            AskNetworkTime();
        }
    }
}

void RealtimeResourceManager::Tick() {
    // exchange reads and clears the flag in one step, so a request arriving meanwhile is kept for
    // the next tick, and several answers between two ticks cause a single save.
    if (saveRequested->exchange(false)) SaveAllData();
    for (RealtimeResource& resource : resourceList) {
        // The countdown of a full resource stands still. Otherwise an interval of 300 runs from
        // 300 to 0 in 300 ticks, adds one unit and starts again at 300.
        if (resource.IsCurrentlyChargable()) resource.SetSecondsToCharge(resource.SecondsToCharge() - 1);
        if (resource.SecondsToCharge() <= 0) {
            resource.SetCurrentValue(resource.CurrentValue() + 1);
            resource.SetSecondsToCharge(resource.ChargeInterval());
        }
    }
}

void RealtimeResourceManager::AskNetworkTime() {
    ++networkChecks;
    // Created at the first check and then kept, so the name servers are read once, while host and
    // port are read again for each check.
    if (!client) {
        services::SntpClientOptions options;
        options.nameServers = engine::Settings::GetString(TimeManager::NameServersKey, "");
        client = std::make_unique<services::SntpClient>(std::move(options));
    }
    std::string host =
        engine::Settings::GetString(TimeManager::TimeServerHostKey, TimeManager::TimeServerHostDefault);
    // Covers a host that is stored but empty.
    if (host.empty()) host = TimeManager::TimeServerHostDefault;
    const int port =
        engine::Settings::GetInt(TimeManager::TimeServerPortKey, TimeManager::TimeServerPortDefault);
    // Checked before the cast to 16 bits below, which would turn 65536 into 0.
    if (port < 1 || port > 65535) {
        engine::Log::Error("Could not get NTP time. The setting " +
                           std::string(TimeManager::TimeServerPortKey) + " holds " + std::to_string(port) +
                           ", which is no port.");
        return;
    }
    // Held weakly, so a pending request does not keep the queue alive. The completion captures
    // this, the flag and the setting by copy and never the manager itself.
    std::weak_ptr<engine::MainThreadQueue> mainThread = engine().MainQueue();
    // Runs on the client's thread: it touches neither the resources nor the settings.
    client->Request(
        std::move(host), static_cast<std::uint16_t>(port),
        [request = saveRequested, onlyNetTime = useOnlyNetTime,
         mainThread](const services::SntpOutcome& outcome) {
            switch (outcome.failure) {
                case services::SntpFailure::None:
                case services::SntpFailure::InvalidAnswer:  // an answer came; its content is not read
                    // Only the flag is set on this thread; the next Tick does the saving on the
                    // main thread.
                    if (onlyNetTime) request->store(true);
                    return;
                case services::SntpFailure::Socket:
                    WriteConsoleLine("Socket Error: " + outcome.error);
                    return;
                case services::SntpFailure::Request:
                    // The warning is handed to the main thread with its own copy of the message,
                    // and is dropped if the queue is already gone.
                    if (const auto posting = mainThread.lock())
                        posting->Post([message = "Could not get NTP time. " + outcome.error] {
                            engine::Log::Warning(message);
                        });
                    return;
            }
        });
}

}  // namespace core
