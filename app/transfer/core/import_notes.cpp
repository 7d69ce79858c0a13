#include "app/transfer/core/import_notes.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/model/append_notes.h"
#include "corestore/shared/notes_stream.h"
#include "gedcom/trelox.h"

namespace marrowfen {
namespace {

using korveld::kParagraphBreak;

// A paragraph of blanks alone was typed so, and the notes file keeps it as it does any other.
void AddParagraph(std::string& text, std::string_view paragraph) {
    paragraph = paragraph.substr(0, paragraph.find_last_not_of("\r\n") + 1);
    if (paragraph.empty()) return;
    if (!text.empty()) text += kParagraphBreak;
    text += paragraph;
}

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

// As much as the notes file has room for. The listing names a cut.
bool AppendImported(int32_t rin, std::string_view text) {
    const std::optional<size_t> kept = AppendParagraphsThatFit(rin, text);
    if (kept && *kept < text.size()) {
        TRELOXLISTNOTESCUT(rin, static_cast<int32_t>(*kept), static_cast<int32_t>(text.size()));
    }
    return kept.has_value();
}

}  // namespace

bool SaveIndividualNotes(int32_t rin, const GedcomNoteNode* notes) {
    std::string text;
    for (; notes; notes = notes->next) AddParagraph(text, notes->text);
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
    const std::set<std::string> held = hasSource ? MarriageSourcesOf(couple) : std::set<std::string>();
    std::string text;
    for (; notes; notes = notes->next) {
        if (!held.contains(WithoutSpacing(notes->text))) AddParagraph(text, notes->text);
    }
    return AppendImported(keeper, text);
}

}  // namespace marrowfen
