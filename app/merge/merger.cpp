#include "app/merge/merger.h"

#include <algorithm>

#include "app/editors/individual_store.h"
#include "app/model/append_notes.h"
#include "corestore/korveld/indexes.h"
#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "corestore/shared/queries.h"

namespace marrowfen {
namespace {

using Mrins = std::vector<int32_t>;

bool IsPartnerIn(int32_t mrin, int32_t rin) {
    const korveld::Couple couple = korveld::CoupleOf(mrin);
    return couple.husband == rin || couple.wife == rin;
}

bool AdoptChild(int32_t mrin, int32_t child) {
    return DLLSETRELATION(0, child, REL_CHILDREN, mrin) == 0;
}

// The primary leaves any former parents, and takes the duplicate's place among the children.
bool TakeParents(int32_t primary, int32_t duplicate) {
    const int32_t former = korveld::ParentsOf(primary).mrin;
    const int32_t mrin = korveld::ParentsOf(duplicate).mrin;
    // A parent merged with a child does not become her own parent.
    if (IsPartnerIn(mrin, primary)) return true;
    if (former != 0 && DLLUNSETRELATION(primary, former, REL_CHILDREN) != 0) return false;
    if (mrin == 0) return true;

    std::vector<int32_t> children = korveld::ChildrenOf(mrin);
    std::ranges::replace(children, duplicate, primary);
    return DLLUNSETRELATION(duplicate, mrin, REL_CHILDREN) == 0 && AdoptChild(mrin, primary) &&
           DLLSETORDER(mrin, children.data(), REL_CHILDREN, std::ssize(children));
}

bool WeddingDatesDiffer(int32_t first, int32_t second) {
    const auto dateOf = [](int32_t mrin) {
        const std::optional<MarrRecord> record = korveld::ReadMarriage(mrin);
        return record ? FormatDate(record->marriage.date) : std::string();
    };
    const std::string one = dateOf(first);
    const std::string other = dateOf(second);
    return !one.empty() && !other.empty() && one != other;
}

// 0 for none. When the duplicate married one spouse on two dates, neither repeats the other.
int32_t SameMarriageAs(int32_t mrin, const Mrins& taken) {
    const korveld::Couple couple = korveld::CoupleOf(mrin);
    if (couple.husband == 0) return 0;
    for (const int32_t other : korveld::MarriagesOf(couple.husband)) {
        if (other == mrin || korveld::CoupleOf(other).wife != couple.wife) continue;
        if (!std::ranges::count(taken, other) || !WeddingDatesDiffer(mrin, other)) return other;
    }
    return 0;
}

bool FillGaps(CMarriage& kept, const CMarriage& other) {
    MergeEventField(kept.marriage, other.marriage);
    MergeOrdinanceField(kept.sealing, other.sealing);
    if (kept.status != 'Y' && kept.status != 'N') kept.status = other.status;
    MarrRecord record;
    kept.SaveToRecord(record);
    return DLLUPDATERECORD(kept.mrin, STORE_MARR, &record, /*isNew=*/0, /*caseFix=*/0);
}

// Joins the marriage with one other of the same couple, if there is one, under the lower MRIN.
// `taken` has the numbers under which the duplicate's marriages now stand, and gets this one's.
bool CombineSameSpouseMarriages(int32_t mrin, Mrins& taken) {
    const int32_t other = SameMarriageAs(mrin, taken);
    taken.push_back(other ? std::min(mrin, other) : mrin);
    if (other == 0) return true;
    const MarriagePtr kept = LoadMarriage(std::min(mrin, other));
    const MarriagePtr removed = LoadMarriage(std::max(mrin, other));
    if (!kept || !removed) return true;

    const auto adopt = [&kept](int32_t child) { return AdoptChild(kept->mrin, child); };
    return FillGaps(*kept, *removed) &&
           std::ranges::all_of(korveld::ChildrenOf(removed->mrin), adopt) &&
           DLLUNLINKRIN(removed->mrin, STORE_MARR) == 0 &&
           DLLDELETERECORD(removed->mrin, STORE_MARR);
}

bool TakeMarriage(int32_t primary, int32_t duplicate, int32_t mrin, Mrins& taken) {
    // A child merged with a parent does not become her own parent, and nobody marries herself.
    if (korveld::ParentsOf(primary).mrin == mrin || IsPartnerIn(mrin, primary)) return true;
    const korveld::Couple couple = korveld::CoupleOf(mrin);
    const int16_t role = couple.husband == duplicate ? REL_HUSBAND : REL_WIFE;
    return DLLSETRELATION(couple.PartnerOf(duplicate), primary, role, mrin) > 0 &&
           CombineSameSpouseMarriages(mrin, taken);
}

bool TakeLinks(int32_t primary, int32_t duplicate, const MergePlan& plan) {
    // The parents come first, since they decide which marriage the primary may not take.
    if (plan.fields[kParentsField] && !TakeParents(primary, duplicate)) return false;
    Mrins taken;
    return std::ranges::all_of(plan.marriages, [&](int32_t mrin) {
        return TakeMarriage(primary, duplicate, mrin, taken);
    });
}

bool Remove(int32_t duplicate, int32_t matchPosition) {
    if (DLLUNLINKRIN(duplicate, STORE_INDIV) != 0) return false;
    DLLDELMATCH(matchPosition);
    return DLLDELETERECORD(duplicate, STORE_INDIV);
}

}  // namespace

bool MergeIndividuals(CIndividual primary, const CIndividual& duplicate, const MergePlan& plan) {
    // Looked up now, because a position found earlier may since have passed to somebody else. If
    // the changes below outdate the index, it ignores the position.
    const int32_t matchPosition =
        plan.keepMatchIndex ? DLLGETMATCHRIN(duplicate.rin, /*idMode=*/0) : -1;

    CopyFields(primary, duplicate, plan.fields);
    // Marriages are chained by sex, so somebody who takes one on needs the sex of that role.
    char& sex = primary.Full().sex;
    if (!korveld::KnownSex(sex) && !plan.marriages.empty()) sex = SexByMarriage(duplicate.rin);

    return UpdateIndividual(primary) &&
           (!plan.appendNotes || AppendParagraphs(primary.rin, korveld::NotesOf(duplicate.rin))) &&
           TakeLinks(primary.rin, duplicate.rin, plan) && Remove(duplicate.rin, matchPosition);
}

}  // namespace marrowfen
