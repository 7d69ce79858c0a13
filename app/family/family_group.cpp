/*
 * Gathers the people around one person or marriage into a FamilyGroup, with 0 for whoever is
 * unknown. OfPerson and OfMarriage read the store, and both settle on one marriage through Choose,
 * which loads its couple and children. The Near functions first find a live record, for use when
 * the wanted one may be gone. The result is a snapshot, so it must be built again after a change.
 */
#include "app/family/family_group.h"

#include <algorithm>

#include "app/model/family.h"
#include "corestore/korveld/relations.h"

namespace marrowfen {
namespace {

// A damaged chain reads as empty, which must not pass for a family without marriages or children.
void ReportDamage(int32_t number, int16_t relation) {
    DLLGETRELATIONCOUNT(number, relation, /*checkOption=*/1);
}

void Choose(FamilyGroup& family, int32_t preferredMrin) {
    if (family.marriages.empty()) return;
    // With marriages 18 and 30, a preference of 30 gives 30, while 0 or 45 gives 18.
    const bool offered = std::ranges::count(family.marriages, preferredMrin) > 0;
    family.mrin = offered ? preferredMrin : family.marriages.front();
    family.couple = korveld::CoupleOf(family.mrin);
    family.children = korveld::ChildrenOf(family.mrin);
    if (family.children.empty()) ReportDamage(family.mrin, REL_CHILDREN);
}

}  // namespace

FamilyGroup FamilyGroup::OfPerson(int32_t rin, int32_t preferredMrin) {
    FamilyGroup family;
    family.primary = rin;
    family.parents = korveld::ParentsOf(rin);
    family.marriages = korveld::MarriagesOf(rin);
    if (family.marriages.empty()) ReportDamage(rin, REL_SPOUSES);
    Choose(family, preferredMrin);
    return family;
}

FamilyGroup FamilyGroup::OfMarriage(int32_t mrin) {
    const korveld::Couple couple = korveld::CoupleOf(mrin);
    // The husband comes first, then the wife. With neither, the family has no primary and this
    // marriage is its only one.
    if (const int32_t partner = couple.husband != 0 ? couple.husband : couple.wife) {
        return OfPerson(partner, mrin);
    }
    FamilyGroup family;
    family.marriages = {mrin};
    Choose(family, mrin);
    return family;
}

FamilyGroup FamilyGroup::NearPerson(int32_t rin, int32_t preferredMrin) {
    // A primary of 0 becomes 1, so the search starts from a real number.
    const int32_t found = NearestLiveRin(std::max(rin, 1));
    return found != 0 ? OfPerson(found, preferredMrin) : FamilyGroup{};
}

FamilyGroup FamilyGroup::NearMarriage(int32_t mrin) {
    const int32_t found = NearestLiveMrin(mrin);
    return found != 0 ? OfMarriage(found) : FamilyGroup{};
}

int32_t FamilyGroup::Member(FamilyRole role, int childIndex) const {
    switch (role) {
        case FamilyRole::Primary:
            return primary;
        case FamilyRole::Father:
            return parents.father;
        case FamilyRole::Mother:
            return parents.mother;
        case FamilyRole::Spouse:
            return couple.PartnerOf(primary);
        case FamilyRole::Child:
            break;
    }
    // An index outside the list gives 0, so the default index of 0 is harmless when there are no
    // children.
    return childIndex >= 0 && childIndex < std::ssize(children) ? children[childIndex] : 0;
}

int FamilyGroup::ChosenIndex() const {
    // Choose takes mrin from the list, so it is found; with no marriages the result is 0.
    return static_cast<int>(std::ranges::find(marriages, mrin) - marriages.begin());
}

}  // namespace marrowfen
