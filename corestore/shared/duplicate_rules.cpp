/*
 * Decides whether a candidate may be the same person as a primary. A test copies the primary's
 * record and the rules and looks up the primary's parents once, when it is built. Passes then
 * compares the two records in hand, and turns to the families only if those agree, since a
 * candidate's parents cost further reads. A missing middle name, ID or parent counts as agreement.
 * CandidateYears states the limits of YearsAgree as a range, so that a caller can narrow the
 * search beforehand.
 */
#include "corestore/shared/duplicate_rules.h"

#include <cstdlib>

#include "corestore/shared/report_texts.h"
#include "corestore/shared/soundex.h"
#include "platform/text.h"

namespace korveld {
namespace {

using platform::FieldText;

// The result refers into `person`, which must outlive it. It may still be an unset date, when
// neither is set, so callers check it with IsDateSet.
const DateValue& BirthOrChristening(const IndivRecord& person) {
    return IsDateSet(person.birth.date) ? person.birth.date : person.christening.date;
}

bool SoundAlike(std::string_view first, std::string_view second) {
    return SoundexKey(first) == SoundexKey(second);
}

// Names are compared by position: "Ann Lee" and "Lee Ann" as middle names disagree, while "Ann"
// alone agrees with "Ann Lee".
bool MiddleNamesAgree(const IndivRecord& first, const IndivRecord& second) {
    for (const int middle : {1, 2}) {
        const std::string_view one = FieldText(first.given[middle]);
        const std::string_view other = FieldText(second.given[middle]);
        if (!one.empty() && !other.empty() && !SoundAlike(one, other)) return false;
    }
    return true;
}

bool IdsAgree(const IndivRecord& first, const IndivRecord& second) {
    const std::string_view one = FieldText(first.id);
    const std::string_view other = FieldText(second.id);
    return one.empty() || other.empty() || one == other;
}

std::string SoundOfParent(int32_t rin) {
    const std::optional<IndivRecord> parent = ReadIndividual(rin);
    if (!parent) return {};
    // The blank keeps this from being empty even for a parent without names, so only a parent who
    // has no record counts as unknown.
    return SoundexKey(FieldText(parent->surname)) + ' ' + SoundexKey(FieldText(parent->given[0]));
}

// A parent who is unknown agrees with anybody.
bool ParentsAgree(const std::string& firstSound, const std::string& secondSound) {
    return firstSound.empty() || secondSound.empty() || firstSound == secondSound;
}

}  // namespace

// A date that is set but has no year gives 0, which is not the same as nothing.
std::optional<int> ComparedYear(const IndivRecord& person) {
    const DateValue& date = BirthOrChristening(person);
    return IsDateSet(date) ? std::optional<int>(date.year) : std::nullopt;
}

// YearsAgree lets a dated candidate pass against an undated primary, so it is this check that
// keeps undated primaries out.
bool IsWorthMatching(const IndivRecord& person, const DuplicateRules& rules) {
    return (rules.includeUndated || IsDateSet(BirthOrChristening(person))) &&
           (rules.includeNoSurname || !FieldText(person.surname).empty());
}

Parentage Parentage::Of(int32_t rin) {
    const Parents parents = ParentsOf(rin);
    return {parents.father, SoundOfParent(parents.father), SoundOfParent(parents.mother)};
}

DuplicateTest::DuplicateTest(const IndivRecord& primary, const DuplicateRules& rules)
    : primary_(primary), parentage_(Parentage::Of(primary.rin)), rules_(rules) {}

bool DuplicateTest::Passes(const IndivRecord& candidate) const {
    return FactsAgree(candidate) && FamiliesAgree(candidate.rin, Parentage::Of(candidate.rin));
}

bool DuplicateTest::Passes(const IndivRecord& candidate, const Parentage& parentage) const {
    return FactsAgree(candidate) && FamiliesAgree(candidate.rin, parentage);
}

bool DuplicateTest::FactsAgree(const IndivRecord& candidate) const {
    return candidate.rin != primary_.rin && KnownSex(candidate.sex) == KnownSex(primary_.sex) &&
           (rules_.includeNoSurname || !FieldText(primary_.surname).empty()) &&
           YearsAgree(BirthOrChristening(candidate)) &&
           (!rules_.considerIds || IdsAgree(primary_, candidate)) &&
           (!rules_.considerMiddleNames || MiddleNamesAgree(primary_, candidate));
}

// With yearsApart at 10, 1850 agrees with 1860 but not with 1861. Under compareYearlessDates a
// yearless date lies 1850 years from 1850 and fails, while two yearless dates are 0 apart and
// pass.
bool DuplicateTest::YearsAgree(const DateValue& candidate) const {
    if (!IsDateSet(candidate)) return rules_.includeUndated;
    const DateValue& primary = BirthOrChristening(primary_);
    const bool comparable =
        rules_.compareYearlessDates ? IsDateSet(primary) : primary.year != 0 && candidate.year != 0;
    return !comparable || std::abs(primary.year - candidate.year) <= rules_.yearsApart;
}

std::optional<std::pair<int, int>> DuplicateTest::CandidateYears() const {
    const std::optional<int> year = ComparedYear(primary_);
    // Otherwise a year of 0 is not compared at all.
    if (!year || !rules_.compareYearlessDates) return std::nullopt;
    // Both ends are included, as in YearsAgree: 1850 with yearsApart at 10 gives 1840 to 1860.
    return std::pair(*year - rules_.yearsApart, *year + rules_.yearsApart);
}

bool DuplicateTest::FamiliesAgree(int32_t candidate, const Parentage& parentage) const {
    // A son often bears his father's name.
    const bool fatherAndSon = candidate == parentage_.father || parentage.father == primary_.rin;
    // This applies even when considerParents is off. Looking at the primary's sex is enough,
    // because FactsAgree has already matched the candidate's to it.
    if (primary_.sex == 'M' && fatherAndSon) return false;
    return !rules_.considerParents ||
           (ParentsAgree(parentage_.fatherSound, parentage.fatherSound) &&
            ParentsAgree(parentage_.motherSound, parentage.motherSound));
}

}  // namespace korveld
