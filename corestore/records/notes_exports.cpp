#include <memory>

#include "corestore/korveld/notes.h"
#include "corestore/records/library.h"
#include "corestore/records/tagged_notes.h"

using namespace korveld;

namespace {

// Notes no longer than this are continued, not followed by a new paragraph.
constexpr size_t kFragmentLength = 3;

int32_t HeadOf(int32_t n, bool headGiven) {
    if (headGiven) return n;
    const auto& individuals = OpenDatabase().store.individuals;
    return individuals.IsLive(n) ? int32_t{individuals[n].notes} : 0;
}

// What a damaged chain still holds is handed out, after telling the user.
std::vector<NoteLine> ReadLines(int32_t n, bool headGiven) {
    const NotesFile::Stream stream = OpenDatabase().notes.Read(HeadOf(n, headGiven));
    if (stream.damage) platform::Warn(stream.damage);
    return DecodeNoteLines(stream.bytes);
}

// Saves `rewrite(old text)`. A damaged chain refuses to be replaced, so it need not be told here.
int32_t Rewrite(int32_t n, bool headGiven, auto rewrite) {
    return Changing(-1, [&](Database& database) {
        const int32_t head = HeadOf(n, headGiven);
        const std::string old = JoinNoteLines(DecodeNoteLines(database.notes.Read(head).bytes));
        return database.ReplaceNotes(headGiven ? 0 : n, head, rewrite(old));
    });
}

std::string_view TextOrEmpty(const char* text) {
    return text ? text : "";
}

// The caller owns the copy until it comes back to DLLFREENOTES.
char* HandOut(const std::string& text) {
    auto copy = std::make_unique<char[]>(text.size() + 1);
    text.copy(copy.get(), text.size());
    return copy.release();
}

}  // namespace

int32_t DLLISNOTES(int32_t rin) {
    return Reading(0, true, [&] {
        const int32_t head = HeadOf(rin, false);
        if (head > OpenDatabase().store.notes.Count()) throw StoreError(kInvalidPointer);
        return head;
    });
}

char* DLLGETNOTES(int32_t n, int16_t headGiven) {
    return Guarded(nullptr, [&] { return HandOut(JoinNoteLines(ReadLines(n, headGiven))); });
}

char* DLLGETTAGNOTES(int32_t n, const char* tag, int16_t withTag, int16_t headGiven) {
    return Guarded(nullptr, [&] {
        const std::string notes = JoinNoteLines(ReadLines(n, headGiven));
        return HandOut(TaggedParagraphs(notes, TextOrEmpty(tag), withTag));
    });
}

void DLLFREENOTES(char* text) {
    delete[] text;
}

int32_t DLLSAVENOTES(int32_t n, const char* text, int16_t append, int16_t headGiven) {
    return Rewrite(n, headGiven, [&](std::string notes) {
        if (!append || headGiven) notes.clear();
        if (notes.size() > kFragmentLength) notes += kParagraphBreak;
        return notes.append(TextOrEmpty(text));
    });
}

int32_t DLLSAVETAGNOTES(int32_t n, const char* text, const char* tag, int16_t headGiven) {
    return Rewrite(n, headGiven, [&](const std::string& notes) {
        return ReplaceTaggedParagraphs(notes, TextOrEmpty(tag), TextOrEmpty(text));
    });
}

int16_t DLLDELETENOTES(int32_t rin) {
    return HeadOf(rin, false) == 0 || DLLSAVENOTES(rin, "", 0, 0) == 0;
}

NoteTagNode* DLLGETNOTETAGS(int32_t n, int16_t headGiven) {
    return Guarded(nullptr, [&] {
        const std::vector<std::string> tags = TagsOf(ReadLines(n, headGiven));
        NoteTagNode* first = nullptr;
        for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag) {
            first = new NoteTagNode{HandOut(*tag), first};
        }
        return first;
    });
}

int16_t DLLFREENOTETAGS(NoteTagNode* first) {
    for (const NoteTagNode* node = first; node;) {
        const std::unique_ptr<const NoteTagNode> owner(node);
        delete[] node->tag;
        node = node->next;
    }
    return 0;
}

const char* DLLSKIPINVALIDNOTES(const char* text, const NoteTagNode* tags) {
    return text && tags ? SkipTaggedParagraphs(text, tags) : nullptr;
}
