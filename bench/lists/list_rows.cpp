// Every list with the whole database in range, and the contact list of the earliest person.
#include "bench/harness/harness.h"
#include "bench/report_timing/timed_report.h"
#include "bench/sample/people.h"
#include "corestore/korveld/database.h"
#include "platform/file.h"
#include "platform/path.h"
#include "reports/lists/contact_list.h"

namespace {

using namespace marrowfen;

constexpr int kUnlinkedPeople = 500;

// The sample family has none. Adding them also leaves the alphabetical index to be rebuilt.
void AddUnlinkedPeople() {
    DLLENABLEFILEFLUSH(0);
    // All 500 share one name, and differ in the last argument, which runs from 1500 to 1999.
    for (int i = 0; i < kUnlinkedPeople; ++i) sample::AddPerson("Una", "Stray", 'F', 1500 + i);
    DLLENABLEFILEFLUSH(1);
}

// The people are added before the report is made and outside the sample's own count, so
// setting.size does not include them.
template <ReportKind kind>
bench::TimedReport OpenList(const bench::Setting& setting) {
    bench::OpenFamily(setting);
    if (kind == RPT_UNLINKED) AddUnlinkedPeople();
    AppOptions options;
    options.PrCheckVesk = options.PrCheckMCOrder = true;
    // In ASCII the tilde comes after the letters, so a name such as Zyler still sorts before this
    // end, which a plain Z would cut off.
    return {kind, {.startRin = 1, .endRin = setting.size.individuals, .alphaEnd = "Z~"}, options};
}

// The lambda captures nothing, as kind is a template parameter, and so converts to the function
// pointer that Row holds.
template <ReportKind kind>
constexpr bench::Row FirstPage(const char* name, double targetMs = 500) {
    return {.name = name,
            .targetMs = targetMs,
            .wholeDatabase = true,
            .measure = [](const bench::Setting& setting) {
                return OpenList<kind>(setting).FirstPreviewPage();
            }};
}

// No growth check here, unlike for the first pages: a turn has to stay within 30 ms on the full
// family, and that is all.
template <ReportKind kind>
constexpr bench::Row PageTurn(const char* name) {
    return {.name = name, .targetMs = 30, .measure = [](const bench::Setting& setting) {
                return OpenList<kind>(setting).PageTurn();
            }};
}

double ContactList(const bench::Setting& setting) {
    bench::OpenFamily(setting);
    const std::string path = platform::JoinPath(setting.scratch, "contacts.lst");
    AppOptions options;
    options.FamReunAll = true;
    const double time = bench::Milliseconds([&] { WriteFamilyReunionList(path, 1, options); });
    // Reads the file after the clock has stopped. A missing file becomes an empty string, so both
    // a failed and an empty list fail the row.
    bench::Require(!platform::ReadWholeFile(path).value_or("").empty(), "a list of contacts");
    return time;
}

// The first page of the duplicates list has twice the usual limit, 1000 ms in place of the default
// 500, but the same growth check.
const bench::Rows kRows = {
    FirstPage<RPT_UNLINKED>("Unlinked individuals: first preview page"),
    FirstPage<RPT_DUPLICATES>("Duplicates list: first preview page", 1000),
    FirstPage<RPT_BY_RIN>("Individuals by RIN: first preview page"),
    FirstPage<RPT_BY_ALPHA>("Individuals by name: first preview page"),
    FirstPage<RPT_PROBLEMS>("Possible problems: first preview page"),
    FirstPage<RPT_MISSING_ORDINANCES>("Missing ordinances: first preview page"),
    FirstPage<RPT_MISSING_SEALINGS>("Missing sealings: first preview page"),
    PageTurn<RPT_DUPLICATES>("Duplicates list: page turn"),
    PageTurn<RPT_BY_ALPHA>("Individuals by name: page turn"),
    PageTurn<RPT_PROBLEMS>("Possible problems: page turn"),
    {.name = "Contact list of the earliest person",
     .targetMs = 500,
     .wholeDatabase = true,
     .measure = ContactList},
};

}  // namespace
