// Dates as the user types and sees them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "corestore/shared/dates.h"

namespace marrowfen {

using korveld::FormatDate;
using korveld::HasDate;
using korveld::IsStatus;

inline constexpr DateValue kNoDate{0, 0, 0, 0, QUAL_NONE};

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

// Nothing for an invalid text, and kNoDate for an empty one. FormatDate of the result is the form
// in which to show the text again.
std::optional<DateValue> ParseDate(std::string_view text, DateKind kind);

}  // namespace marrowfen
