/*
 * Chooses the lines of other marriages and notes that fit on a page and tells where the next page
 * resumes. Fill goes through the couple and the children for their marriages and, once these are
 * done, again for their notes. Each pass returns a SectionPlace when the page is full and nothing
 * when it has finished; the next Fill goes on from that place. SectionRoom turns the heights of a
 * page into a number of lines.
 */
#include "corestore/layout/family_sections.h"

#include <algorithm>

#include "corestore/shared/queries.h"

namespace korveld {
namespace {

using Kind = SectionLine::Kind;

constexpr int kTopMargin = 350;
constexpr int kFormHeight = 10200;
constexpr int kSectionsBottom = 9950;

// The lines that must be left to start something, so that no heading ends a page.
constexpr int kLinesToStartMarriages = 4;
// A blank line, the person and a first marriage; the section's start needs one more for its
// heading.
constexpr int kLinesToStartPersonsMarriages = 3;
// Heading, blank line and person take three, which leaves three for the notes.
constexpr int kLinesToStartNotes = 6;
// Two blank lines and the person leave one for the notes.
constexpr int kLinesToStartPersonsNotes = 4;

// One line is kept back for closing the frame.
int LinesBelow(int depth, const SectionRoom& room) {
    const int free = FitToPageHeight(kSectionsBottom, room.pageHeight) - depth;
    return std::max(free / room.LineHeight() - 1, 0);
}

std::vector<int32_t> MembersOf(int32_t mrin) {
    const Couple couple = CoupleOf(mrin);
    std::vector<int32_t> members = ChildrenOf(mrin);
    // Both spouses get a place even when one is missing, since OtherMarriagesOf tells spouses from
    // children by position alone.
    members.insert(members.begin(), {couple.husband, couple.wife});
    return members;
}

// The mark of a source note is not part of its wording.
std::string Wording(const PrintedNoteLine& line) {
    return line.text.substr(line.startsParagraph && line.text.starts_with('!') ? 1 : 0);
}

}  // namespace

int FitToPageHeight(int height, int pageHeight) {
    // A page height of 5450 leaves 5100 of the form's 10200, so 9950 becomes 4975. From 10550
    // upwards heights stay as they are.
    return height * std::clamp(pageHeight - kTopMargin, 0, kFormHeight) / kFormHeight;
}

int SectionRoom::LineHeight() const {
    // Lines shrink with the form, but not below the height of the font, or the notes would run
    // into each other.
    return std::max(FitToPageHeight(kNoteLineHeight, pageHeight), kNoteFont.height);
}

int SectionRoom::LinesBelowChildren(int childRows) const {
    if (childRows >= nextPageRows) return 0;
    return LinesBelow(headerHeight + childRows * childRowHeight, *this);
}

// However small the page, it has to take something, or the report would never end.
int SectionRoom::LinesOnExtraPage() const {
    // The minimum for starting the notes is the largest of the four, so either section can begin
    // with it.
    return std::max(LinesBelow(2 * headerHeight / 3, *this), kLinesToStartNotes);
}

class FamilySections::Filler {
public:
    Filler(std::vector<SectionLine>& lines, int budget) : lines_(lines), budget_(budget) {}

    int Room() const { return budget_ - static_cast<int>(lines_.size()); }
    // Does not check the budget. Callers ask Room first, and for several lines at once where a
    // heading must stay with what follows it.
    void Add(SectionLine line) { lines_.push_back(std::move(line)); }

private:
    std::vector<SectionLine>& lines_;
    int budget_;
};

FamilySections::FamilySections(int32_t mrin, const SectionChoice& choice,
                               platform::DeviceContext& dc)
    : mrin_(mrin), choice_(choice), dc_(dc), members_(MembersOf(mrin)) {}

SectionPage FamilySections::Fill(const SectionPlace& from, int budget) {
    SectionPage page;
    Filler filler(page.lines, budget);
    const bool inNotes = from.part == FGRPART_NOTES;
    if (choice_.otherMarriages && !inNotes) page.next = FillMarriages(from, filler);
    if (choice_.notes != FGRNOTES_NONE && !page.next) {
        page.next = FillNotes(inNotes ? from : SectionPlace{FGRPART_NOTES}, filler);
    }
    return page;
}

std::optional<SectionPlace> FamilySections::FillMarriages(const SectionPlace& from,
                                                          Filler& page) const {
    bool started = false;
    for (int32_t who = from.who; who < std::ssize(members_); ++who) {
        const std::vector<int32_t> marriages = OtherMarriagesOf(who);
        // Counts the marriages printed on earlier pages. If a page is full after two of five,
        // resume is 2, and the next page repeats the person's line as continued and goes on with
        // the third.
        int32_t printed = who == from.who ? from.resume : 0;
        if (printed >= std::ssize(marriages)) continue;
        if (page.Room() < (started ? kLinesToStartPersonsMarriages : kLinesToStartMarriages)) {
            return SectionPlace{FGRPART_OTHERMARR, who, printed};
        }
        if (!started) page.Add({Kind::MarriagesHeading});
        started = true;
        page.Add({Kind::Blank});
        page.Add({Kind::Person, who, members_[who], printed > 0});
        for (; printed < std::ssize(marriages); ++printed) {
            if (page.Room() == 0) return SectionPlace{FGRPART_OTHERMARR, who, printed};
            page.Add({.kind = Kind::Marriage, .rin = members_[who], .mrin = marriages[printed]});
        }
    }
    if (started && page.Room() > 0) page.Add({Kind::Blank});
    return std::nullopt;
}

std::optional<SectionPlace> FamilySections::FillNotes(const SectionPlace& from, Filler& page) {
    bool started = false;
    for (int32_t who = from.who; who < std::ssize(members_); ++who) {
        if (members_[who] == 0 || NotesOfMember(who).IsEmpty()) continue;
        // An offset into the text of the notes, not a count as in FillMarriages.
        const int32_t resume = who == from.who ? from.resume : 0;
        if (page.Room() < (started ? kLinesToStartPersonsNotes : kLinesToStartNotes)) {
            return SectionPlace{FGRPART_NOTES, who, resume};
        }
        page.Add({started ? Kind::Blank : Kind::NotesHeading});
        started = true;
        page.Add({Kind::Blank});
        page.Add({Kind::Person, who, members_[who], resume > 0});
        const TakenNoteLines taken = NotesOfMember(who).TakeNoteLines(resume, page.Room(), dc_);
        for (const PrintedNoteLine& line : taken.lines) {
            page.Add({.kind = Kind::Note, .text = Wording(line)});
        }
        if (taken.resume) return SectionPlace{FGRPART_NOTES, who, *taken.resume};
    }
    return std::nullopt;
}

// All but the one that the form itself shows: this family, or a child's first.
std::vector<int32_t> FamilySections::OtherMarriagesOf(int32_t who) const {
    if (members_[who] == 0) return {};
    std::vector<int32_t> marriages = MarriagesOf(members_[who]);
    if (who < FGRWHO_OLDESTCHILD) {
        std::erase(marriages, mrin_);
    } else if (!marriages.empty()) {
        marriages.erase(marriages.begin());
    }
    return marriages;
}

const NoteWalker& FamilySections::NotesOfMember(int32_t who) {
    // Just one member's walker is kept, so a reference returned earlier ends when another member
    // is asked for.
    if (!notes_ || notesWho_ != who) {
        notes_.emplace(members_[who],
                       NoteFilter{choice_.notes == FGRNOTES_SOURCES, choice_.hiddenTags});
        notesWho_ = who;
    }
    return *notes_;
}

}  // namespace korveld
