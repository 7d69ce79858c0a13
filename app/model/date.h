// Dates as the user types and sees them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "corestore/shared/date_grammar.h"
#include "corestore/shared/dates.h"

namespace marrowfen {

using enum korveld::DateKind;
using korveld::DateKind;
using korveld::FormatDate;
using korveld::HasDate;
using korveld::IsStatus;

inline constexpr DateValue kNoDate{0, 0, 0, 0, QUAL_NONE};

// Nothing for an invalid text, and kNoDate for an empty one. FormatDate of the result is the form
// in which to show the text again.
std::optional<DateValue> ParseDate(std::string_view text, DateKind kind);

}  // namespace marrowfen
