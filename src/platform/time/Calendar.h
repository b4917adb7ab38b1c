#pragma once

namespace platform {

// Calendar fields of an instant (milliseconds since 1970 UTC), as the original runtime's Date
// gave them: month 0-11, date 1-31, day of the week 0 (Sunday) to 6.
struct DateParts {
    int year = 1970;
    int month = 0;
    int date = 1;
    int day = 4;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};

class Calendar {
public:
    static DateParts utc(double msSince1970);
    // In the process's time zone (TZ).
    static DateParts local(double msSince1970);
};

}  // namespace platform
