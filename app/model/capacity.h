#pragma once

#include <cstdint>

namespace marrowfen {

// Whether STORE_INDIV or STORE_MARR can take another record. Tells the user when it cannot.
bool HasRoomFor(int16_t store);

}  // namespace marrowfen
