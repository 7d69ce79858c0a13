#pragma once

#include <cstdint>

#include "gedcom/trelox.h"

namespace trelox {

struct TransferOptions {
    int16_t notes = NOTESEL_NONE;  // An import reads notes for any other value.
    bool logToNotes = false;
    bool contactLines = false;
    int16_t exportType = EXPTYPE_STANDARD;
    bool taggedNotes = false;
};

}  // namespace trelox
