// The entries of the Ahnentafel. Each adds its parents at the end of the list, so they come in the
// order of their numbers.
#include <algorithm>

#include "corestore/korveld/records.h"
#include "corestore/layout/book_records.h"
#include "corestore/pages/book.h"
#include "corestore/shared/queries.h"

namespace korveld {
namespace {

// The numbers of a further generation would not fit into 32 bits.
constexpr int kMaxGenerations = 32;

class AncestorWalk {
public:
    explicit AncestorWalk(Book& book) : book_(book) {}

    void Run() {
        const BookParams& params = book_.params;
        const std::vector<int32_t> marriages = MarriagesOf(params.startRin);
        AddNode(1, params.startRin, marriages.empty() ? 0 : marriages.front(), 1);
        const int generations = std::min<int>(params.generations, kMaxGenerations);
        for (int32_t n = 0; n < book_.nodes.Count(); ++n) {
            book_.CheckSize(kAhnentafelTitle);
            const BookNode& node = book_.nodes[n];
            const bool endsLine = IsMetAgain(node) && params.repeatMode == BOOKREPEAT_ELIMINATE;
            if (!endsLine && node.generation < generations) AddParents(node);
        }
    }

private:
    // Their marriage is told once, with the father if he is known.
    void AddParents(const BookNode& child) {
        const auto [mrin, father, mother] = ParentsOf(child.rin);
        const int generation = child.generation + 1;
        if (father != 0) AddNode(2 * child.number, father, mrin, generation);
        if (mother != 0) AddNode(2 * child.number + 1, mother, father != 0 ? 0 : mrin, generation);
    }

    void AddNode(uint32_t number, int32_t rin, int32_t mrin, int32_t generation) {
        const Book::Place place = {.node = book_.nodes.Count()};
        const int32_t slot = book_.placeOfSlot.contains(rin) ? ++lastSlot_ : rin;
        book_.placeOfSlot[slot] = place;
        book_.nodes.Add({number, slot, rin, mrin, generation});
        book_.AddToIndex(rin, number, place);
    }

    Book& book_;
    int32_t lastSlot_ = DLLGETMAXRECORDCOUNT(STORE_INDIV);
};

}  // namespace

void GatherAncestors(Book& book) {
    AncestorWalk(book).Run();
}

}  // namespace korveld
