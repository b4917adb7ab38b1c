/*
 * Turns a count of milliseconds since 1970 into calendar fields, in UTC or in the process's zone.
 * Both entry points cut the instant into whole seconds and a millisecond rest, let the C library
 * break down the seconds, and put the rest back beside the result.
 */
#include "platform/time/Calendar.h"

#include <cmath>
#include <ctime>

namespace platform {

namespace {

DateParts fromTm(const std::tm& t, int ms) {
    DateParts d;
    d.year = t.tm_year + 1900;
    d.month = t.tm_mon;
    d.date = t.tm_mday;
    d.day = t.tm_wday;
    d.hours = t.tm_hour;
    d.minutes = t.tm_min;
    d.seconds = t.tm_sec;
    d.milliseconds = ms;
    return d;
}

void split(double msSince1970, std::time_t& secs, int& ms) {
    // An instant that is not a finite number reads as the epoch.
    if (!std::isfinite(msSince1970) || std::fabs(msSince1970) > 8.64e15) msSince1970 = 0;
    // Floor rather than truncation keeps the rest within 0 to 999 before 1970: -1 gives second -1
    // and 999 ms.
    const double s = std::floor(msSince1970 / 1000.0);
    secs = static_cast<std::time_t>(s);
    ms = static_cast<int>(msSince1970 - s * 1000.0);
}

}  // namespace

DateParts Calendar::utc(double msSince1970) {
    std::time_t secs;
    int ms;
    split(msSince1970, secs, ms);
    std::tm t{};
    gmtime_r(&secs, &t);
    return fromTm(t, ms);
}

DateParts Calendar::local(double msSince1970) {
    std::time_t secs;
    int ms;
    split(msSince1970, secs, ms);
    std::tm t{};
    localtime_r(&secs, &t);
    return fromTm(t, ms);
}

}  // namespace platform
