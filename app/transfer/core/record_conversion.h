// The facts of an individual or a marriage, between the store's records and the exchange records.
// Links and notes are not converted here.
#pragma once

#include "corestore/korveld/values.h"
#include "gedcom/exchange_records.h"

namespace marrowfen {

IndivRecord ToIndivRecord(const GedcomIndivRecord& from, int32_t rin);
MarrRecord ToMarrRecord(const GedcomMarrRecord& from, int32_t mrin);
// Leaves the date or the temple as it is when `from` has none.
void TakeSealingToParents(const GedcomOrdinance& from, IndivRecord& to);

GedcomIndivRecord ToGedcomIndivRecord(const IndivRecord& from);
GedcomMarrRecord ToGedcomMarrRecord(const MarrRecord& from);

}  // namespace marrowfen
