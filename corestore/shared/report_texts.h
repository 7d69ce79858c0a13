// Dates, places and names as the books and the problems list tell them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "corestore/shared/dates.h"

namespace korveld {

IndivRecord& ClearIndivRecord(IndivRecord& person);
// Leaves the span as it was.
void ClearDateValue(DateValue& date);
void ClearEventValue(EventValue& event);

inline bool IsDateSet(const DateValue& date) {
    return HasDate(date);
}
bool IsPlaceEmpty(const EventValue& event);
bool IsEventEmpty(const EventValue& event);

std::string JoinPlaceParts(const EventValue& event, std::string_view separator);

// "About 3 Mar 1710/1711", or a status word alone.
std::string FormatBookDate(const DateValue& date);

// What follows a name, after a hyphen.
enum class NameSuffix { None, Rin, Id };

// "Anna Maria BERG-57". The first individual is shown with the number baseRin.
std::string FormatBookName(const IndivRecord& person, NameSuffix suffix, bool capitalSurname,
                           int32_t baseRin);

// 1 January of the year 1 is day 1. A missing month or day, or a status, counts nothing.
int32_t DayNumber(const DateValue& date);

}  // namespace korveld
