#pragma once

#include <optional>
#include <string>

#include "app/editors/family_context.h"
#include "app/editors/notes_owner.h"
#include "app/model/family.h"
#include "app/model/options.h"

namespace marrowfen {

// Whose notes the notes editor and the notes selector work on.
struct NotesSubject {
    NotesSubject(NotesOwner& owner, const CIndividual& person, const AppOptions& options,
                 const std::optional<FamilyContext>& familyOnShow);

    NotesOwner& notes;
    std::string name;  // For the caption, so UTF-8.
    std::optional<FamilyContext> family;
};

}  // namespace marrowfen
