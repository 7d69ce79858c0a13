#pragma once

#include "corestore/maintenance/check_run.h"

namespace korveld {

// The bytes that the Tovan format cannot take.
constexpr bool IsNonAscii(char c) {
    return static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) > 127;
}

// Makes a new names file of the texts that live records use and renumbers the records to it, all
// or nothing. False: nothing was changed, and the user has been told why.
bool RebuildNamesFile(CheckRun& run, bool stripNonAscii);

}  // namespace korveld
