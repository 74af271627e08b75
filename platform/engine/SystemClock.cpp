/*
 * Reads the device's clock and time zone, and passes the free functions on to whichever clock the
 * current engine holds at the moment of the call.
 */
#include "platform/engine/SystemClock.h"

#include <chrono>
#include <ctime>

#include "platform/engine/Engine.h"

namespace engine {

utility::DateTime SystemClock::UtcNow() const {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // A tick is 100 ns and the division drops the remainder: 1,234 ns after the epoch adds 12
    // ticks.
    return utility::DateTime(utility::DateTime::UnixEpoch().Ticks() + sinceEpoch / 100,
                             utility::DateTimeKind::Utc);
}

utility::TimeSpan SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return utility::TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

utility::DateTime SystemClock::LocalNow() const {
    // Both readings are virtual calls, so a ManualSystemClock decides local time without
    // overriding this.
    return UtcNow().ToLocalTime(LocalOffset());
}

SystemClock& CurrentSystemClock() {
    return Engine::Current().Clock();
}
utility::DateTime UtcNow() {
    return CurrentSystemClock().UtcNow();
}
utility::DateTime LocalNow() {
    return CurrentSystemClock().LocalNow();
}
void SetSystemClock(std::unique_ptr<SystemClock> clock) {
    Engine::Current().SetClock(std::move(clock));
}

}  // namespace engine
