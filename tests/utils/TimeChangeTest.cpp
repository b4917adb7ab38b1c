/*
 * Checks how durations and dates become text, under a fixed time zone and a manual clock so that
 * the results don't depend on the machine. The fixture sets the zone and the word for days before
 * each test and puts the zone back afterwards. Durations are given in seconds, dates in
 * milliseconds since 1970.
 */
#include "utils/TimeChange.h"

#include "support/ManualClock.h"
#include "utils/Language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using kestoria::Language;
using kestoria::TimeChange;

namespace {

constexpr int HOUR = 3600;
constexpr int DAY = 24 * HOUR;

// 2024-03-05 05:08:09 UTC, which is 07:08:09 at UTC+2.
constexpr double MARCH_5 = 1709615289000.0;

// Runs the test in a fixed time zone two hours east of UTC, without daylight saving.
class TimeChangeTest : public testsupport::ManualClockTest {
protected:
    // The sign in a TZ value counts westward, so -2 means two hours east of UTC. The old value is
    // copied first because setenv may overwrite the text that getenv points to, and tzset makes
    // the C library take up the change.
    TimeChangeTest() {
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        setenv("TZ", "XXX-2", 1);
        tzset();
        Language::setXML(R"(<lan id="EN"><item id="2012,02006">day(s)</item></lan>)");
    }
    // A variable that was not set before is removed again, so later tests in the process get the
    // zone they started with.
    ~TimeChangeTest() override {
        if (savedTz_) setenv("TZ", savedTz_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

    static TimeChange& tc() { return TimeChange::instance(); }

private:
    // Empty when TZ was not set, which is not the same as set to empty text.
    std::optional<std::string> savedTz_;
};

}  // namespace

TEST_F(TimeChangeTest, DurationsAsHoursMinutesSeconds) {
    struct Row {
        double seconds;
        const char* want;
    };
    // Fractions are cut off (59.9 gives 59), negative durations show as zero, and the hours run on
    // past 24 and past two digits.
    const Row rows[] = {
        {0, "00:00:00"},          {59, "00:00:59"},          {60, "00:01:00"},
        {59.9, "00:00:59"},       {HOUR - 1, "00:59:59"},    {HOUR, "01:00:00"},
        {10 * HOUR, "10:00:00"},  {60 * HOUR - 1, "59:59:59"}, {60 * HOUR, "60:00:00"},
        {100 * HOUR, "100:00:00"}, {120 * HOUR, "120:00:00"}, {-5, "00:00:00"},
        {-3725, "00:00:00"},
    };
    for (const auto& r : rows) EXPECT_EQ(tc().changTimerToShowHour(r.seconds), r.want) << r.seconds;
}

TEST_F(TimeChangeTest, DurationsWithDays) {
    struct Row {
        double seconds;
        const char* want;
    };
    // The day part appears from one full day on: 86400 + 3600 + 61 seconds give one day and
    // 01:01:01.
    const Row rows[] = {
        {DAY - 1, "23:59:59"},
        {DAY, "1day(s)00:00:00"},
        {DAY + HOUR + 61, "1day(s)01:01:01"},
        {2 * DAY + HOUR, "2day(s)01:00:00"},
        {-DAY, "00:00:00"},
    };
    for (const auto& r : rows) EXPECT_EQ(tc().changTimerToShowDay(r.seconds), r.want) << r.seconds;
}

// Leaves out the language text that TimeChangeTest sets, so the word is missing at first.
class TimeChangeDays : public testsupport::ManualClockTest {};

TEST_F(TimeChangeDays, DaysWordIsReadAgainUntilItIsThere) {
    TimeChange& fresh = TimeChange::instance();
    EXPECT_EQ(fresh.days(), "");
    Language::setXML(R"(<lan><item id="2012,02006">d</item></lan>)");
    EXPECT_EQ(fresh.days(), "d");
    Language::setXML(R"(<lan><item id="2012,02006">other</item></lan>)");
    // Once found, the word is kept, even when the language text changes.
    EXPECT_EQ(fresh.days(), "d");
}

TEST_F(TimeChangeTest, DatesAndTimesInLocalAndUtc) {
    EXPECT_EQ(tc().timerChangeToString(MARCH_5), "2024-03-05 07:08:09");
    EXPECT_EQ(tc().changeDate(MARCH_5, "/"), "2024/03/05");
    // getDate, getUTCTime and date are given no time: they report the one passed in by the calls
    // before them, so the order matters here.
    EXPECT_EQ(tc().getDate("/"), "2024/03/05");
    EXPECT_EQ(tc().changeTime(MARCH_5), "07:08:09");
    EXPECT_EQ(tc().getUTCTime(), "05:08:09");
    EXPECT_DOUBLE_EQ(tc().date(), MARCH_5);
}

TEST_F(TimeChangeTest, HeldDateStartsAtTheCurrentTime) {
    clock.setWallClock(MARCH_5);
    EXPECT_DOUBLE_EQ(tc().date(), MARCH_5);
    advance(1000);
    EXPECT_DOUBLE_EQ(tc().date(), MARCH_5);  // held, not live
    EXPECT_DOUBLE_EQ(TimeChange::currDate(), MARCH_5 + 1000);
}

TEST(TimeChange, TwoDigitNumbers) {
    EXPECT_EQ(TimeChange::initNumberToString(0), "00");
    EXPECT_EQ(TimeChange::initNumberToString(9), "09");
    EXPECT_EQ(TimeChange::initNumberToString(10), "10");
    EXPECT_EQ(TimeChange::initNumberToString(123), "123");
}
