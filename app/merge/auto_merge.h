#pragma once

#include "app/model/options.h"

namespace marrowfen {

// Merges everybody who shares an ID and a sex into the one with the lowest RIN, whose gaps are
// filled and who gets all the notes and marriages. Stops at the first merge that the store
// refuses. Returns the number of individuals merged away.
int AutoMergeOnId(const AppOptions& options);

}  // namespace marrowfen
