#pragma once

#include <gmock/gmock.h>

#include "app/model/options.h"
#include "reports/job/report_params.h"
#include "tests/reports/support/recorded_report.h"
#include "tests/support/database_test.h"

namespace test {

class ChartTest : public DatabaseTest {
protected:
    // Also checks that the pages are sound, and that no texts overlap.
    RecordedReport Print(marrowfen::ReportKind kind, const marrowfen::ReportParams& params,
                         platform::Size size = kLetter,
                         platform::Medium medium = platform::Medium::Paper);

    // A clan in which many couples are cousins and some parents are unknown. Each generation has
    // `width` people, and RIN 1 belongs to the first. Returns someone of the last.
    static int32_t AddInbredClan(int generations, int width, unsigned seed);
    // Everyone has names, places and dates as wide as they can be, and all ordinances done.
    static int32_t AddWidestPerson(char sex);
    static int32_t AddWidestMarriage(int32_t husband, int32_t wife, int32_t child);

    marrowfen::AppOptions options;
};

// The number after the hyphen in "Ann REED-17 (b.1850)"; 0 when there is none.
int32_t RinIn(const std::string& text);

}  // namespace test
