// The calendar, and the one formatter of dates.
#pragma once

#include <string>

#include "corestore/korveld/values.h"

namespace korveld {

// "Abt 1850" or "About 1850".
enum DateStyle { DATESTYLE_SHORT, DATESTYLE_LONG };

// A status word counts as a date.
constexpr bool HasDate(const DateValue& date) {
    return date.year != 0 || date.month != 0 || date.day != 0;
}

// Whether it is a word such as "Infant" and not a day in the calendar.
constexpr bool IsStatus(const DateValue& date) {
    return date.month >= DATESTAT_SEENOTES;
}

// For a month from 1 to 12. Without a year, February has its leap day.
int DaysIn(int month, int year);

// "12 Mar 1850", "Abt 1750/1751", "Submitted"; empty for no date.
std::string FormatDate(const DateValue& date, DateStyle style = DATESTYLE_SHORT);

}  // namespace korveld
