// The facts that a merge can take from the duplicate. Both individuals are loaded to Level::Full.
#pragma once

#include <bitset>

#include "app/editors/individual_facts.h"

namespace marrowfen {

// One for each check box of the Merge dialog. An event or an ordinance has two.
enum MergeField : size_t {
    kNameField,
    kIdField,
    kSexField,
    kParentsField,
    kFirstEventField,
    kFirstOrdinanceField = kFirstEventField + 2 * kEventCount,
    kMergeFieldCount = kFirstOrdinanceField + 2 * kOrdinanceCount
};

constexpr size_t EventDateField(size_t event) {
    return kFirstEventField + 2 * event;
}
constexpr size_t PlaceField(size_t event) {
    return EventDateField(event) + 1;
}
constexpr size_t OrdinanceDateField(size_t ordinance) {
    return kFirstOrdinanceField + 2 * ordinance;
}
constexpr size_t TempleField(size_t ordinance) {
    return OrdinanceDateField(ordinance) + 1;
}

using MergeFields = std::bitset<kMergeFieldCount>;

// What the primary lacks and the duplicate has: the default ticks, and all that a merge takes
// without asking.
MergeFields GapsOf(const CIndividual& primary, const CIndividual& duplicate);

// The parents are a link and not a fact, so they are not copied here.
void CopyFields(CIndividual& primary, const CIndividual& duplicate, const MergeFields& fields);

// These fill the gaps of `kept` by the same rules.
void MergeEventField(CEvent& kept, const CEvent& other);
void MergeOrdinanceField(COrdinance& kept, const COrdinance& other);

}  // namespace marrowfen
