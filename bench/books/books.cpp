// Both books, of 5,000 people with notes and index.
#include "app/model/options.h"
#include "bench/harness/harness.h"
#include "bench/report_timing/timed_report.h"
#include "bench/sample/people.h"
#include "corestore/korveld/book_pages.h"
#include "corestore/korveld/database.h"
#include "platform/path.h"
#include "reports/books/book_text_file.h"

namespace {

using namespace marrowfen;

// In the pedigree built below, the parents of RIN n are RIN 2n and 2n + 1. An odd total therefore
// leaves no last father without his wife: 5000 is paired with 5001, and their child is 2500.
constexpr int32_t kPeople = 5001;  // One person and whole couples.
constexpr int32_t kStartRin = 1;

// A pedigree without gaps, in which everyone's RIN is their number.
void BuildAncestors() {
    using namespace sample;
    DLLENABLEFILEFLUSH(0);
    for (int32_t rin = 1; rin <= kPeople; ++rin) {
        // Fathers are even and mothers odd. The remainder makes surnames recur, so that RIN 1, 701
        // and 1401 share Name1.
        IndivRecord person =
            Person("Evelyn Ash", "Name" + std::to_string(rin % 700), rin % 2 ? 'F' : 'M');
        person.birth = person.death = Event(Date(1700, 3, 9), "Oakford, Fenshire, England");
        AddPerson(person);
        if (rin % 3 == 0) {
            SetNotes(rin,
                     "Held twelve acres of the manor and a share in the mill. Named in a will that "
                     "was proved the following spring.\r\n\r\n!Parish register");
        }
        // A couple is added with its second partner, when the three records exist. At RIN 7 the
        // man 6 marries the woman 7, with 7 / 2 = 3 as the child. RIN 1 is odd too, but has no
        // partner before it.
        if (rin > 1 && rin % 2 == 1) AddMarriage(rin - 1, rin, {rin / 2}, person.birth);
    }
}

// The new database goes into the scratch directory, so the copy of the sample family stays
// unopened. RINs can be told in advance just because this database starts empty.
void OpenPeopleFor(ReportKind kind, const bench::Setting& setting) {
    const char* directory = setting.scratch.c_str();
    bench::Require(DLLCREATEDBFILE(directory) && DLLOPENDBFILE(directory) == 1, "a new database");
    if (kind == RPT_AHNENTAFEL) return BuildAncestors();
    sample::BuildFamily({.size = {kPeople, 2150, 1550}});
}

template <ReportKind kind, double (bench::TimedReport::*measure)()>
double Preview(const bench::Setting& setting) {
    OpenPeopleFor(kind, setting);
    bench::TimedReport book(kind, {.startRin = kStartRin});
    const double milliseconds = (book.*measure)();
    // Asked after the clock has stopped: a book that dropped people would otherwise pass for a
    // fast one.
    bench::Require(GETAHNENMODIDX(kPeople - 1), "everyone in the index");
    return milliseconds;
}

template <ReportKind kind>
constexpr auto FirstPage = Preview<kind, &bench::TimedReport::FirstPreviewPage>;
template <ReportKind kind>
constexpr auto PageTurn = Preview<kind, &bench::TimedReport::PageTurn>;

// Building the people stays outside the clock, which covers the writing alone.
template <ReportKind kind>
double TextFile(const bench::Setting& setting) {
    OpenPeopleFor(kind, setting);
    const std::string path = platform::JoinPath(setting.scratch, "book.txt");
    return bench::Milliseconds(
        [&] { bench::Require(WriteBookTextFile(path, kind, kStartRin, {}), "the text file"); });
}

// wholeDatabase stays off because these rows build 5,001 people whatever the size in the setting.
// A run on the tenth of the family would time the same book again.
const bench::Rows kRows = {
    {.name = "Ahnentafel of 5,000: first preview page",
     .targetMs = 1000,
     .measure = FirstPage<RPT_AHNENTAFEL>},
    {.name = "Ahnentafel of 5,000: page turn", .targetMs = 30, .measure = PageTurn<RPT_AHNENTAFEL>},
    {.name = "Ahnentafel of 5,000: text file",
     .targetMs = 1000,
     .measure = TextFile<RPT_AHNENTAFEL>},
    {.name = "Register of 5,000: first preview page",
     .targetMs = 1000,
     .measure = FirstPage<RPT_MODIFIED_REGISTER>},
    {.name = "Register of 5,000: page turn",
     .targetMs = 30,
     .measure = PageTurn<RPT_MODIFIED_REGISTER>},
    {.name = "Register of 5,000: text file",
     .targetMs = 1000,
     .measure = TextFile<RPT_MODIFIED_REGISTER>},
};

}  // namespace
