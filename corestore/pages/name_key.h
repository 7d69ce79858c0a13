#pragma once

#include <cstddef>
#include <string>

#include "corestore/korveld/values.h"

namespace korveld {

// What a report sorts people by: the surname, the first given name and up to two letters of the
// second, in capitals. Each starts in its column; then every run of blanks shrinks to one:
// "AVERY LEE MO" for Lee Mona Avery.
std::string NameKeyOf(const IndivRecord& person, size_t lettersOfSecondName = 2);

}  // namespace korveld
