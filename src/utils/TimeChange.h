#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kestoria {

// Writes every countdown of the game ("hh:mm:ss", unbounded hours, optionally with days) and
// clock times and dates. Holds one shared date (milliseconds since 1970 UTC), set to the current
// time on first use: a caller moves it and formats it in one go.
class TimeChange {
public:
    // The one instance, created on first use.
    static TimeChange& instance();

    // Hours, minutes and seconds of a duration in seconds (the fraction dropped), two digits
    // each; a zero or negative part is "00", so a negative duration gives "00:00:00".
    [[nodiscard]] std::string changTimerToShowHour(double seconds) const;
    // Whole days, the days word and then the rest as above, without spaces ("1day(s)01:01:01");
    // no day part while the duration is under a day.
    [[nodiscard]] std::string changTimerToShowDay(double seconds);
    // The days word of the language table, kept once it is not empty.
    [[nodiscard]] const std::string& days();

    [[nodiscard]] double date();
    void setDate(double msSince1970) { date_ = msSince1970; }
    [[nodiscard]] static double currDate();

    // Each moves the held date to `msSince1970` first.
    [[nodiscard]] std::string timerChangeToString(double msSince1970, std::string_view separator = "-");
    [[nodiscard]] std::string changeDate(double msSince1970, std::string_view separator = "-");
    [[nodiscard]] std::string changeTime(double msSince1970);

    // Of the held date in local time: year, month and day joined by the separator; and
    // hours:minutes:seconds.
    [[nodiscard]] std::string getDate(std::string_view separator = "-");
    [[nodiscard]] std::string getTime();
    // hours:minutes:seconds of the held date in UTC: the game's clock.
    [[nodiscard]] std::string getUTCTime();

    // "09" for 9, "10" for 10.
    [[nodiscard]] static std::string initNumberToString(int n);

private:
    TimeChange() = default;

    std::optional<double> date_;
    std::string days_;
};

}  // namespace kestoria
