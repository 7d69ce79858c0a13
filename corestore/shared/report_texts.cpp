/*
 * Clears person, date and event values and turns them into text or day counts. Text fields are
 * read through FieldText, and AppendPart joins them so that empty name or place parts leave no
 * stray separators. The wording of a date itself is left to FormatDate.
 */
#include "corestore/shared/report_texts.h"

#include <algorithm>

#include "platform/text.h"

namespace korveld {
namespace {

using platform::FieldText;

void AppendPart(std::string& text, std::string_view part, std::string_view separator = " ") {
    if (!text.empty() && !part.empty()) text += separator;
    text += part;
}

// Counts from the year 1: 1900 gives 475 - 19 + 4 = 460.
int LeapYearsThrough(int year) {
    return year / 4 - year / 100 + year / 400;
}

}  // namespace

IndivRecord& ClearIndivRecord(IndivRecord& person) {
    return person = {.marriageCount = -1};
}

void ClearDateValue(DateValue& date) {
    date = {.span = date.span, .qualifier = QUAL_NONE};
}

void ClearEventValue(EventValue& event) {
    ClearDateValue(event.date);
    // Built from the cleared date alone, so every place part becomes empty.
    event = {event.date};
}

bool IsPlaceEmpty(const EventValue& event) {
    return std::ranges::all_of(event.place, [](const char* part) { return *part == '\0'; });
}

bool IsEventEmpty(const EventValue& event) {
    return !IsDateSet(event.date) && IsPlaceEmpty(event);
}

std::string JoinPlaceParts(const EventValue& event, std::string_view separator) {
    std::string text;
    for (const auto& part : event.place) AppendPart(text, FieldText(part), separator);
    return text;
}

std::string FormatBookDate(const DateValue& date) {
    return FormatDate(date, DATESTYLE_LONG);
}

std::string FormatBookName(const IndivRecord& person, NameSuffix suffix, bool capitalSurname,
                           int32_t baseRin) {
    std::string text;
    for (const auto& given : person.given) AppendPart(text, FieldText(given));
    const std::string surname(FieldText(person.surname));
    AppendPart(text, capitalSurname ? platform::StoredUpper(surname) : surname);
    AppendPart(text, FieldText(person.title));
    // RIN 57 shows as 157 when baseRin is 101; the sum is made in 64 bits so that it cannot
    // overflow.
    if (suffix == NameSuffix::Rin) text += "-" + std::to_string(int64_t{person.rin} + baseRin - 1);
    if (suffix == NameSuffix::Id) text.append("-").append(FieldText(person.id));
    return text;
}

// Adds up the full years before the date, its day, and the full months before it: 1 February of
// the year 5 is 4 * 365 + 1 + 1 + 31 = 1493.
int32_t DayNumber(const DateValue& date) {
    const int fullYears = std::max(date.year - 1, 0);
    const int month = IsStatus(date) ? 0 : date.month;
    int32_t days = fullYears * 365 + LeapYearsThrough(fullYears) + date.day;
    for (int earlier = 1; earlier < month; ++earlier) days += DaysIn(earlier, date.year);
    return days;
}

}  // namespace korveld
