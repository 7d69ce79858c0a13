// Which report is wanted, and of whom.
#pragma once

#include <cstdint>
#include <string>

namespace marrowfen {

enum ReportKind {
    RPT_PEDIGREE = 1,
    RPT_FAMILY_GROUP,
    RPT_ANCESTRY,
    RPT_DESCENDANCY,
    RPT_INDIV_SUMMARY,
    RPT_UNLINKED = 100,
    RPT_DUPLICATES,
    RPT_BY_RIN,
    RPT_BY_ALPHA,
    RPT_PROBLEMS,
    RPT_FAMILY_REUNION,
    RPT_MISSING_ORDINANCES,
    RPT_MISSING_SEALINGS,
    RPT_AHNENTAFEL = 200,
    RPT_MODIFIED_REGISTER,
};

// What a report needs besides AppOptions. Record numbers are the stored ones, not those shown.
struct ReportParams {
    // Pedigree: 0 blank form, 1 single, 2 cascading. Family group: as FgrType.
    int type = 0;
    // Pedigree, cascading family group, ancestry and descendancy.
    int generations = 0;
    // The starting person, or the first of a range.
    int32_t startRin = 0;
    // Pedigree: the starting person's marriage, or 0. Family group: the family.
    int32_t mrin = 0;
    int32_t endRin = 0;

    // Pedigree: the first person of chart `firstChart` is also no. `sameAsPosition` on chart
    // `sameAsChart`, and continuation charts count from `contChart`.
    int gensPerPage = 4;
    int firstChart = 1;
    int sameAsChart = 1;
    int sameAsPosition = 1;
    int contChart = 2;

    // Family group: 0 none, 1 source notes, 2 all. Individual summary: 0 or 1.
    int notes = 0;
    // Family group: the starting person is 0 a parent, 1 a child.
    int member = 0;
    // Pedigree: an index is printed. Ancestry and descendancy: every page has the titles.
    bool index = false;
    bool indexOnly = false;
    bool otherMarriages = false;

    // The list by name. The end has "~" appended, to take in every name that begins with it.
    std::string alphaStart;
    std::string alphaEnd;
};

}  // namespace marrowfen
