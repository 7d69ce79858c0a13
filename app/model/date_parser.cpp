#include <algorithm>

#include "app/model/date.h"

namespace marrowfen {
namespace {

// A word that stands alone may be any unambiguous beginning of one of these. They are sorted.
constexpr std::string_view kKeywords[] = {
    "APRIL",   "AUGUST",   "BIC",      "CANCELLED", "CHILD",     "CLEARED",   "COMPLETED",
    "DEAD",    "DEC",      "DECEASED", "DECEMBER",  "DNS",       "DONE",      "FEBRUARY",
    "INFANT",  "JANUARY",  "JULY",     "JUNE",      "MARCH",     "MAY",       "NOVEMBER",
    "OCTOBER", "PRE-1970", "SEENOTES", "SEPTEMBER", "STILLBORN", "SUBMITTED", "UNCLEARED"};

// The text with what the user left untyped. Nothing when it is the beginning of several keywords.
std::optional<std::string_view> Completed(std::string_view text) {
    const std::deque<std::string> words = korveld::DateWords(text);
    if (words.size() == 2 && words[0] == "DNS" && std::string_view("CAN").starts_with(words[1])) {
        return "DNS/CAN";
    }
    if (words.size() != 1) return text;

    const auto begins = [&](std::string_view keyword) { return keyword.starts_with(words[0]); };
    const auto* keyword = std::ranges::find_if(kKeywords, begins);
    if (keyword == std::end(kKeywords)) return text;
    if (*keyword != words[0] && std::ranges::count_if(kKeywords, begins) > 1) return std::nullopt;
    return *keyword;
}

}  // namespace

std::optional<DateValue> ParseDate(std::string_view text, DateKind kind) {
    if (text.empty()) return kNoDate;
    const std::optional<std::string_view> completed = Completed(text);
    const auto reading = completed ? korveld::ReadDate(*completed, kind) : std::nullopt;
    return reading ? std::optional(reading->date) : std::nullopt;
}

}  // namespace marrowfen
