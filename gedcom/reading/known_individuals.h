#pragma once

#include <cstdint>
#include <unordered_map>

#include "gedcom/exchange_records.h"
#include "gedcom/reading/family_links.h"
#include "gedcom/reading/xref_index.h"

namespace trelox {

// What the pass through the individuals remembers for the pass through the families.
struct KnownIndividuals {
    XrefIndex xrefs;
    FamilyLinks links;
    // By RIN. The parents' family may give the sealing a second time.
    std::unordered_map<int32_t, GedcomOrdinance> sealingsToParents;
};

}  // namespace trelox
