/*
 * Checks that reports come to an end, with sound pages, when the links between records are
 * damaged. The fixture builds a family, overwrites link bytes in the two record files and opens
 * the database again, so that the reports read the damage as stored data. The test then runs many
 * kinds of report over it and the family reunion list last. The test parameter seeds the damage,
 * so a failing instance can be run again with the same links.
 */
#include <cstddef>
#include <random>

#include "app/model/options.h"
#include "bench/sample/family.h"
#include "corestore/korveld/chart_pages.h"
#include "corestore/korveld/database.h"
#include "corestore/records/layouts.h"
#include "reports/job/report_job.h"
#include "reports/lists/contact_list.h"
#include "tests/reports/support/recorded_report.h"
#include "tests/support/database_test.h"

namespace test {
namespace {

using namespace marrowfen;
using korveld::IndivFileRecord;
using korveld::MarrFileRecord;

constexpr sample::FamilySize kSize = {60, 25, 10};
constexpr int kTanglesPerFile = 10;

// Links lead to anyone at all: round in circles, to the wrong family, or past the end of the file.
class TangledFamilyTest : public DatabaseTest, public testing::WithParamInterface<int> {
protected:
    TangledFamilyTest() {
        sample::BuildFamily({.size = kSize});
        // Closed before its files are changed and opened again afterwards, as records held in
        // memory could otherwise hide the damage or be written over it.
        DLLCLOSEDBFILE();
        Tangle("indiv2.dat", sizeof(IndivFileRecord), kSize.individuals,
               {offsetof(IndivFileRecord, olderSibling), offsetof(IndivFileRecord, firstMarriage),
                offsetof(IndivFileRecord, parents)});
        Tangle("marr2.dat", sizeof(MarrFileRecord), kSize.marriages,
               {offsetof(MarrFileRecord, husband), offsetof(MarrFileRecord, wife),
                offsetof(MarrFileRecord, youngestChild), offsetof(MarrFileRecord, husbandsNext),
                offsetof(MarrFileRecord, wifesNext)});
        EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    }

    // Gives 1 to highest, both included: the remainder is 0 to highest - 1, and one is added.
    int UpTo(int highest) { return 1 + static_cast<int>(random_() % highest); }

private:
    void Tangle(const char* file, size_t recordSize, int count, const std::vector<size_t>& links) {
        std::string bytes = ReadFile(DatabaseFile(file));
        for (int i = 0; i < kTanglesPerFile; ++i) {
            // At least one record's length is skipped, so the slot at the start of the file is
            // never hit. The links take turns: with three of them, ten rounds hit the first four
            // times and the others three times each.
            const size_t at = UpTo(count) * recordSize + links[i % links.size()];
            // Only the first byte of the link changes. Even rounds draw from the individuals and
            // five beyond them, odd rounds from the marriages, whatever the link is meant to lead
            // to.
            bytes[at] = static_cast<char>(UpTo(i % 2 ? kSize.marriages : kSize.individuals + 5));
        }
        WriteFile(DatabaseFile(file), bytes);
    }

    // Initialised before the constructor's body, which already draws on it through Tangle.
    std::mt19937 random_{static_cast<uint32_t>(GetParam())};
};

TEST_P(TangledFamilyTest, EveryReportEndsInSoundPages) {
    AppOptions options;
    options.PrCheckMCOrder = options.MrgDOB = options.FamReunAll = true;
    options.BkRepeat = GetParam() % 3;
    ReportParams params = {.generations = 199,
                           .endRin = kSize.individuals,
                           .notes = 1,
                           .index = true,
                           .otherMarriages = true,
                           .alphaEnd = "Z~"};
    for (const ReportKind kind :
         {RPT_PEDIGREE, RPT_FAMILY_GROUP, RPT_ANCESTRY, RPT_DESCENDANCY, RPT_INDIV_SUMMARY,
          RPT_UNLINKED, RPT_DUPLICATES, RPT_BY_RIN, RPT_BY_ALPHA, RPT_PROBLEMS,
          RPT_MISSING_ORDINANCES, RPT_MISSING_SEALINGS, RPT_AHNENTAFEL, RPT_MODIFIED_REGISTER}) {
        SCOPED_TRACE(kind);
        const bool goesUp = kind == RPT_PEDIGREE || kind == RPT_ANCESTRY || kind == RPT_AHNENTAFEL;
        // Kinds that climb to ancestors start from the highest number; the others start from 1,
        // which together with endRin spans all the individuals.
        params.startRin = goesUp ? kSize.individuals : 1;
        params.mrin = UpTo(kSize.marriages);
        params.type = kind == RPT_PEDIGREE ? PEDTYPE_CASCADING : 1;
        CReportJob job(kind, params, options);
        // Damage may leave a report without pages, and that is accepted. Only a report that has
        // some goes on to the check of its pages.
        if (!Record(job).empty()) RecordSoundPages(job);
    }
    EXPECT_TRUE(WriteFamilyReunionList(PathOf("reunion.lst"), 1, options));
}

INSTANTIATE_TEST_SUITE_P(Seeds, TangledFamilyTest, testing::Range(0, 3));

}  // namespace
}  // namespace test
