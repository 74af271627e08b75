#pragma once

#include "utility/DateTime.h"

namespace core {

// One time answer: from the time server, or the device's clock when the server could not be
// asked. Seconds count from 1900-01-01 00:00 UTC, the epoch of the time protocol.
class TimeManagerResult {
public:
    TimeManagerResult(bool fromNetwork, double time) : isFromNetwork(fromNetwork), seconds(time) {}

    bool IsFromNetwork() const { return isFromNetwork; }
    void SetIsFromNetwork(bool value) { isFromNetwork = value; }
    double Seconds() const { return seconds; }
    void SetSeconds(double value) { seconds = value; }

    // 1900-01-01 00:00 UTC plus the seconds, to the whole millisecond.
    utility::DateTime AsDateTime() const;

    // Orders by the seconds alone, wherever the time came from (NaN first, as numbers sort).
    int CompareTo(const TimeManagerResult& other) const;

    bool Equals(const TimeManagerResult& other) const { return *this == other; }
    friend bool operator==(const TimeManagerResult&, const TimeManagerResult&) = default;

    // The time protocol's epoch.
    static utility::DateTime Epoch();

private:
    bool isFromNetwork;
    double seconds;
};

}  // namespace core
