#include "corestore/shared/report_texts.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "platform/clock.h"
#include "platform/text.h"

namespace korveld {
namespace {

using platform::FieldText;

constexpr std::array kQualifierWords = {"Before", "About", "", "After", "See Notes"};

// From DATESTAT_SEENOTES on.
constexpr std::array kStatusWords = {
    "See Notes", "Submitted", "Cleared",  "UnCleared",   "Completed", "Cancelled",
    "Stillborn", "Infant",    "DNS/CAN",  "DNS",         "BIC",       "Child",
    "Done",      "Dead",      "Deceased", "Not Married", "Pre-1970"};

constexpr std::array kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

void AppendPart(std::string& text, std::string_view part, std::string_view separator = " ") {
    if (!text.empty() && !part.empty()) text += separator;
    text += part;
}

const char* StatusWord(int status) {
    return status <= DATESTAT_PRE1970 ? kStatusWords[status - DATESTAT_SEENOTES] : "???";
}

const char* QualifierWord(int qualifier) {
    return qualifier >= QUAL_BEFORE && qualifier <= QUAL_SEENOTES ? kQualifierWords[qualifier] : "";
}

int LeapYearsThrough(int year) {
    return year / 4 - year / 100 + year / 400;
}

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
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
    event = {event.date};
}

bool IsDateSet(const DateValue& date) {
    return date.year != 0 || date.month != 0 || date.day != 0;
}

bool IsStatusDate(const DateValue& date) {
    return date.month >= DATESTAT_SEENOTES;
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
    if (IsStatusDate(date)) return StatusWord(date.month);
    std::string text;
    if (date.year != 0) text = QualifierWord(date.qualifier);
    if (date.day != 0) AppendPart(text, std::to_string(date.day));
    AppendPart(text, platform::MonthAbbreviation(date.month));
    if (date.year != 0) AppendPart(text, std::to_string(date.year));
    if (date.span != 0) text += "/" + std::to_string(date.year + date.span);
    return text;
}

std::string FormatBookName(const IndivRecord& person, NameSuffix suffix, bool capitalSurname,
                           int32_t baseRin) {
    std::string text;
    for (const auto& given : person.given) AppendPart(text, FieldText(given));
    const std::string surname(FieldText(person.surname));
    AppendPart(text, capitalSurname ? platform::AsciiUpper(surname) : surname);
    AppendPart(text, FieldText(person.title));
    if (suffix == NameSuffix::Rin) text += "-" + std::to_string(int64_t{person.rin} + baseRin - 1);
    if (suffix == NameSuffix::Id) text.append("-").append(FieldText(person.id));
    return text;
}

int32_t DayNumber(const DateValue& date) {
    const int fullYears = std::max(date.year - 1, 0);
    const int fullMonths = IsStatusDate(date) ? 0 : std::max(date.month - 1, 0);
    const bool afterLeapDay = fullMonths >= 2 && IsLeapYear(date.year);
    return fullYears * 365 + LeapYearsThrough(fullYears) +
           std::reduce(kMonthLengths.begin(), kMonthLengths.begin() + fullMonths) + afterLeapDay +
           date.day;
}

}  // namespace korveld
