// The rows of the notes selector.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/editors/notes_owner.h"

namespace marrowfen {

// The row for the whole notes.
inline constexpr std::string_view kAllNotes = "All";

struct TagRow {
    std::string tag;
    bool holdsText = false;
};

// The usual tags, then the others that the notes hold, then those of `added` that are still
// missing.
std::vector<TagRow> ListAllTags(const NotesOwner& notes, const std::vector<std::string>& added);

// The tag of an event, such as "BIRTH:", and the tag of its sources.
std::vector<TagRow> ListEventTags(const NotesOwner& notes, const std::string& eventTag);

}  // namespace marrowfen
