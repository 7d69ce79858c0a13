#pragma once

#include <cstdint>

#include "app/editors/notes_owner.h"
#include "app/model/family.h"

namespace marrowfen {

// Writes the facts of a stored person, who is loaded to Level::Full. False: the store refused.
[[nodiscard]] bool UpdateIndividual(const CIndividual& person);

// Stores a new person, together with the notes drafted meanwhile, and sets the RIN. When the store
// refuses, no record is left behind and the draft stays a draft.
[[nodiscard]] bool AddIndividual(CIndividual& person, NotesOwner& notes);

// 'M' for a husband, 'F' for a wife, 0 for somebody without a marriage.
char SexByMarriage(int32_t rin);

}  // namespace marrowfen
