// The entries of the Modified Register. A child who has children, within the generations asked for,
// gets an entry at the end of the list; any other is told in place, within the parent's.
#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "corestore/layout/book_records.h"
#include "corestore/pages/book.h"
#include "corestore/shared/queries.h"

namespace korveld {
namespace {

// Walks the descendants generation by generation: the node list is also the queue, with Run
// reading it from the front while MakeChild adds to its end. A child's number is given when the
// parent's entry is expanded, and the child's own entry carries the same one.
class DescendantWalk {
public:
    explicit DescendantWalk(Book& book) : book_(book), params_(book.params) {}

    void Run() {
        platform::Progress progress(
            {"Modified Register", "INITIALIZING! Please Wait..", {"ID #:"}});
        AddStartPerson();
        // Count() is asked again on every turn, as Expand makes the list longer.
        for (int32_t n = 0; n < book_.nodes.Count(); ++n) {
            progress.SetCount(0, book_.nodes[n].number);
            // A guess at the pages still to come: at 60 lines a page, a next number of 300 makes
            // 300 / 15 = 20.
            book_.CheckSize("Modified Register Report - Initializing",
                            book_.nextIdNumber / (params_.linesPerPage / 4));
            Expand(n);
        }
    }

private:
    bool ListsChildrenOf(int generation) const { return generation < params_.generations; }

    void AddStartPerson() {
        const int32_t rin = params_.startRin;
        BookNode start = {.number = book_.nextIdNumber++, .slot = rin, .rin = rin, .generation = 1};
        AddFamilies(start, start.generation);
        // The list is still empty, so the empty place means node 0, which the start person takes
        // on the next line.
        Meet(rin, {});
        book_.nodes.Add(start);
    }

    // False for someone who was met before, unless everyone is told in full.
    bool Meet(int32_t rin, const Book::Place& toldAt) {
        // With BOOKREPEAT_FULL nothing is put into placeOfSlot. Otherwise emplace keeps the first
        // place of a RIN, and a later one does not replace it.
        return params_.repeatMode == BOOKREPEAT_FULL ||
               book_.placeOfSlot.emplace(rin, toldAt).second;
    }

    // A marriage is left out when it has neither a spouse nor children to list.
    template <typename Person>
    void AddFamilies(Person& person, int generation) {
        // A deque does not move its elements when it grows at the end, so the pointers taken from
        // earlier runs stay good. data() is taken below, once the vector has stopped growing.
        std::vector<BookFamilyRec>& families = book_.familyRuns.emplace_back();
        for (const int32_t mrin : MarriagesOf(person.rin)) {
            const int32_t spouse = CoupleOf(mrin).PartnerOf(person.rin);
            if (spouse != 0 || (ListsChildrenOf(generation) && DLLHASCHILDREN(mrin, STORE_MARR))) {
                families.push_back({mrin, spouse});
            }
        }
        person.familyCount = static_cast<int32_t>(families.size());
        person.families = families.data();
    }

    void Expand(int32_t n) {
        const BookNode& node = book_.nodes[n];
        Book::Place place = {.node = n};
        book_.AddToIndex(node.rin, node.number, place);
        for (BookFamilyRec& family : FamiliesIn(node)) {
            ++place.item.family;
            // A repeated entry does not name its spouses, so the index has no page for them.
            if (!IsMetAgain(node)) book_.AddToIndex(family.spouse, node.number, place);
            if (ListsChildrenOf(node.generation)) AddChildren(family, place, node.generation + 1);
        }
    }

    // The place is a copy, so the count of children starts afresh for the next family.
    void AddChildren(BookFamilyRec& family, Book::Place place, int generation) {
        std::vector<BookChildRec>& children = book_.childRuns.emplace_back();
        for (const int32_t rin : ChildrenOf(family.mrin)) {
            ++place.item.child;
            children.push_back(MakeChild(rin, place, generation));
        }
        family.childCount = static_cast<int32_t>(children.size());
        family.children = children.data();
    }

    BookChildRec MakeChild(int32_t rin, const Book::Place& place, int generation) {
        BookChildRec child = {.number = book_.nextIdNumber++, .rin = rin};
        // With three generations asked for, the children of a generation 2 entry are told in place
        // even if they have children.
        child.toldInPlace = !ListsChildrenOf(generation) || !DLLHASCHILDREN(rin, STORE_INDIV);
        // nodes.Count() is the position the child's entry gets below, so no node may be added in
        // between.
        child.repeat = !Meet(rin, child.toldInPlace ? place : Book::Place{book_.nodes.Count()});
        book_.AddToIndex(rin, child.number, place);
        if (child.repeat && params_.repeatMode == BOOKREPEAT_ELIMINATE) return child;

        AddFamilies(child, generation);
        if (!child.toldInPlace) {
            // A repeat takes slot 0, as its RIN already leads to the first telling.
            book_.nodes.Add({.number = child.number,
                             .slot = child.repeat ? 0 : rin,
                             .rin = rin,
                             .generation = generation,
                             .familyCount = child.familyCount,
                             .families = child.families});
        } else if (!child.repeat) {
            IndexSpouses(child, place);
        }
        return child;
    }

    void IndexSpouses(const BookChildRec& child, Book::Place place) {
        for (const BookFamilyRec& family : FamiliesIn(child)) {
            ++place.item.marriage;
            book_.AddToIndex(family.spouse, child.number, place);
        }
    }

    Book& book_;
    const BookParams& params_;
};

}  // namespace

void GatherDescendants(Book& book) {
    DescendantWalk(book).Run();
}

}  // namespace korveld
