/*
 * Cuts a person's notes into printed lines, passing over paragraphs that the filter rejects. The
 * text is read and trimmed once, at construction. TakeNoteLines keeps no place of its own: it
 * returns the offset at which the caller must resume, if anything is left.
 */
#include "corestore/layout/note_walker.h"

#include "corestore/korveld/note_lines.h"
#include "corestore/shared/notes_stream.h"
#include "corestore/shared/queries.h"

namespace korveld {
namespace {

constexpr int kTypicalLineLength = 87;

// White space at the end would be given lines, and perhaps a page, of its own.
std::string TrimmedNotesOf(int32_t rin) {
    std::string text = NotesOf(rin);
    // Text of white space alone becomes empty, as npos + 1 is 0.
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    return text;
}

}  // namespace

NoteWalker::NoteWalker(int32_t rin, const NoteFilter& filter)
    : text_(TrimmedNotesOf(rin)), filter_(filter), start_(WantedParagraphFrom(0)) {}

TakenNoteLines NoteWalker::TakeNoteLines(int32_t resume, int budget,
                                         platform::DeviceContext& dc) const {
    TakenNoteLines taken;
    const auto hasRoom = [&] { return std::ssize(taken.lines) < budget; };
    // 0 stands for the beginning, which is the first wanted paragraph and may lie further on.
    size_t at = resume == 0 ? start_ : static_cast<size_t>(resume);
    while (at < text_.size() && hasRoom()) {
        const char* line = text_.c_str() + at;
        const size_t length = EXTRACTNOTELINE(line, &dc, kNoteLineWidth, kTypicalLineLength) - line;
        taken.lines.push_back({{line, length}, StartsParagraph(at)});
        at += length;
        if (Rest(at).starts_with(kParagraphBreak)) {
            at = WantedParagraphFrom(at + kParagraphBreak.size());
            // A paragraph that ends on the last line of the budget gets no blank line after it, so
            // the next page opens with text.
            if (at != kEnd && hasRoom()) taken.lines.emplace_back();
        } else if (Rest(at).starts_with(kLineBreak)) {
            at += kLineBreak.size();
        }
    }
    if (at < text_.size()) taken.resume = static_cast<int32_t>(at);
    return taken;
}

// Only whole paragraphs are judged: a line or a page may begin with any word.
size_t NoteWalker::WantedParagraphFrom(size_t paragraph) const {
    const char* next = text_.c_str() + paragraph;
    // Each filter can move on to a paragraph that the other rejects, so both are repeated until a
    // pass changes nothing or finds nothing more.
    for (const char* judged = nullptr; next && next != judged;) {
        judged = next;
        if (filter_.sourcesOnly) next = FINDNEXTSOURCENOTE(next);
        if (filter_.hiddenTags) next = DLLSKIPINVALIDNOTES(next, filter_.hiddenTags);
    }
    return next && *next ? next - text_.c_str() : kEnd;
}

bool NoteWalker::StartsParagraph(size_t offset) const {
    return offset == 0 || std::string_view(text_).substr(0, offset).ends_with(kParagraphBreak);
}

}  // namespace korveld
