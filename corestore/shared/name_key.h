// What the alphabetical index and the reports sort people by.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "corestore/korveld/records.h"

namespace korveld {

using NameKey = std::array<unsigned char, NAME_KEY_LENGTH>;

// The text in capitals, with each run of blanks made one, padded with blanks.
NameKey CloseUp(std::string_view text);

// Each part starts in its column, and the whole is closed up: "AVERY LEE MO". Of the second given
// name, pass the letters that are to count, two at most.
NameKey NameKeyOf(std::string_view surname, std::string_view given, std::string_view secondGiven);
// As the reports sort: each name is laid out whole, over the tail of the one before, and only the
// first `width` columns count.
NameKey NameKeyOf(const IndivRecord& person, size_t lettersOfSecondName = 2,
                  size_t width = NAME_KEY_LENGTH);

}  // namespace korveld
