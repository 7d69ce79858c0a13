#include "app/transfer/core/export_selection.h"

#include <unordered_map>

#include "corestore/korveld/records.h"
#include "corestore/shared/queries.h"
#include "gedcom/trelox.h"

namespace marrowfen {
namespace {

// Why a record is selected. The first two can be combined.
enum SelectionMark : int16_t { SEL_ANCESTOR = 1, SEL_DESCENDANT = 2, SEL_SPOUSE = 4 };

void Mark(int16_t which, int32_t number, SelectionMark mark) {
    if (!number) return;
    const int16_t old = TRELOXGETTMPREC(number, which);
    if (mark == SEL_SPOUSE && old) return;
    TRELOXADDTMPREC(number, (old & ~SEL_SPOUSE) | mark, which);
}

// Breadth-first walks in one direction. A person is passed over only when an earlier walk went at
// least as far beyond them, so no selection takes anything from another, and a loop ends.
class Walker {
public:
    explicit Walker(int16_t queue) : queue_(queue) {}

    // Calls visit(rin, generationsLeft) for the start and for everyone whom a visit passes to
    // Follow. A visit with no generations left follows nobody.
    template <typename Visit>
    void Walk(int32_t start, int generations, Visit visit) {
        generation_ = 0;
        Follow(start);
        while (const ExportQueueEntry* first = TRELOXGETQUEUE(queue_)) {
            const int32_t rin = first->number;
            generation_ = first->generation;
            TRELOXREMOVEQUEUE(queue_);
            const int left = generations + 1 - generation_;
            if (GoesFurther(rin, left)) visit(rin, left);
        }
    }

    void Follow(int32_t rin) {
        const ExportQueueEntry entry = {rin, static_cast<int16_t>(generation_ + 1)};
        if (rin && !TRELOXADDQUEUE(&entry, queue_)) failed_ = true;
    }

    bool Failed() const { return failed_; }

private:
    bool GoesFurther(int32_t rin, int generationsLeft) {
        int& reach = reach_.try_emplace(rin, -1).first->second;
        if (generationsLeft <= reach) return false;
        reach = generationsLeft;
        return true;
    }

    int16_t queue_;
    int generation_ = 0;
    std::unordered_map<int32_t, int> reach_;
    bool failed_ = false;
};

void MarkFamily(int32_t mrin) {
    Mark(TMPREC_MARR, mrin, SEL_ANCESTOR);
    const korveld::Couple couple = korveld::CoupleOf(mrin);
    Mark(TMPREC_INDIV, couple.husband, SEL_ANCESTOR);
    Mark(TMPREC_INDIV, couple.wife, SEL_ANCESTOR);
    for (const int32_t child : korveld::ChildrenOf(mrin)) Mark(TMPREC_INDIV, child, SEL_ANCESTOR);
}

void MarkDescendants(Walker& down, int32_t start, int generations) {
    down.Walk(start, generations, [&](int32_t rin, int generationsLeft) {
        Mark(TMPREC_INDIV, rin, SEL_DESCENDANT);
        if (generationsLeft == 0) return;
        for (const int32_t mrin : korveld::MarriagesOf(rin)) {
            Mark(TMPREC_MARR, mrin, SEL_DESCENDANT);
            Mark(TMPREC_INDIV, korveld::CoupleOf(mrin).PartnerOf(rin), SEL_SPOUSE);
            for (const int32_t child : korveld::ChildrenOf(mrin)) down.Follow(child);
        }
    });
}

bool MarkAncestors(Walker& down, const ExportSelection& selection) {
    // Each selection goes up anew, since it may bring more descendants than an earlier one.
    Walker up(QUEUE_ANCESTORS);
    up.Walk(selection.number, selection.generations, [&](int32_t rin, int generationsLeft) {
        Mark(TMPREC_INDIV, rin, SEL_ANCESTOR);
        if (selection.descendantGenerations > 0) {
            MarkDescendants(down, rin, selection.descendantGenerations);
        }
        if (generationsLeft == 0) return;
        const korveld::Parents parents = korveld::ParentsOf(rin);
        Mark(TMPREC_MARR, parents.mrin, SEL_ANCESTOR);
        up.Follow(parents.father);
        up.Follow(parents.mother);
    });
    return !up.Failed();
}

}  // namespace

bool MarkSelections(const std::vector<ExportSelection>& selections) {
    if (!TRELOXINITTMPFILES(DLLGETMAXRECORDCOUNT(STORE_INDIV), DLLGETMAXRECORDCOUNT(STORE_MARR))) {
        return false;
    }
    Walker down(QUEUE_DESCENDANTS);
    for (const ExportSelection& selection : selections) {
        if (selection.kind == EXPSEL_INDIVIDUAL) Mark(TMPREC_INDIV, selection.number, SEL_ANCESTOR);
        if (selection.kind == EXPSEL_FAMILY) MarkFamily(selection.number);
        if (selection.kind == EXPSEL_DESCENDANTS) {
            MarkDescendants(down, selection.number, selection.generations);
        }
        if (selection.kind == EXPSEL_ANCESTORS && !MarkAncestors(down, selection)) return false;
    }
    return !down.Failed();
}

}  // namespace marrowfen
