// Deleting records, with the questions that go with it.
#pragma once

#include <cstdint>

#include "app/model/options.h"

namespace marrowfen {

// Asks, deletes the individual with every link and note, and then offers to delete each marriage
// that this leaves empty. False when the individual is still there.
bool DeleteIndividual(int32_t rin, const AppOptions& options);

// Does nothing while the marriage has a husband, a wife or a child.
void OfferToDeleteIfEmpty(int32_t mrin, const FamilySettings& settings);

}  // namespace marrowfen
