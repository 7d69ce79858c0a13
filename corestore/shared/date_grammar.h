// Which texts are dates. Typed and imported ones are both read by these rules.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "corestore/korveld/values.h"

namespace korveld {

// The field that a date is meant for. It decides which status words are accepted, and whether a
// double year is.
enum DateKind {
    DATEKIND_EVENT,  // Birth, christening and burial.
    DATEKIND_BAPTENDOW,
    DATEKIND_SEALPARENTS,
    DATEKIND_SEALSPOUSE,
    DATEKIND_MARRIAGE,
    DATEKIND_DEATH
};

// The rest of a longer text is not looked at.
inline constexpr size_t kMaxDateTextLength = 39;

struct DateReading {
    DateValue date;
    // False when some of the text was passed over: the end of "1850?", "Maybe" or "Sub 1990".
    bool whole;
};

// In capitals.
std::deque<std::string> DateWords(std::string_view text);

// Nothing unless the text is a date, or a status word that this kind of field may hold.
std::optional<DateReading> ReadDate(std::string_view text, DateKind kind);

}  // namespace korveld
