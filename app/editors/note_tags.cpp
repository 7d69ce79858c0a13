#include "app/editors/note_tags.h"

#include <algorithm>

namespace marrowfen {
namespace {

constexpr std::string_view NOTE_TAGS[] = {
    kAllNotes,       "BIOGRAPHY:", "BIRTH:",     "!BIRTH:",      "CHRISTENING:",
    "!CHRISTENING:", "MARRIAGE:",  "!MARRIAGE:", "DEATH:",       "!DEATH:",
    "BURIAL:",       "!BURIAL:",   "TELEPHONE:", "MAILADDRESS:", "CONTACT_NAME:",
};

void MarkOrAdd(std::vector<TagRow>& rows, const std::string& tag) {
    const auto row = std::ranges::find(rows, tag, &TagRow::tag);
    if (row == rows.end()) {
        rows.push_back({tag, true});
    } else {
        row->holdsText = true;
    }
}

}  // namespace

std::vector<TagRow> ListAllTags(const NotesOwner& notes, const std::vector<std::string>& added) {
    std::vector<TagRow> rows;
    for (const std::string_view tag : NOTE_TAGS) {
        rows.push_back({std::string(tag), tag == kAllNotes && notes.HasNotes()});
    }
    for (const std::string& tag : notes.Tags()) MarkOrAdd(rows, tag);
    for (const std::string& tag : added) MarkOrAdd(rows, tag);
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
