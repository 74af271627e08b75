#include "utility/Timer.h"

#include <cmath>
#include <limits>

#include "utility/Exceptions.h"

namespace utility {

namespace {

// The ceiling as an int, held to the int range (a float cast outside it is undefined).
int CeilingToInt(float value) {
    const float ceiling = std::ceil(value);
    if (ceiling >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (ceiling <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(ceiling);
}

}  // namespace

Timer::Timer() : secondsWatch(timeInSeconds.OnValueChange.Subscribe([this] { OnSecondsChanged(); })) {
    Reset(0);
}

void Timer::Reset(float startTime) {
    if (!(startTime >= 0)) throw ArgumentException("Starting time must be non-negative", "startTime");
    time = startTime;
    isDone = false;
    timeInSeconds.SetValue(CeilingToInt(startTime));
}

void Timer::Update(float deltaTime) {
    if (isPaused || isDone) return;
    const float left = time - deltaTime;
    if (std::isnan(left)) return;  // a NaN step, or an infinite one on an infinite time
    time = left;
    timeInSeconds.SetValue(CeilingToInt(time));
    CheckIfClockExpired();
}

void Timer::AddTime(float timeIncrement) {
    const float left = time + timeIncrement;
    if (std::isnan(left)) return;
    time = left;
    CheckIfClockExpired();
}

void Timer::CheckIfClockExpired() {
    if (time > 0) return;
    isDone = true;
    time = 0;
    OnTimerExpired();
}

}  // namespace utility
