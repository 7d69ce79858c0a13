/*
 * Lists the living descendants of a person, with the living spouses of those who have died, in
 * name order. The walk takes people from a queue, so a generation is finished before the next
 * begins, and sorts what it found at the end. The result stays in one shared list until it is
 * purged or another is made.
 */
#include <algorithm>

#include "corestore/korveld/list_pages.h"
#include "corestore/pages/paginator.h"
#include "corestore/shared/name_key.h"
#include "corestore/shared/queries.h"
#include "corestore/shared/report_texts.h"

using namespace korveld;

namespace {

// The contact list sorts by the surname and the first given name alone.
constexpr size_t kSortedColumns = 32;

struct Relative {
    NameKey nameKey;
    int32_t rin;
};

std::vector<Relative> livingRelatives;

// Someone counts as living when neither a death nor a burial is recorded, whatever their age.
bool IsLiving(const IndivRecord& person) {
    return IsEventEmpty(person.death) && IsEventEmpty(person.burial);
}

// Goes down from one person, generation by generation.
class DescendantWalk {
public:
    // Callable only on a temporary, because the result is moved out and the walk cannot be used
    // again.
    std::vector<Relative> From(int32_t rin) && {
        Reach(rin);
        while (!waiting_.IsEmpty()) {
            if (const auto person = ReadIndividual(waiting_.TakeFirst())) Visit(*person);
        }
        std::ranges::stable_sort(found_, {}, &Relative::nameKey);
        return std::move(found_);
    }

private:
    void Reach(int32_t rin) {
        // A person is marked when queued, not when visited, so two lines of descent to the same
        // person queue them once. The checked access throws for a number above MAX_RECORD_NUMBER,
        // which keeps the plain write below within bounds.
        if (reached_.at(rin)) return;
        reached_[rin] = true;
        waiting_.Add(rin);
    }

    void Visit(const IndivRecord& person) {
        ListIfLiving(person);
        for (const int32_t mrin : MarriagesOf(person.rin)) {
            // A spouse is listed in place of a descendant who has died. The children are followed
            // in either case.
            if (!IsLiving(person)) {
                const auto spouse = ReadIndividual(CoupleOf(mrin).PartnerOf(person.rin));
                if (spouse) ListIfLiving(*spouse);
            }
            for (const int32_t child : ChildrenOf(mrin)) Reach(child);
        }
    }

    void ListIfLiving(const IndivRecord& person) {
        if (!IsLiving(person) || listed_.at(person.rin)) return;
        listed_[person.rin] = true;
        found_.push_back({NameKeyOf(person, 0, kSortedColumns), person.rin});
    }

    ReportWorkList<int32_t> waiting_;
    // Kept apart: someone who is listed as a spouse may yet turn out to be a descendant, with
    // children from another marriage.
    std::vector<bool> reached_ = std::vector<bool>(MAX_RECORD_NUMBER + 1);
    // Copied from the member above for its size, so it has to be declared after it.
    std::vector<bool> listed_ = reached_;
    std::vector<Relative> found_;
};

}  // namespace

// The old list is purged first and the new one assigned only when the walk is complete, so a walk
// that fails leaves the list empty.
int16_t DOLIVINGDESCLIST(int32_t rin) {
    PURGELIVINGDESCLIST();
    return Guarded(false, [rin] {
        if (!IsLiveIndividual(rin)) return false;
        livingRelatives = DescendantWalk().From(rin);
        return true;
    });
}

int32_t GETNEXTLIVINGDESC(int32_t n) {
    return n >= 0 && n < std::ssize(livingRelatives) ? livingRelatives[n].rin : 0;
}

void PURGELIVINGDESCLIST() {
    livingRelatives = std::vector<Relative>();
}
