/*
 * Formats durations and dates from plain numbers. The duration methods work on their argument
 * alone, apart from the cached days word, while the date methods go through the one held date.
 * Methods that take a date overwrite the held one, so a later getDate or getTime without a new
 * date writes that same moment.
 */
#include "utils/TimeChange.h"

#include "platform/core/SingletonSlot.h"
#include "platform/core/Value.h"
#include "platform/time/Calendar.h"
#include "platform/time/Scheduler.h"
#include "utils/Language.h"

#include <cstdint>

namespace kestoria {

namespace {

constexpr std::int32_t SECONDS_PER_DAY = 24 * 60 * 60;

// Guards the padding below, which would write -5 as "0-5".
std::string durationPart(std::int32_t n) { return n <= 0 ? "00" : TimeChange::initNumberToString(n); }

std::string clockText(const platform::DateParts& d) {
    return TimeChange::initNumberToString(d.hours) + ":" + TimeChange::initNumberToString(d.minutes) + ":" +
           TimeChange::initNumberToString(d.seconds);
}

}  // namespace

TimeChange& TimeChange::instance() {
    static platform::SingletonSlot<TimeChange> slot;
    return slot.get([] { return std::unique_ptr<TimeChange>(new TimeChange()); });
}

std::string TimeChange::changTimerToShowHour(double seconds) const {
    // Taken as a 32-bit whole number, as the original's int parameter did.
    const std::int32_t t = platform::doubleToInt32(seconds);
    // For 3725 seconds: s is 5, minutes is 62, so m is 2 and h is 1, giving "01:02:05". Division
    // truncates toward zero, so a negative duration yields parts of zero or less.
    const std::int32_t s = t % 60;
    const std::int32_t minutes = t / 60;
    const std::int32_t m = minutes % 60;
    const std::int32_t h = minutes / 60;
    return durationPart(h) + ":" + durationPart(m) + ":" + durationPart(s);
}

std::string TimeChange::changTimerToShowDay(double seconds) {
    const std::int32_t t = platform::doubleToInt32(seconds);
    const std::int32_t d = t / SECONDS_PER_DAY;
    if (d <= 0) return changTimerToShowHour(t);
    // For 90061 seconds d is 1 and the remaining 3661 seconds become "01:01:01".
    return std::to_string(d) + days() + changTimerToShowHour(t - d * SECONDS_PER_DAY);
}

const std::string& TimeChange::days() {
    // Once filled, the word stays as it is even if the language table changes.
    if (days_.empty()) days_ = Language::getLanguage("2012,02006");
    return days_;
}

double TimeChange::date() {
    // The date is a fixed moment, not a running clock: after this first reading it stays until it
    // is set again.
    if (!date_) date_ = currDate();
    return *date_;
}

double TimeChange::currDate() { return platform::Scheduler::current().wallClockMs(); }

std::string TimeChange::timerChangeToString(double msSince1970, std::string_view separator) {
    date_ = msSince1970;
    return getDate(separator) + " " + getTime();
}

std::string TimeChange::changeDate(double msSince1970, std::string_view separator) {
    date_ = msSince1970;
    return getDate(separator);
}

std::string TimeChange::changeTime(double msSince1970) {
    date_ = msSince1970;
    return getTime();
}

std::string TimeChange::getDate(std::string_view separator) {
    const platform::DateParts d = platform::Calendar::local(date());
    std::string out = std::to_string(d.year);
    out += separator;
    // Months count from zero here, so January is 0 and is written "01".
    out += initNumberToString(d.month + 1);
    out += separator;
    out += initNumberToString(d.date);
    return out;
}

std::string TimeChange::getTime() { return clockText(platform::Calendar::local(date())); }

std::string TimeChange::getUTCTime() { return clockText(platform::Calendar::utc(date())); }

std::string TimeChange::initNumberToString(int n) { return n > 9 ? std::to_string(n) : "0" + std::to_string(n); }

}  // namespace kestoria
