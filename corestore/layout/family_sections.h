// What follows the children on a family group record: the other marriages, then the notes.
//
// The page computation and the painter both fill a page with FamilySections::Fill, the one to learn
// where the next page starts and the other to draw the lines, so they cannot disagree.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "corestore/korveld/sheet_pages.h"
#include "corestore/layout/note_walker.h"

namespace korveld {

// A height of the form, shrunk in proportion when the page is too short for the whole form.
int FitToPageHeight(int height, int pageHeight);

// The lines that a page has for the sections. Heights are as fitted to the page, and positive.
struct SectionRoom {
    int pageHeight = 0;
    int headerHeight = 0;
    int childRowHeight = 0;
    int nextPageRows = 0;

    int LineHeight() const;
    // On a page that continues the children.
    int LinesBelowChildren(int childRows) const;
    int LinesOnExtraPage() const;
};

struct SectionChoice {
    bool otherMarriages = false;
    int notes = FGRNOTES_NONE;
    const NoteTagNode* hiddenTags = nullptr;
};

// Where a page's sections start; the fields of an FGRPAGE_EXTRA record.
struct SectionPlace {
    int32_t part = FGRPART_OTHERMARR;
    int32_t who = FGRWHO_HUSBAND;
    int32_t resume = 0;
};

struct SectionLine {
    enum class Kind { Blank, MarriagesHeading, NotesHeading, Person, Marriage, Note };

    Kind kind = Kind::Blank;
    int32_t who = 0;         // Person
    int32_t rin = 0;         // Person, Marriage
    bool continued = false;  // Person
    int32_t mrin = 0;        // Marriage
    std::string text;        // Note
};

struct SectionPage {
    std::vector<SectionLine> lines;
    std::optional<SectionPlace> next;  // None when nothing is left to print.
};

class FamilySections {
public:
    // Notes are measured in the font selected on `dc`.
    FamilySections(int32_t mrin, const SectionChoice& choice, platform::DeviceContext& dc);

    // As much as fits into `budget` lines. The default place is the very beginning.
    SectionPage Fill(const SectionPlace& from, int budget);

private:
    class Filler;

    std::optional<SectionPlace> FillMarriages(const SectionPlace& from, Filler& page) const;
    std::optional<SectionPlace> FillNotes(const SectionPlace& from, Filler& page);
    std::vector<int32_t> OtherMarriagesOf(int32_t who) const;
    const NoteWalker& NotesOfMember(int32_t who);

    int32_t mrin_;
    SectionChoice choice_;
    platform::DeviceContext& dc_;
    std::vector<int32_t> members_;  // By FGRWHO_; 0 for a missing spouse.
    // Long notes are read once, not for each of their pages.
    std::optional<NoteWalker> notes_;
    int32_t notesWho_ = 0;
};

}  // namespace korveld
