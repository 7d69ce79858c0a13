// Short ways to put people into the open database. Each throws when the store refuses.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "corestore/korveld/values.h"

namespace sample {

DateValue Date(int year = 0, int month = 0, int day = 0, int qualifier = QUAL_NONE);
// The parts of the place are separated by ", ".
EventValue Event(DateValue date, std::string_view place = {});

// A record with no dates. The given names are separated by blanks.
IndivRecord Person(std::string_view givenNames, std::string_view surname, char sex);

// These return the new record's number.
int32_t AddPerson(IndivRecord person);
int32_t AddPerson(std::string_view givenNames, std::string_view surname, char sex,
                  int birthYear = 0);
// Either partner may be 0.
int32_t AddMarriage(int32_t husband, int32_t wife, std::initializer_list<int32_t> children = {},
                    const EventValue& wedding = Event(Date()));

void AddChild(int32_t mrin, int32_t child);
void SetNotes(int32_t rin, const std::string& text);
void Update(const IndivRecord& person);
void Update(const MarrRecord& marriage);

}  // namespace sample
