// The one formatter and the one parser of dates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "corestore/korveld/values.h"

namespace marrowfen {

inline constexpr DateValue kNoDate{0, 0, 0, 0, QUAL_NONE};

// "Abt 1850" or "About 1850".
enum DateStyle { DATESTYLE_SHORT, DATESTYLE_LONG };

// The field that a date is typed into. It decides which status words are accepted, and whether a
// double year is.
enum DateKind {
    DATEKIND_EVENT,  // Birth, christening and burial.
    DATEKIND_BAPTENDOW,
    DATEKIND_SEALPARENTS,
    DATEKIND_SEALSPOUSE,
    DATEKIND_MARRIAGE,
    DATEKIND_DEATH
};

// A status word counts as a date.
constexpr bool HasDate(const DateValue& date) {
    return date.year != 0 || date.month != 0 || date.day != 0;
}

// Whether it is a word such as "Infant" and not a day in the calendar.
constexpr bool IsStatus(const DateValue& date) {
    return date.month >= DATESTAT_SEENOTES;
}

// "12 Mar 1850", "Abt 1750/1751", "Submitted"; empty for no date.
std::string FormatDate(const DateValue& date, DateStyle style = DATESTYLE_SHORT);

// Nothing for an invalid text, and kNoDate for an empty one. FormatDate of the result is the form
// in which to show the text again.
std::optional<DateValue> ParseDate(std::string_view text, DateKind kind);

}  // namespace marrowfen
