// Whether two people whose names sound alike may be one and the same. The Merge dialog and the list
// of possible duplicates both walk the match index and put its entries to these tests.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "corestore/korveld/values.h"
#include "corestore/shared/queries.h"

namespace korveld {

struct DuplicateRules {
    bool includeUndated = false;  // People with neither a birth date nor a christening date.
    bool includeNoSurname = false;
    bool considerIds = false;
    bool considerMiddleNames = false;
    bool considerParents = true;
    int yearsApart = 10;
    // Compares a date that has no year, such as "See Notes", as the year 0. Otherwise it passes.
    bool compareYearlessDates = false;
};

// Whether a walk through the index looks for duplicates of this person at all.
bool IsWorthMatching(const IndivRecord& person, const DuplicateRules& rules);

// The year by which the tests compare ages; nothing for somebody with no date of birth or
// christening.
std::optional<int> ComparedYear(const IndivRecord& person);

// What the tests need to know of a person's parents.
struct Parentage {
    static Parentage Of(int32_t rin);

    int32_t father = 0;
    // How the surname and the first given name sound; empty for a parent who is unknown.
    std::string fatherSound;
    std::string motherSound;
};

// The tests against one primary.
class DuplicateTest {
public:
    DuplicateTest(const IndivRecord& primary, const DuplicateRules& rules);

    bool Passes(const IndivRecord& candidate) const;
    // For a candidate who is tested many times.
    bool Passes(const IndivRecord& candidate, const Parentage& parentage) const;
    // The first and last ComparedYear of a candidate with one who may pass; nothing when any may.
    std::optional<std::pair<int, int>> CandidateYears() const;

private:
    bool FactsAgree(const IndivRecord& candidate) const;
    bool YearsAgree(const DateValue& candidate) const;
    bool FamiliesAgree(int32_t candidate, const Parentage& parentage) const;

    IndivRecord primary_;
    Parentage parentage_;
    DuplicateRules rules_;
};

}  // namespace korveld
