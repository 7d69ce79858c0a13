// Storing the notes of imported records. False: the store refused them, and has told the user.
#pragma once

#include <cstdint>

#include "corestore/shared/queries.h"
#include "gedcom/exchange_records.h"

namespace marrowfen {

bool SaveIndividualNotes(int32_t rin, const GedcomNoteNode* notes);
// A marriage has no notes of its own: they follow the husband's or, without one, the wife's.
bool SaveFamilyNotes(korveld::Couple couple, const GedcomNoteNode* notes);

}  // namespace marrowfen
