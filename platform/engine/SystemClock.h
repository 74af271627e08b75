#pragma once

#include <memory>

#include "utility/DateTime.h"
#include "utility/TimeSpan.h"

namespace engine {

// Where the date and time "now" come from. Game code never reads the system clock: it asks the
// current engine's clock, which tests replace with a ManualSystemClock.
class SystemClock {
public:
    virtual ~SystemClock() = default;
    virtual utility::DateTime UtcNow() const;
    // The device's offset from UTC now (its time zone and daylight saving).
    virtual utility::TimeSpan LocalOffset() const;
    utility::DateTime LocalNow() const;
};

// A clock that moves only when told to.
class ManualSystemClock : public SystemClock {
public:
    explicit ManualSystemClock(utility::DateTime utcNow,
                               utility::TimeSpan localOffset = utility::TimeSpan::Zero())
        : now(utility::DateTime::SpecifyKind(utcNow, utility::DateTimeKind::Utc)), offset(localOffset) {}
    utility::DateTime UtcNow() const override { return now; }
    utility::TimeSpan LocalOffset() const override { return offset; }
    void Set(utility::DateTime utcNow) {
        now = utility::DateTime::SpecifyKind(utcNow, utility::DateTimeKind::Utc);
    }
    void Advance(utility::TimeSpan by) { now = now + by; }
    void SetLocalOffset(utility::TimeSpan value) { offset = value; }

private:
    utility::DateTime now;
    utility::TimeSpan offset;
};

// The current engine's clock.
utility::DateTime UtcNow();
utility::DateTime LocalNow();
SystemClock& CurrentSystemClock();
// Replaces the current engine's clock (tests); the engine keeps it.
void SetSystemClock(std::unique_ptr<SystemClock> clock);

}  // namespace engine
