/*
 * Stores individuals, a new one in a single change group with its draft notes, and reads a
 * person's sex off the first marriage.
 */
#include "app/editors/individual_store.h"

#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "corestore/shared/change_group.h"
#include "corestore/shared/queries.h"

namespace marrowfen {
namespace {

bool Write(const CIndividual& person, bool isNew) {
    IndivRecord record;
    return person.SaveToRecord(record) &&
           DLLUPDATERECORD(person.rin, STORE_INDIV, &record, isNew, /*caseFix=*/0);
}

}  // namespace

bool UpdateIndividual(const CIndividual& person) {
    return Write(person, /*isNew=*/false);
}

bool AddIndividual(CIndividual& person, NotesOwner& notes) {
    const bool stored = korveld::ChangeTogether([&] {
        // The RIN must be set before Write(), which stores under person.rin.
        person.rin = DLLADDRECORD(STORE_INDIV);
        if (person.rin == 0) return false;
        if (Write(person, /*isNew=*/true) && notes.AttachDraft(person.rin)) return true;
        DLLDELETERECORD(person.rin, STORE_INDIV);
        return false;
    });
    if (stored) {
        notes.HandOver(person.rin);
    } else {
        // Back to 0, so that a second Save adds again and does not try to update a record that is
        // gone.
        person.rin = 0;
    }
    return stored;
}

char SexByMarriage(int32_t rin) {
    // Counting would not do: the marriages of somebody whose sex was never set count as none.
    int32_t first = 0;
    DLLGETRELATION(rin, REL_MARRIAGES, 1, &first);
    if (first == 0) return 0;
    // Whoever is not the husband of the first couple counts as the wife.
    return korveld::CoupleOf(first).husband == rin ? 'M' : 'F';
}

}  // namespace marrowfen
