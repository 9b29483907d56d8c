// A day of the calendar, as the desktop's clock gives it in the user's time zone: the date that a
// report states for its calculation.
#pragma once

namespace tenacor::services {

struct CalendarDate {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
    bool operator==(const CalendarDate&) const = default;
};

// Today by the system clock, in local time.
CalendarDate localToday();

} // namespace tenacor::services
