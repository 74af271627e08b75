#include "utility/DateTimeExtensions.h"

#include "utility/MathUtil.h"

namespace utility {

namespace {

std::int64_t TicksSinceEpoch(DateTime date) {
    return date.Ticks() - DateTime::UnixEpochTicks;
}

}  // namespace

std::int64_t DateTimeExtensions::ToUnixMillisecs(DateTime date) {
    return static_cast<std::int64_t>(
        MathUtil::RoundHalfToEven(static_cast<double>(TicksSinceEpoch(date)) * 0.0001));
}

std::int64_t DateTimeExtensions::ToUnixSeconds(DateTime date) {
    return static_cast<std::int64_t>(
        MathUtil::RoundHalfToEven(static_cast<double>(TicksSinceEpoch(date)) * 0.0000001));
}

DateTime DateTimeExtensions::ToDateTimeFromUnixMillisecs(std::int64_t unixTime) {
    return DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(unixTime));
}

DateTime DateTimeExtensions::ToDateTimeFromUnixSeconds(std::int64_t unixTime) {
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(unixTime));
}

}  // namespace utility
