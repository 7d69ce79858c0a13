/*
 * Runs the database check into a report file and cuts that text into single findings.
 */
#include <algorithm>

#include "corestore/korveld/maintenance.h"
#include "tests/support/database_test.h"

namespace test {

std::vector<std::string> DatabaseTest::CheckDatabase(bool repair) {
    // A Host of its own keeps the check's messages out of the test's.
    const ScriptedHost quiet;
    const std::string path = PathOf("checkfix.rpt");
    EXPECT_EQ(DLLCHECKDBFILES(directory.c_str(), directory.c_str(), path.c_str(), repair, 0), 1);
    if (!platform::FileExists(path)) return {};

    std::string report = ReadFile(path);
    std::erase(report, '\r');
    // Without that closing part rfind gives npos, and min then keeps the whole report.
    report.resize(std::min(report.rfind("\n\n\nTotal errors"), report.size()));

    constexpr std::string_view kStart = "\n\nERROR: ";
    std::vector<std::string> findings;
    for (size_t at = report.find(kStart); at != std::string::npos;) {
        const size_t start = at + kStart.size();
        at = report.find(kStart, start);
        // After the last finding `at` is npos, and substr limits the length to what is left.
        findings.push_back(report.substr(start, at - start));
    }
    return findings;
}

}  // namespace test
