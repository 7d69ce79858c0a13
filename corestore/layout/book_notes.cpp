#include "corestore/layout/book_notes.h"

#include <string_view>

#include "corestore/shared/notes_stream.h"
#include "corestore/shared/queries.h"
#include "platform/text.h"

namespace korveld {
namespace {

// Takes the next paragraph off the text. Further empty lines before it are no part of it, so they
// cannot hide its tag or its mark.
std::string_view NextNoteParagraph(std::string_view& rest) {
    while (rest.starts_with(kLineBreak)) rest.remove_prefix(kLineBreak.size());
    const std::string_view paragraph = rest.substr(0, rest.find(kParagraphBreak));
    rest.remove_prefix(paragraph.size());
    return paragraph;
}

bool IsControlNote(const char* paragraph, const NoteTagNode* tags) {
    return tags && DLLSKIPINVALIDNOTES(paragraph, tags) != paragraph;
}

}  // namespace

std::vector<NoteParagraph> WantedNoteParagraphs(int32_t rin, const BookParams& params) {
    if (!params.HasNotes()) return {};
    const std::string notes = NotesOf(rin);
    std::vector<NoteParagraph> wanted;
    for (std::string_view rest = notes; !rest.empty();) {
        std::string_view paragraph = NextNoteParagraph(rest);
        if (paragraph.starts_with('!')) {
            if (!params.sourceNotes) continue;
            paragraph.remove_prefix(1);
        } else if (!params.otherNotes || IsControlNote(paragraph.data(), params.controlTags)) {
            continue;
        }
        if (platform::Trim(paragraph).empty()) continue;
        wanted.push_back(
            {static_cast<size_t>(paragraph.data() - notes.data()), std::string(paragraph)});
    }
    return wanted;
}

}  // namespace korveld
