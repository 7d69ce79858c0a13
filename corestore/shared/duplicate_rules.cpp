#include "corestore/shared/duplicate_rules.h"

#include <cstdlib>

#include "corestore/shared/soundex.h"
#include "platform/text.h"

namespace korveld {
namespace {

using platform::FieldText;

bool IsSet(const DateValue& date) {
    return date.year != 0 || date.month != 0 || date.day != 0;
}

const DateValue& BirthOrChristening(const IndivRecord& person) {
    return IsSet(person.birth.date) ? person.birth.date : person.christening.date;
}

bool SoundAlike(std::string_view first, std::string_view second) {
    return SoundexKey(first) == SoundexKey(second);
}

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

// A parent who is unknown agrees with anybody.
bool ParentsAgree(int32_t firstRin, int32_t secondRin) {
    if (firstRin == 0 || secondRin == 0) return true;
    const std::optional<IndivRecord> first = ReadIndividual(firstRin);
    const std::optional<IndivRecord> second = ReadIndividual(secondRin);
    return !first || !second ||
           (SoundAlike(FieldText(first->surname), FieldText(second->surname)) &&
            SoundAlike(FieldText(first->given[0]), FieldText(second->given[0])));
}

}  // namespace

bool IsWorthMatching(const IndivRecord& person, const DuplicateRules& rules) {
    return (rules.includeUndated || IsSet(BirthOrChristening(person))) &&
           (rules.includeNoSurname || !FieldText(person.surname).empty());
}

DuplicateTest::DuplicateTest(const IndivRecord& primary, const DuplicateRules& rules)
    : primary_(primary), parents_(ParentsOf(primary.rin)), rules_(rules) {}

bool DuplicateTest::Passes(const IndivRecord& candidate) const {
    return candidate.rin != primary_.rin && FactsAgree(candidate) && FamiliesAgree(candidate);
}

bool DuplicateTest::FactsAgree(const IndivRecord& candidate) const {
    return KnownSex(candidate.sex) == KnownSex(primary_.sex) &&
           (rules_.includeNoSurname || !FieldText(primary_.surname).empty()) &&
           YearsAgree(BirthOrChristening(candidate)) &&
           (!rules_.considerIds || IdsAgree(primary_, candidate)) &&
           (!rules_.considerMiddleNames || MiddleNamesAgree(primary_, candidate));
}

bool DuplicateTest::YearsAgree(const DateValue& candidate) const {
    if (!IsSet(candidate)) return rules_.includeUndated;
    const DateValue& primary = BirthOrChristening(primary_);
    const bool comparable =
        rules_.compareYearlessDates ? IsSet(primary) : primary.year != 0 && candidate.year != 0;
    return !comparable || std::abs(primary.year - candidate.year) <= rules_.yearsApart;
}

bool DuplicateTest::FamiliesAgree(const IndivRecord& candidate) const {
    const Parents parents = ParentsOf(candidate.rin);
    // A son often bears his father's name.
    const bool fatherAndSon = candidate.rin == parents_.father || parents.father == primary_.rin;
    if (primary_.sex == 'M' && fatherAndSon) return false;
    return !rules_.considerParents || (ParentsAgree(parents_.father, parents.father) &&
                                       ParentsAgree(parents_.mother, parents.mother));
}

}  // namespace korveld
