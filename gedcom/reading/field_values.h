// How the value of a line gets into the fields of an exchange record. Each function returns false
// when the value could not be taken, or not whole. A field that is already filled keeps its value.
#pragma once

#include <string_view>

#include "gedcom/exchange_records.h"
#include "gedcom/shared/event_tags.h"

namespace trelox {

bool TakeName(std::string_view value, GedcomIndivRecord& individual);
bool TakeTitle(std::string_view value, GedcomIndivRecord& individual);
bool TakeId(std::string_view value, GedcomIndivRecord& individual);
// Takes the value's first character if it is one of `letters`.
bool TakeLetter(std::string_view value, std::string_view letters, char& field);

bool TakeDate(std::string_view value, DateKind kind, GedcomEvent& event);
bool TakePlace(std::string_view value, GedcomEvent& event);

// The date may be followed by the temple code.
bool TakeDate(std::string_view value, DateKind kind, GedcomOrdinance& ordinance);
bool TakeTemple(std::string_view value, GedcomOrdinance& ordinance);

bool HasName(const GedcomIndivRecord& individual);

}  // namespace trelox
