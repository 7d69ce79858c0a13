// Whether a family's temple ordinances are done. The calls throw StoreError on a damaged chain.
#pragma once

#include "corestore/records/record_store.h"

namespace korveld {

// The baptism, the endowment and the sealing to parents.
bool AreOwnOrdinancesDone(const IndivFileRecord& person);

bool IsSealed(const MarrFileRecord& marriage);

// False for a marriage without children.
bool AreChildOrdinancesDone(const RecordStore& store, int32_t mrin);

}  // namespace korveld
