/*
 * Writes a stored date out as text and knows the length of each month. FormatDate deals with
 * status words first, then sets qualifier, day, month and year in that order, leaving out a day or
 * year of zero. Both word tables are indexed by the stored numbers, so their order must follow the
 * enums.
 */
#include "corestore/shared/dates.h"

#include <array>
#include <string_view>

#include "platform/clock.h"

namespace korveld {
namespace {

constexpr std::array<std::string_view, DATESTAT_PRE1970 - DATESTAT_SEENOTES + 1> kStatusWords = {
    "See Notes", "Submitted", "Cleared",  "UnCleared",   "Completed", "Cancelled",
    "Stillborn", "Infant",    "DNS/CAN",  "DNS",         "BIC",       "Child",
    "Done",      "Dead",      "Deceased", "Not Married", "Pre-1970"};

// The row is the DateStyle. The empty word makes its qualifier print nothing, and AppendWord then
// adds no blank for it.
constexpr std::string_view kQualifierWords[][QUAL_SEENOTES + 1] = {
    {"Bef", "Abt", "", "Aft", "See Notes"},
    {"Before", "About", "", "After", "See Notes"},
};

void AppendWord(std::string& text, std::string_view word) {
    if (!text.empty() && !word.empty()) text += ' ';
    text += word;
}

}  // namespace

int DaysIn(int month, int year) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February has 28 days in 1900, but 29 in 2000 and in year 0.
    const bool leapYear = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return kDays[month - 1] + (month == 2 && leapYear ? 1 : 0);
}

std::string FormatDate(const DateValue& date, DateStyle style) {
    // This has to come before the lookup, which would otherwise read past the end of kStatusWords.
    if (date.month > DATESTAT_PRE1970) return "???";
    if (IsStatus(date)) return std::string(kStatusWords[date.month - DATESTAT_SEENOTES]);

    std::string text;
    if (date.year != 0 && date.qualifier >= QUAL_BEFORE && date.qualifier <= QUAL_SEENOTES) {
        text = kQualifierWords[style][date.qualifier];
    }
    if (date.day != 0) AppendWord(text, std::to_string(date.day));
    AppendWord(text, platform::MonthAbbreviation(date.month));
    if (date.year != 0) AppendWord(text, std::to_string(date.year));
    // The books show a span that has lost its year; elsewhere it counts for nothing without one.
    if (date.span != 0 && (date.year != 0 || style == DATESTYLE_LONG)) {
        // The span is a distance, not a year: 1750 with a span of 1 gives "1750/1751". Without a
        // year the same span gives "/1".
        text += '/' + std::to_string(date.year + date.span);
    }
    return text;
}

}  // namespace korveld
