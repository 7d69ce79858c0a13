#pragma once

#include <gmock/gmock.h>

#include "app/model/options.h"
#include "reports/job/report_params.h"
#include "tests/reports/support/recorded_report.h"
#include "tests/support/database_test.h"

namespace test {

// The shortest and narrowest page that a report is laid out for.
inline constexpr platform::Size kSmallestPage = {7750, 10000};

class SheetTest : public DatabaseTest {
protected:
    // Fails the test unless the pages are sound and no text runs into another or into a rule.
    RecordedReport Print(marrowfen::ReportKind kind, platform::Size paper = kLetter);

    // Every field is filled, with the widest dates, names and places that can be stored.
    static int32_t AddWidePerson(char sex);
    static int32_t AddWideMarriage(int32_t husband, int32_t wife);

    marrowfen::AppOptions options;
    marrowfen::ReportParams params;
};

}  // namespace test
