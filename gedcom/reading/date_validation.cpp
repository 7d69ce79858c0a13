#include "gedcom/reading/date_validation.h"

#include <algorithm>

#include "corestore/shared/dates.h"
#include "platform/text.h"

namespace trelox {
namespace {

using platform::Trim;

constexpr std::string_view kOurCalendar = "GREGORIAN";
constexpr std::string_view kCalendarWords[] = {kOurCalendar, "JULIAN", "HEBREW", "FRENCH_R"};
constexpr std::string_view kEscapeStart = "@#D";

struct Calendar {
    std::string name;  // In capitals; empty where the text names none.
    std::string date;  // The text without the name.
};

std::string WithoutPiece(std::string_view text, size_t start, size_t end) {
    const std::string_view before = Trim(text.substr(0, start));
    const std::string_view after = Trim(text.substr(end));
    return std::string(before).append(before.empty() || after.empty() ? "" : " ").append(after);
}

// GEDCOM 5 names a calendar in an escape, "@#DJULIAN@" or "@#DFRENCH R@"; GEDCOM 7 in a word,
// "JULIAN", or in one of its own that begins with "_".
Calendar CalendarOf(std::string_view text) {
    const std::string upper = platform::AsciiUpper(text);
    const size_t escape = upper.find(kEscapeStart);
    const size_t escapeEnd =
        escape == std::string::npos ? escape : upper.find('@', escape + kEscapeStart.size());
    if (escapeEnd != std::string::npos) {
        const size_t name = escape + kEscapeStart.size();
        return {upper.substr(name, escapeEnd - name), WithoutPiece(text, escape, escapeEnd + 1)};
    }
    for (size_t start = upper.find_first_not_of(' '); start != std::string::npos;) {
        const size_t end = std::min(upper.find(' ', start), upper.size());
        const std::string word = upper.substr(start, end - start);
        if (word.starts_with('_') ||
            std::ranges::find(kCalendarWords, word) != std::end(kCalendarWords)) {
            return {word, WithoutPiece(text, start, end)};
        }
        start = upper.find_first_not_of(' ', end);
    }
    return {{}, std::string(text)};
}

}  // namespace

std::optional<ValidDate> ValidateDateStatus(std::string_view text, DateKind kind) {
    // A date of another calendar would be stored as a different day.
    const Calendar calendar = CalendarOf(text);
    if (!calendar.name.empty() && calendar.name != kOurCalendar) return std::nullopt;
    const std::string_view date = calendar.date;
    if (date.empty()) return ValidDate{};
    const std::optional<korveld::DateReading> reading = korveld::ReadDate(date, kind);
    if (!reading) return std::nullopt;
    if (reading->whole && date.size() < sizeof GedcomEvent::date)
        return ValidDate{std::string(date)};
    return ValidDate{platform::AsciiUpper(korveld::FormatDate(reading->date)), reading->whole};
}

}  // namespace trelox
