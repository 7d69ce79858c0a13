/*
 * Gives the book tests a way to print a book into recorded pages, two ready families, and a
 * comparison of the two ways in which pages are set. Tests change the options first; Print and
 * LinesComputedAndResumed read them when called. Page records are kept outside the fixture:
 * computing the pages makes them, FindBookPage reads them, and they are released at the end.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/model/options.h"
#include "corestore/layout/book_typesetter.h"
#include "reports/books/book_request.h"
#include "reports/job/report_job.h"
#include "tests/reports/support/recorded_report.h"
#include "tests/support/database_test.h"

namespace test {

class BookTest : public DatabaseTest {
protected:
    RecordedReport Print(marrowfen::ReportKind kind, int32_t startRin,
                         platform::Size size = kLetter) {
        marrowfen::CReportJob job(kind, {.startRin = startRin}, options);
        return RecordSoundPages(job, size);
    }

    using PageLines = std::vector<std::vector<std::string>>;

    // The prose lines of each page before the index: as the page computation sets them, one page
    // after the other, and as the painter sets them again from each page's record.
    std::pair<PageLines, PageLines> LinesComputedAndResumed(marrowfen::ReportKind kind,
                                                            int32_t startRin, platform::Size size) {
        constexpr int kMargins = 1500;
        constexpr int kUnitHeight = 83;
        // The margins are taken off both measures, and the height left is counted in whole lines:
        // 14000 gives 12500 / 83 = 150.
        const korveld::BookParams params = marrowfen::BookParamsFor(
            kind, startRin, options, size.width - kMargins, (size.height - kMargins) / kUnitHeight);
        RecordedPage dc;
        const platform::FontSelection font(dc, {platform::Face::TimesNewRoman, 150});
        const int pages = marrowfen::DetermineBookPages(params, dc);
        PageLines computed;
        PageLines resumed;
        // Starts the list for a new page and returns a sink that adds to it; blank lines are left
        // out.
        const auto into = [](PageLines& lines) {
            lines.emplace_back();
            return [&lines](const korveld::BookLine& line) {
                if (!line.text.empty()) lines.back().emplace_back(line.text);
            };
        };
        // This one typesetter carries its state from page to page, while a fresh one starts from
        // each page's record. A record that lacks part of that state shows up as a difference.
        korveld::BookTypesetter computation(params, korveld::kFirstBookPage);
        for (int page = 1; page <= pages; ++page) {
            const BookPage* record = marrowfen::FindBookPage(page);
            if (record->section == BOOKSECTION_INDEX) break;
            korveld::BookTypesetter(params, *record).SetPage(dc, into(resumed));
            computation.SetPage(dc, into(computed));
        }
        RELEASEAHNENPAGES();
        return {computed, resumed};
    }

    marrowfen::AppOptions options;
};

// Gus Holm married Ada, Bea, Cia and Dot, in turn, and had ten, two, ten and one sons with them.
inline int32_t AddFourMarriages() {
    using namespace sample;
    const int32_t gus = AddPerson("Gus", "Holm", 'M');
    for (const auto& [wife, sons] : {std::pair{"Ada", 10}, {"Bea", 2}, {"Cia", 10}, {"Dot", 1}}) {
        const int32_t mrin = AddMarriage(gus, AddPerson(wife, "Lund", 'F'));
        for (int i = 0; i < sons; ++i) AddChild(mrin, AddPerson("Kid", "Holm", 'M'));
    }
    return gus;
}

// Adam's grandchildren Carl and Dora are cousins, and the parents of Erik, who has a daughter.
class CousinsBookTest : public BookTest {
protected:
    CousinsBookTest() {
        using namespace sample;
        const int32_t bo = AddPerson("Bo", "Berg", 'M');
        const int32_t britt = AddPerson("Britt", "Berg", 'F');
        const int32_t carl = AddPerson("Carl", "Berg", 'M');
        const int32_t dora = AddPerson("Dora", "Ek", 'F');
        const int32_t eva = AddPerson("Eva", "Berg", 'F');
        const int32_t sam = AddPerson("Sam", "Berg", 'M');
        // Erik descends from Adam through Bo and through Britt, so an ancestor book meets Adam
        // twice and a descendant book meets Erik twice.
        AddMarriage(adam, eva, {bo, sam});
        AddMarriage(adam, 0, {britt});
        AddMarriage(sam, AddPerson("Ulla", "Ny", 'F'));
        AddMarriage(bo, 0, {carl});
        AddMarriage(0, britt, {dora});
        AddMarriage(carl, dora, {erik});
        AddMarriage(erik, 0, {AddPerson("Frida", "Berg", 'F')});
        // The notes hold one paragraph of each sort: a plain one, a source after "!", and a tagged
        // address that is left out unless BkSuppressCtrl is off.
        SetNotes(adam, "A smith.\r\n\r\n!Parish book\r\n\r\nMailAddress:\r\n1 Hidden Road");
        SetNotes(eva, "From Malm\xF6.");
        options.CapSurname = false;
        options.SuppressRINBk = true;
        options.SuppressMRINBk = true;
    }

    // Members are set before the constructor body runs, so Adam and Erik are persons 1 and 2 and
    // Bo is 3.
    const int32_t adam = sample::AddPerson("Adam", "Berg", 'M', 1800);
    const int32_t erik = sample::AddPerson("Erik", "Berg", 'M');
};

}  // namespace test
