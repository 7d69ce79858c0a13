// Finding places in the alphabetical index. Positions count from 1, and 0 means none.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "corestore/korveld/values.h"

namespace marrowfen {

std::optional<AlphaRecord> ReadAlphaEntry(int32_t position);

// The first entry that is not before the stored text "surname, given names", or the last entry
// when all are. Letter case, commas and extra blanks make no difference.
int32_t AlphaPositionOfName(std::string_view typed);

// The individual's own entry, however many namesakes stand beside it.
int32_t AlphaPositionOf(int32_t rin);

}  // namespace marrowfen
