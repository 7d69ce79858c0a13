#pragma once

#include <string>
#include <string_view>

namespace platform {

struct LocalTime {
    int year = 0;
    int month = 1;  // 1-12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

LocalTime Now();

// "Jan" to "Dec" for 1 to 12, else empty.
std::string_view MonthAbbreviation(int month);
// " 7 Mar 2001": the day is padded with a blank.
std::string PaddedDate(const LocalTime& time);

}  // namespace platform
