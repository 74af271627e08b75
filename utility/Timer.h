#pragma once

#include "utility/Event.h"
#include "utility/ObservedValue.h"

namespace utility {

// A countdown its owner advances by hand: call Update with the time since the last call (once a
// frame, say). It reports each change of its whole-second display value and its expiry once. A new
// timer is paused; Reset keeps the paused flag as it is, so one Unpause is needed before the first
// count down.
//
// A step or increment that would make the remaining time not a number (a NaN, or an infinity
// against an infinite time) is ignored, so a bad frame time can never leave the timer at NaN,
// which is never <= 0 and so would never expire. The display value saturates at the int range
// for remaining times beyond it.
class Timer {
public:
    Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Starts again from startTime: Time() = startTime, TimeInSeconds() = its ceiling (raising
    // OnSecondsChanged when that differs), IsDone() false. A negative or NaN start throws
    // ArgumentException and leaves the timer as it was.
    void Reset(float startTime);
    // Counts down by deltaTime unless paused or done; a display change raises OnSecondsChanged, and
    // reaching 0 or less expires the timer (Time() 0, OnTimerExpired raised). The display keeps the
    // ceiling of the last remainder, so an overshoot to -1.5 shows -1 while Time() reads 0.
    void Update(float deltaTime);
    // Adds (or with a negative increment, takes) time, paused or not; the display follows at the
    // next Update. Reaching 0 or less expires the timer. A done timer stays done until Reset.
    void AddTime(float timeIncrement);
    void Pause() { isPaused = true; }
    void Unpause() { isPaused = false; }
    // When no time is left: done, Time() 0, OnTimerExpired raised.
    void CheckIfClockExpired();

    float Time() const { return time; }
    int TimeInSeconds() const { return timeInSeconds.Value(); }
    bool IsDone() const { return isDone; }
    bool IsPaused() const { return isPaused; }

    // Raised once at each expiry.
    Event<> OnTimerExpired;
    // Raised whenever the whole-second display value takes a different value.
    Event<> OnSecondsChanged;

private:
    float time = 0;
    ObservedValue<int> timeInSeconds{0};
    bool isDone = false;
    bool isPaused = true;
    Connection secondsWatch;
};

}  // namespace utility
