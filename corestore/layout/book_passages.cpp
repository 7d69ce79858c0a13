/*
 * Turns one node of a computed book into an ordered list of passages, either for its entry in the
 * main text or for its notes in the appendix. Each walk does all its gathering in its constructor,
 * and Take then hands the list over. Spacing is collected as a pending gap that the next added
 * passage carries. Passages keep pointers to page-number fields inside the node, family and child
 * records, so those records must outlive the passages.
 */
#include "corestore/layout/book_passages.h"

#include <utility>

#include "corestore/layout/book_notes.h"
#include "corestore/layout/book_records.h"

namespace korveld {
namespace {

using Kind = Passage::Kind;

constexpr int kEntryIndent = 400;
constexpr int kChildIndent = 1400;
constexpr int kEmbeddedNotesIndent = 250;  // Beyond the text that they follow.

constexpr int kGapAfterTitle = 5;
constexpr int kGapAfterGeneration = 3;
// No heading stands alone at the foot of a page.
constexpr int kPosterityRoom = 5;
constexpr int kNotesHeadingRoom = 4;

// The two gaps add up when the generation changes: 1 + 5 for the Ahnentafel and 3 + 3 for the
// register, so 6 either way.
struct Spacing {
    int betweenEntries;
    int beforeGeneration;
    int generationRoom;
};

constexpr Spacing kAhnentafelSpacing = {1, 5, 9};
constexpr Spacing kRegisterSpacing = {3, 3, 7};

// The buffer starts as an empty string, so a formatter that writes nothing gives an empty text,
// which AddStartMarriage tests for.
template <typename Format>
std::string Sentences(Format format) {
    char text[BOOK_TEXT_SIZE];
    text[0] = '\0';
    format(text);
    return text;
}

// The passages of one node, as they are gathered.
class NodeWalk {
public:
    // Moves the list out, so it can be taken only once.
    std::vector<Passage> Take() { return std::move(passages_); }

protected:
    // The node number must exist, because the result of the lookup is dereferenced without a test.
    NodeWalk(int32_t node, const BookParams& params)
        : params_(params), node_(*GETAHNENMODNODE(node)) {}

    bool IsReference() const { return IsMetAgain(node_) && params_.repeatMode != BOOKREPEAT_FULL; }

    // Gaps add up until the next Add. One left pending at the end of the walk is dropped.
    void Gap(int units) { gap_ += units; }

    // The returned reference holds only until the next Add, which may move the vector's storage.
    // Callers finish their changes to a passage before they add another.
    Passage& Add(Passage passage) {
        passage.gapBefore = std::exchange(gap_, 0);
        return passages_.emplace_back(std::move(passage));
    }

    Passage& AddNote(const BookItem& item, NoteParagraph paragraph, int indent) {
        return Add({.item = item,
                    .part = BOOKPART_NOTES,
                    .text = std::move(paragraph.text),
                    .start = paragraph.start,
                    .firstIndent = indent,
                    .indent = indent});
    }

    const BookParams& params_;
    BookNode& node_;
    std::vector<Passage> passages_;

private:
    int gap_ = 0;
};

class EntryWalk : public NodeWalk {
public:
    // A reference skips its couples but still lists its children. The family ordinal counts from 1
    // and advances even for a family without spouse or children.
    EntryWalk(int32_t node, const BookParams& params) : NodeWalk(node, params) {
        AddHeadings(GETAHNENMODNODE(node - 1));
        AddPerson();
        BookItem item = {};
        for (BookFamilyRec& family : FamiliesIn(node_)) {
            ++item.family;
            if (!IsReference()) AddCouple(item, family);
            if (family.childCount != 0) AddPosterityHeading(item, family);
            AddChildren(item, family);
        }
    }

private:
    // Without a previous node this is the start of the book, which gets the title and then the
    // generation heading. Later nodes get a generation heading only when the generation differs
    // from the previous node's; the others get just the gap between entries.
    void AddHeadings(const BookNode* previous) {
        const Spacing& spacing =
            params_.kind == BookKind::Ahnentafel ? kAhnentafelSpacing : kRegisterSpacing;
        Passage generation = {.kind = Kind::Generation,
                              .part = BOOKPART_HEADING,
                              .number = static_cast<uint32_t>(node_.generation)};
        if (previous) {
            Gap(spacing.betweenEntries);
            if (previous->generation == node_.generation) return;
            Gap(spacing.beforeGeneration);
            generation.roomNeeded = spacing.generationRoom;
            generation.startsPage = params_.newPage;
        } else {
            Add({.kind = Kind::Title, .part = BOOKPART_HEADING, .rin = node_.rin});
            Gap(kGapAfterTitle);
        }
        Add(std::move(generation));
        Gap(kGapAfterGeneration);
    }

    void AddPerson() {
        Passage person = {.rin = node_.rin, .pageNumber = &node_.pages.text};
        if (IsReference()) {
            person.kind = Kind::Reference;
            person.number = node_.number;
            Add(std::move(person));
            return;
        }
        // The starting person's spouse has no entry, and is told in a paragraph instead.
        const bool marriageApart = node_.generation == 1;
        person.text = PersonText(node_.rin, node_.number, marriageApart ? 0 : node_.mrin);
        person.indent = kEntryIndent;
        Add(std::move(person));
        AddEmbeddedNotes({}, node_.rin, kEntryIndent);
        if (marriageApart) AddStartMarriage();
    }

    void AddStartMarriage() {
        std::string text = MarriageText(node_.rin, node_.mrin, 0);
        // Tested before the gap is added, as otherwise an empty marriage text would leave a stray
        // gap for the next passage.
        if (text.empty()) return;
        Gap(1);
        AddIndented({.family = 1}, std::move(text), kEntryIndent);
    }

    // The extra gap for a later family is added even when it has no spouse. It then falls to the
    // children's heading: a second family with children but no spouse starts 1 + 1 = 2 units down.
    void AddCouple(const BookItem& item, BookFamilyRec& family) {
        if (item.family > 1) Gap(1);
        if (family.spouse != 0) {
            Gap(1);
            AddMarriage(item, node_.rin, family, item.family, kEntryIndent);
        }
    }

    // A repeated entry has its children's heading too, though nothing above it needs room.
    void AddPosterityHeading(const BookItem& item, const BookFamilyRec& family) {
        // "They" would be unclear after the spouse's notes. Once the names were needed, the later
        // families of the entry have them too; the typesetter adds those that a page top needs.
        const bool isEntry = !IsReference();
        // Must run before the heading is added, since FollowsNotes looks at the last passage so
        // far.
        namesAgain_ |= isEntry && family.spouse != 0 && FollowsNotes();
        if (isEntry) Gap(1);
        Passage& heading = AddIndented(item, PosterityText(family.mrin, namesAgain_), kEntryIndent);
        heading.part = BOOKPART_POSTERITY;
        heading.namesAgainText = PosterityText(family.mrin, true);
        if (isEntry) heading.roomNeeded = kPosterityRoom;
    }

    // The item is a copy, so child ordinals restart at 1 in each family, while childrenTold_ runs
    // on through the entry: after a family of three, the next family's first child is ordinal 1
    // but the fourth told.
    void AddChildren(BookItem item, const BookFamilyRec& family) {
        for (BookChildRec& child : ChildrenIn(family)) {
            ++item.child;
            Gap(1);
            Passage& line = AddIndented(item, ChildText(child), kChildIndent);
            if (child.repeat) line.kind = Kind::Reference;
            line.rin = child.rin;
            line.label = {child.number, ++childrenTold_, !child.toldInPlace};
            line.pageNumber = &child.pages.text;
            // Comes last because it adds passages, after which `line` may dangle.
            if (child.toldInPlace && !child.repeat) AddChildDetails(item, child);
        }
    }

    // Marriages count from 1 for each child. A gap is set only after notes, so a marriage
    // otherwise follows the line above directly.
    void AddChildDetails(BookItem item, const BookChildRec& child) {
        AddEmbeddedNotes(item, child.rin, kChildIndent);
        for (BookFamilyRec& family : FamiliesIn(child)) {
            ++item.marriage;
            if (FollowsNotes()) Gap(1);
            AddMarriage(item, child.rin, family, item.marriage, kChildIndent);
        }
    }

    void AddMarriage(const BookItem& item, int32_t rin, BookFamilyRec& family, int ordinal,
                     int indent) {
        Passage& marriage = AddIndented(item, MarriageText(rin, family.mrin, ordinal), indent);
        // Set before the spouse's notes are added, as those may move the passage.
        marriage.pageNumber = &family.pages.text;
        AddEmbeddedNotes(item, family.spouse, indent);
    }

    // Notes sit 250 further in than the text they belong to: 650 under an entry, 1650 under a
    // child.
    void AddEmbeddedNotes(const BookItem& item, int32_t rin, int textIndent) {
        if (!params_.embedNotes) return;
        for (NoteParagraph& paragraph : WantedNoteParagraphs(rin, params_)) {
            Gap(1);
            Passage& note = AddNote(item, std::move(paragraph), textIndent + kEmbeddedNotesIndent);
            note.inNotesFont = true;
        }
    }

    Passage& AddIndented(const BookItem& item, std::string text, int indent) {
        return Add(
            {.item = item, .text = std::move(text), .firstIndent = indent, .indent = indent});
    }

    // Needs at least one passage, which AddPerson ensures before any caller gets here.
    bool FollowsNotes() const { return passages_.back().part == BOOKPART_NOTES; }

    std::string PersonText(int32_t rin, uint32_t number, int32_t mrin) const {
        return Sentences([&](char* text) {
            FORMATAHNMODIND(rin, text, number, mrin, params_.suffixKind, params_.suppressMrin,
                            params_.capitalSurname);
        });
    }

    std::string MarriageText(int32_t rin, int32_t mrin, int ordinal) const {
        return Sentences([&](char* text) {
            FORMATAHNMODSPOUSE(rin, text, mrin, params_.suffixKind, params_.suppressMrin,
                               params_.capitalSurname, ordinal);
        });
    }

    std::string PosterityText(int32_t mrin, bool namesAgain) const {
        return Sentences([&](char* text) {
            FORMATMODPOSTERITYHDR(mrin, namesAgain, text, params_.capitalSurname, 0);
        });
    }

    // A repeated child has no text, because its line becomes a reference that carries the number
    // in its label.
    std::string ChildText(const BookChildRec& child) const {
        if (child.repeat) return {};
        if (child.toldInPlace) return PersonText(child.rin, 0, 0);
        return Sentences([&](char* text) {
            FORMATMODABBREV(child.rin, text, params_.suffixKind, params_.capitalSurname);
        });
    }

    int childrenTold_ = 0;
    bool namesAgain_ = false;
};

// In the register, notes come in the order of the ID numbers. So everyone but the starting person
// has them, and those of their spouses, with the node that names them as a child.
class AppendixWalk : public NodeWalk {
public:
    // A reference contributes nothing here, not even its children's notes, unlike in EntryWalk.
    AppendixWalk(int32_t node, const BookParams& params, bool opensAppendix)
        : NodeWalk(node, params), opensAppendix_(opensAppendix) {
        if (IsReference()) return;
        if (node == 0 || params.kind == BookKind::Ahnentafel) {
            AddWithSpouses(node_, {}, &BookItem::family);
        }
        BookItem item = {};
        for (const BookFamilyRec& family : FamiliesIn(node_)) {
            // Rebuilding the item sets the child ordinal back to 0 for the new family.
            item = {.family = item.family + 1};
            for (BookChildRec& child : ChildrenIn(family)) {
                ++item.child;
                if (!child.repeat) AddWithSpouses(child, item, &BookItem::marriage);
            }
        }
    }

private:
    // `spouseOrdinal` picks the field that counts the spouses: family for a node, marriage for a
    // child. It stays 0 for the person and advances even past a spouse without notes, so the
    // second spouse is always 2. Spouses are headed with the person's own number.
    template <typename Person>
    void AddWithSpouses(Person& person, BookItem item, int32_t BookItem::*spouseOrdinal) {
        AddNotesUnder({.item = item,
                       .rin = person.rin,
                       .number = person.number,
                       .pageNumber = &person.pages.notes});
        for (BookFamilyRec& family : FamiliesIn(person)) {
            ++(item.*spouseOrdinal);
            AddNotesUnder({.item = item,
                           .rin = family.spouse,
                           .number = person.number,
                           .isSpouse = true,
                           .pageNumber = &family.pages.notes});
        }
    }

    // Someone without wanted notes adds no heading and no gap, and leaves the appendix heading
    // still to be made. It therefore comes just before the first notes found, and not at all if
    // this node has none.
    void AddNotesUnder(Passage heading) {
        std::vector<NoteParagraph> paragraphs = WantedNoteParagraphs(heading.rin, params_);
        if (paragraphs.empty()) return;
        if (std::exchange(opensAppendix_, false)) {
            Add({.kind = Kind::AppendixHeading, .part = BOOKPART_HEADING, .startsPage = true});
            Gap(kGapAfterTitle);
        } else {
            Gap(1);
        }
        heading.kind = Kind::NotesHeading;
        heading.part = BOOKPART_NOTESHEADING;
        heading.roomNeeded = kNotesHeadingRoom;
        // Copied rather than moved, since the notes below still read heading.item.
        Add(heading);
        for (NoteParagraph& paragraph : paragraphs) {
            // The first paragraph follows its heading directly; only later ones are set apart.
            if (&paragraph != &paragraphs.front()) Gap(1);
            AddNote(heading.item, std::move(paragraph), kEntryIndent);
        }
    }

    bool opensAppendix_;
};

}  // namespace

std::vector<Passage> EntryPassages(int32_t node, const BookParams& params) {
    return EntryWalk(node, params).Take();
}

// With opensAppendix set, the list begins with the appendix heading, or is empty when the node has
// no notes to tell.
std::vector<Passage> AppendixPassages(int32_t node, const BookParams& params, bool opensAppendix) {
    return AppendixWalk(node, params, opensAppendix).Take();
}

}  // namespace korveld
