#include "app/transfer/core/import_notes.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/append_notes.h"
#include "corestore/korveld/notes.h"
#include "corestore/shared/notes_stream.h"
#include "gedcom/trelox.h"

namespace marrowfen {
namespace {

using korveld::kParagraphBreak;

// The text of the notes, which are paragraphs of the lines that each note took, as their parts.
// A paragraph of blanks alone was typed so, and the notes file keeps it as it does any other.
class NotesText {
public:
    void Add(std::string_view paragraph) {
        paragraph = paragraph.substr(0, paragraph.find_last_not_of("\r\n") + 1);
        if (paragraph.empty()) return;
        length_ += (parts_.empty() ? 0 : kParagraphBreak.size()) + paragraph.size();
        parts_.push_back(paragraph);
    }

    bool IsEmpty() const { return parts_.empty(); }
    size_t Length() const { return length_; }

    std::string Joined() const {
        std::string text;
        text.reserve(length_);
        for (const std::string_view part : parts_) {
            if (!text.empty()) text += kParagraphBreak;
            text += part;
        }
        return text;
    }

private:
    std::vector<std::string_view> parts_;
    size_t length_ = 0;
};

// The same for two texts that differ only in where their lines break.
std::string WithoutSpacing(std::string_view text) {
    std::string letters(text);
    std::erase_if(letters, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
    return letters;
}

bool IsMarriageSource(std::string_view paragraph) {
    return paragraph.starts_with("!MARRIAGE:") || paragraph.starts_with("!SEALING:");
}

std::set<std::string> MarriageSourcesOf(korveld::Couple couple) {
    std::set<std::string> sources;
    for (const int32_t rin : {couple.husband, couple.wife}) {
        const std::string notes = korveld::NotesOf(rin);
        for (size_t start = 0, end = 0; end != std::string::npos;
             start = end + kParagraphBreak.size()) {
            end = notes.find(kParagraphBreak, start);
            const std::string_view paragraph = std::string_view(notes).substr(start, end - start);
            if (IsMarriageSource(paragraph)) sources.insert(WithoutSpacing(paragraph));
        }
    }
    return sources;
}

// Whether not one more character fits into the person's notes, when nothing of any text would.
bool HasNoRoomLeft(int32_t rin) {
    return DLLFITNOTES(rin, "x", /*append=*/1, /*headGiven=*/0) == 0;
}

// As much as the notes file has room for. The listing names a cut.
bool AppendImported(int32_t rin, const NotesText& notes) {
    if (notes.IsEmpty()) return true;
    // Many may share a long note, which is not put together for each once the file is full.
    const std::optional<size_t> kept = HasNoRoomLeft(rin)
                                           ? std::optional<size_t>(0)
                                           : AppendParagraphsThatFit(rin, notes.Joined());
    if (kept && *kept < notes.Length()) {
        TRELOXLISTNOTESCUT(rin, static_cast<int32_t>(*kept), static_cast<int32_t>(notes.Length()));
    }
    return kept.has_value();
}

}  // namespace

bool SaveIndividualNotes(int32_t rin, const GedcomNoteNode* notes) {
    NotesText text;
    for (; notes; notes = notes->next) text.Add(notes->text);
    return AppendImported(rin, text);
}

bool SaveFamilyNotes(korveld::Couple couple, const GedcomNoteNode* notes) {
    const int32_t keeper = couple.husband ? couple.husband : couple.wife;
    if (!keeper || !notes) return true;

    // An advanced export has a marriage's sources both under the marriage and among the notes of
    // the partner who holds them. Taking both would double them on every trip. Only a family with
    // such a source has the partners' notes read, which may have grown long by the families before.
    bool hasSource = false;
    for (const GedcomNoteNode* node = notes; node; node = node->next) {
        hasSource = hasSource || IsMarriageSource(node->text);
    }
    const std::set<std::string> held =
        hasSource ? MarriageSourcesOf(couple) : std::set<std::string>();
    NotesText text;
    for (; notes; notes = notes->next) {
        if (!held.contains(WithoutSpacing(notes->text))) text.Add(notes->text);
    }
    return AppendImported(keeper, text);
}

}  // namespace marrowfen
