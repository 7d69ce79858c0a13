/*
 * Puts together the rows of the notes selector, each with a flag telling whether its tag holds
 * text. The full list merges three sources in a fixed order without repeating a tag; the event
 * list is always two rows.
 */
#include "app/editors/note_tags.h"

#include <algorithm>
#include <unordered_map>

namespace marrowfen {
namespace {

constexpr std::string_view NOTE_TAGS[] = {
    kAllNotes,       "BIOGRAPHY:", "BIRTH:",     "!BIRTH:",      "CHRISTENING:",
    "!CHRISTENING:", "MARRIAGE:",  "!MARRIAGE:", "DEATH:",       "!DEATH:",
    "BURIAL:",       "!BURIAL:",   "TELEPHONE:", "MAILADDRESS:", "CONTACT_NAME:",
};

}  // namespace

std::vector<TagRow> ListAllTags(const NotesOwner& notes, const std::vector<std::string>& added) {
    std::vector<TagRow> rows;
    // A diary kept in the notes may hold tens of thousands of tags, so each is found by name.
    std::unordered_map<std::string, size_t> rowOf;
    const auto list = [&](const std::string& tag, bool holdsText) {
        // rows.size() is the index the tag will get if it is new. "BIRTH:" enters at row 2 without
        // text; when the notes hold it too, that row's flag is raised and no second row appears.
        const auto [place, isNew] = rowOf.try_emplace(tag, rows.size());
        if (isNew) {
            rows.push_back({tag, holdsText});
        } else if (holdsText) {
            rows[place->second].holdsText = true;
        }
    };
    for (const std::string_view tag : NOTE_TAGS) {
        list(std::string(tag), tag == kAllNotes && notes.HasNotes());
    }
    for (const std::string& tag : notes.Tags()) list(tag, true);
    // Added tags count as holding text, even where notes.Tags() does not report them.
    for (const std::string& tag : added) list(tag, true);
    return rows;
}

std::vector<TagRow> ListEventTags(const NotesOwner& notes, const std::string& eventTag) {
    const std::vector<std::string> inUse = notes.Tags();
    std::vector<TagRow> rows;
    for (const std::string& tag : {eventTag, '!' + eventTag}) {
        rows.push_back({tag, std::ranges::find(inUse, tag) != inUse.end()});
    }
    return rows;
}

}  // namespace marrowfen
