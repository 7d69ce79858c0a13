#pragma once

#include <functional>

#include "corestore/maintenance/check_run.h"

namespace korveld {

// The bytes that the Tovan format cannot take.
constexpr bool IsNonAscii(char c) {
    return static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) > 127;
}

// Whether the text of an old name is to lose its non-ASCII bytes; asked once of each name taken.
using StripsNonAscii = std::function<bool(int32_t name)>;

// Makes a new names file of the texts that live records use and renumbers the records to it, all
// or nothing. False: nothing was changed, and the user has been told why.
bool RebuildNamesFile(CheckRun& run, const StripsNonAscii& stripsNonAscii);

}  // namespace korveld
