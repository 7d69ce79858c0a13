/*
 * Checks whether somebody may take a place in a family, and makes or undoes the link through
 * DLLSETRELATION and DLLUNSETRELATION. MayAdd and CheckLinkCandidate are the tests to make
 * beforehand; LinkRelative calls neither of them and goes straight to the helper for the role. A
 * link always goes through a marriage: the parents' one for a father or mother, the chosen one or
 * another for a spouse or child. The FamilyGroup is only read, so after a change it no longer
 * matches the database.
 */
#include "app/family/linking.h"

#include "app/editors/individual_store.h"
#include "app/model/capacity.h"
#include "app/model/deletion.h"
#include "app/model/family.h"
#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "corestore/shared/queries.h"
#include "platform/host.h"
#include "res/strings/family.h"

namespace marrowfen {
namespace {

bool IsParent(FamilyRole role) {
    return role == FamilyRole::Father || role == FamilyRole::Mother;
}

// 0 when it is unknown.
char SexOf(int32_t rin) {
    return korveld::KnownSex(static_cast<char>(DLLGETSEX(rin)));
}

// Anybody not known to be male counts as a wife, an unknown sex included. MayAdd turns away a
// primary of unknown sex before a spouse or child is added.
int16_t PartnerRelationOf(int32_t rin) {
    return SexOf(rin) == 'M' ? REL_HUSBAND : REL_WIFE;
}

bool HasVacancy(const FamilyGroup& family) {
    return family.mrin != 0 && family.Member(FamilyRole::Spouse) == 0;
}

// Whether filling the place takes a marriage the family does not have yet. A spouse can go into a
// vacancy and a child into the chosen marriage.
bool NeedsMarriage(const FamilyGroup& family, FamilyRole role) {
    if (IsParent(role)) return family.parents.mrin == 0;
    return role == FamilyRole::Spouse ? !HasVacancy(family) : family.mrin == 0;
}

// Null when there is none.
const char* ObjectionTo(const FamilyGroup& family, FamilyRole role, int32_t rin) {
    if (rin == family.primary) return text::kLinkedToItself;
    if (rin == family.parents.father) return text::kAlreadyFather;
    if (rin == family.parents.mother) return text::kAlreadyMother;

    // The marriage that the candidate is a child of, or 0. Having one rules out a second set of
    // parents, whichever family it is.
    const int32_t bornTo = korveld::ParentsOf(rin).mrin;
    if (role == FamilyRole::Child && bornTo != 0) return text::kAlreadyChild;
    // A brother or a sister would become their own parent.
    if (IsParent(role) && bornTo != 0 && bornTo == family.parents.mrin) {
        return text::kAlreadyChildHere;
    }
    // Goes through all the primary's marriages, not just the chosen one, so that neither a present
    // spouse nor a child of another marriage gets a second place here.
    for (const int32_t mrin : family.marriages) {
        if (korveld::CoupleOf(mrin).PartnerOf(family.primary) == rin) return text::kAlreadySpouse;
        if (mrin == bornTo) return text::kAlreadyChildHere;
    }

    const char wanted = SexFor(family, role);
    // A sex that is not recorded is taken from the person's marriages. Only two known and
    // different sexes are an objection: wanted 'M' against 'F' is refused, 'M' against 0 passes.
    const char sex = SexOf(rin) != 0 ? SexOf(rin) : SexByMarriage(rin);
    if (wanted == 0 || sex == 0 || sex == wanted) return nullptr;
    return wanted == 'M' ? text::kMustBeMale : text::kMustBeFemale;
}

// DLLSETRELATION, which answers -1 once it has told the user why not.
std::optional<Link> SetRelation(int32_t a, int32_t b, int16_t relation, int32_t mrin, bool isNew) {
    const int32_t joined = DLLSETRELATION(a, b, relation, mrin);
    if (joined < 0) return std::nullopt;
    // An answer of 0 means that the mrin passed in still holds. With mrin 12, an answer of 0 gives
    // 12 and an answer of 57 gives 57.
    return Link{joined != 0 ? joined : mrin, isNew};
}

std::optional<Link> LinkParent(const FamilyGroup& family, int16_t relation, int32_t parent,
                               const MarriageChooser& chooseMarriage) {
    // A child has one parents' marriage, so with one already there is nothing to choose.
    const bool isNew = family.parents.mrin == 0;
    // isNew stays true even if the user picks a marriage that the parent already has, because it
    // is still new to the primary.
    const int32_t mrin = isNew ? chooseMarriage(parent, MarriageFilter::All) : 0;
    return SetRelation(family.primary, parent, relation, mrin, isNew);
}

// Tries three places in turn: a marriage of the newcomer's that lacks a spouse, the vacancy in the
// chosen marriage, and last a new marriage.
std::optional<Link> LinkSpouse(const FamilyGroup& family, int32_t spouse,
                               const MarriageChooser& chooseMarriage) {
    const int16_t primaryAs = PartnerRelationOf(family.primary);
    if (const int32_t mrin = chooseMarriage(spouse, MarriageFilter::WithoutSpouse)) {
        // The primary joins the newcomer's marriage here, so the primary is the one being placed.
        // Below, the newcomer is placed and takes the opposite relation.
        return SetRelation(spouse, family.primary, primaryAs, mrin, false);
    }
    const bool fillsVacancy = HasVacancy(family) && platform::Confirm(text::kUseCurrentMarriage);
    // MayAdd does not ask for room for a marriage while there is a vacancy, so a user who declines
    // the vacancy has to be checked here.
    if (!fillsVacancy && !HasRoomFor(STORE_MARR)) return std::nullopt;
    return SetRelation(family.primary, spouse, primaryAs == REL_HUSBAND ? REL_WIFE : REL_HUSBAND,
                       fillsVacancy ? family.mrin : 0, !fillsVacancy);
}

std::optional<Link> LinkChild(const FamilyGroup& family, int32_t child) {
    if (family.mrin != 0) return SetRelation(0, child, REL_CHILDREN, family.mrin, false);
    // One call makes the marriage and both its links, so a failure leaves no marriage behind.
    const int16_t relation = SexOf(family.primary) == 'M' ? REL_FATHER : REL_MOTHER;
    return SetRelation(child, family.primary, relation, 0, true);
}

const char* UnlinkQuestion(FamilyRole role) {
    if (role == FamilyRole::Father) return text::kUnlinkFather;
    if (role == FamilyRole::Mother) return text::kUnlinkMother;
    return role == FamilyRole::Spouse ? text::kUnlinkSpouse : text::kUnlinkChild;
}

}  // namespace

bool MayAdd(const FamilyGroup& family, FamilyRole role) {
    if (!HasRoomFor(STORE_INDIV)) return false;
    // A marriage without a primary has no sex to check, and adding parents does not depend on it.
    if (!IsParent(role) && family.primary != 0 && SexOf(family.primary) == 0) {
        platform::Warn(role == FamilyRole::Spouse ? text::kSexNeededForSpouse
                                                  : text::kSexNeededForChild);
        return false;
    }
    return !NeedsMarriage(family, role) || HasRoomFor(STORE_MARR);
}

char SexFor(const FamilyGroup& family, FamilyRole role) {
    if (IsParent(role)) return role == FamilyRole::Father ? 'M' : 'F';
    if (role == FamilyRole::Spouse) return SexOf(family.primary) == 'M' ? 'F' : 'M';
    return 0;
}

std::string SurnameFor(const FamilyGroup& family, FamilyRole role) {
    if (role != FamilyRole::Father && role != FamilyRole::Child) return {};
    // A father shares the primary's surname. A child takes the father's, who is the primary if
    // male and otherwise the husband of the chosen marriage.
    const bool fromPrimary = role == FamilyRole::Father || SexOf(family.primary) == 'M';
    const IndividualPtr source =
        LoadIndividual(fromPrimary ? family.primary : family.couple.husband, Level::Names);
    return source ? source->surname : std::string();
}

bool CheckLinkCandidate(const FamilyGroup& family, FamilyRole role, int32_t rin) {
    const char* objection = ObjectionTo(family, role, rin);
    if (objection) platform::Warn(objection);
    return !objection;
}

std::optional<Link> LinkRelative(const FamilyGroup& family, FamilyRole role, int32_t rin,
                                 const MarriageChooser& chooseMarriage) {
    if (IsParent(role)) {
        const int16_t relation = role == FamilyRole::Father ? REL_FATHER : REL_MOTHER;
        return LinkParent(family, relation, rin, chooseMarriage);
    }
    if (role == FamilyRole::Spouse) return LinkSpouse(family, rin, chooseMarriage);
    if (role == FamilyRole::Child) return LinkChild(family, rin);
    // Only Primary is left: the person becomes husband or wife, by their own sex, in a marriage
    // that already exists.
    return SetRelation(0, rin, PartnerRelationOf(rin), family.mrin, false);
}

bool UnlinkRelative(const FamilyGroup& family, FamilyRole role, int32_t rin,
                    const FamilySettings& settings) {
    if (!platform::MayProceed(UnlinkQuestion(role), platform::Icon::Question)) return false;

    const int32_t mrin = IsParent(role) ? family.parents.mrin : family.mrin;
    // The side is read from the marriage itself and not from the person's sex, so that it names
    // the link as it is recorded.
    const int16_t partnerAs = korveld::CoupleOf(mrin).husband == rin ? REL_HUSBAND : REL_WIFE;
    const int16_t relation = role == FamilyRole::Child ? int16_t{REL_CHILDREN} : partnerAs;
    if (DLLUNSETRELATION(rin, mrin, relation) != 0) return false;
    // Comes after the unlinking, since only then can the marriage have become empty. The result is
    // true whatever the user answers to the offer.
    OfferToDeleteIfEmpty(mrin, settings);
    return true;
}

}  // namespace marrowfen
