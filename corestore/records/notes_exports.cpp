#include <memory>
#include <optional>
#include <string>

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

// What DLLSAVENOTES stores in place of `old`.
std::string Appended(std::string old, std::string_view text, bool append, bool headGiven) {
    if (!append || headGiven) old.clear();
    if (old.size() > kFragmentLength) old += kParagraphBreak;
    return old.append(text);
}

// Notes of at least this many stored bytes hold more than a fragment: a stored line takes at most
// four bytes for each of its characters.
constexpr size_t kMoreThanFragment = 4 * (kFragmentLength + 1);

// The length of the stream of notes that were written here and hold more than a fragment; none
// for other notes, which must be read to be appended to. Read, these would give the text that
// stores the same stream again, and what is appended to them begins a paragraph: the stream of
// an appended text follows theirs.
std::optional<size_t> FollowedLength(const NotesFile& notes, int32_t head) {
    const std::optional<size_t> length = notes.WrittenLength(head);
    return length >= kMoreThanFragment ? length : std::nullopt;
}

// The longest start of the text that has no more characters that a stream keeps, which are all
// but blanks, line breaks and the stream's marks, than it has bytes.
size_t LongestPossible(std::string_view text, int64_t bytes) {
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c != ' ' && c != '\r' && c != '\n' && !IsStreamMark(c) && --bytes < 0) return at;
    }
    return text.size();
}

// The longest start of `text` whose stored form, of `storedBytes(length)`, takes no more than
// `room` blocks; cut after a blank or a line break where one stands near enough.
size_t LongestFitting(std::string_view text, int64_t room, auto storedBytes) {
    const int64_t roomBytes = room * static_cast<int64_t>(sizeof NotesBlock::data);
    // Longer starts are not stored at all, however full the file.
    const size_t possible = LongestPossible(text, roomBytes);
    const auto fits = [&](size_t length) {
        return length <= possible && static_cast<int64_t>(storedBytes(length)) <= roomBytes;
    };
    if (fits(text.size())) return text.size();
    size_t low = 0;  // Fits, unless nothing does.
    size_t high = text.size();
    while (high - low > 1) {
        const size_t middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    // A word of a line is not cut in two.
    constexpr size_t kLongestWord = 80;
    const size_t space = text.substr(0, low + 1).find_last_of(" \r\n");
    if (space != std::string_view::npos && low - space < kLongestWord && fits(space)) return space;
    return low;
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
    // An append to notes that were written here costs what it adds.
    const int32_t head = append && !headGiven ? HeadOf(n, headGiven) : 0;
    if (FollowedLength(OpenDatabase().notes, head)) {
        return Changing(-1, [&](Database& database) {
            database.notes.Extend(head, EncodeFollowingNotes(TextOrEmpty(text)));
            return head;
        });
    }
    return Rewrite(n, headGiven, [&](std::string notes) {
        return Appended(std::move(notes), TextOrEmpty(text), append, headGiven);
    });
}

int32_t DLLFITNOTES(int32_t n, const char* text, int16_t append, int16_t headGiven) {
    return Reading(-1, true, [&]() -> int32_t {
        const std::string_view added = TextOrEmpty(text);
        const NotesFile& notes = OpenDatabase().notes;
        const int32_t head = HeadOf(n, headGiven);
        // Most texts are far shorter than the blocks that the file can still grow by.
        constexpr int64_t kMostStoredPerCharacter = 4;
        const int64_t unused = MAX_RECORD_NUMBER - OpenDatabase().store.notes.Count();
        const bool appends = append && !headGiven;
        // Appended to notes that were written here, the text's stream follows theirs.
        const std::optional<size_t> before = appends ? FollowedLength(notes, head) : std::nullopt;
        if ((head == 0 || before) &&
            (static_cast<int64_t>(added.size()) + 1) * kMostStoredPerCharacter <=
                unused * static_cast<int64_t>(sizeof NotesBlock::data)) {
            return static_cast<int32_t>(added.size());
        }
        if (before) {
            return static_cast<int32_t>(LongestFitting(added, notes.Room(head), [&](size_t length) {
                return *before + EncodeFollowingNotes(added.substr(0, length)).size();
            }));
        }
        const std::string old =
            appends ? JoinNoteLines(DecodeNoteLines(notes.Read(head).bytes)) : "";
        return static_cast<int32_t>(LongestFitting(added, notes.Room(head), [&](size_t length) {
            return EncodeNotes(Appended(old, added.substr(0, length), append, headGiven)).size();
        }));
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
