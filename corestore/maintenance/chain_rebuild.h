// What a repair does with a broken chain of children or of marriages: it rebuilds every chain of
// that kind from what the records still say. A chain that holds together is left as it is.
#pragma once

#include "corestore/records/record_store.h"

namespace korveld {

// Every live child whose word names a live marriage is in its chain afterwards, and nobody else
// is. A child that a marriage's chain reaches, and whose word names no live marriage, is given
// that marriage back, unless the chain has passed a child of another marriage whose own chain
// reaches that child first, or the child is one of the couple.
void RebuildChildChains(RecordStore& store);

// Every marriage that names a live person in the place that their marriages give them is on their
// chain of that role afterwards, and no other. A marriage that names nobody who can hold that
// place, while somebody's chain still reaches it, gets that person back, unless their chain has
// passed a marriage of somebody else's first, or they are the other partner. Where several chains
// reach it, it goes to one whose other marriages their chain all reaches.
void RebuildMarriageChains(RecordStore& store);

}  // namespace korveld
