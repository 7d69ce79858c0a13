// Between the records of the files and those that callers see.
#pragma once

#include "corestore/korveld/values.h"
#include "corestore/records/name_tree.h"
#include "corestore/records/record_store.h"

namespace korveld {

// Links out of range read as 0; with `warn`, the user is told of them. The counts are left at -1.
IndivRecord ReadIndivRecord(const RecordStore& store, int32_t rin, bool warn);
MarrRecord ReadMarrRecord(const RecordStore& store, int32_t mrin, bool warn);

AlphaRecord ReadAlphaRecord(const NameFile& names, int32_t rin, const StoredName& name,
                            int32_t position);

// These store the texts and write the facts into `stored`. Its links stay as they are.
void StoreFacts(const IndivRecord& record, IndivFileRecord& stored, NameTree& names, bool respell);
void StoreFacts(const MarrRecord& record, MarrFileRecord& stored, NameTree& names, bool respell);

}  // namespace korveld
