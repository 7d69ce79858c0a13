/*
 * Draws a paged document into RecordedPage objects, so that tests can examine what would be
 * printed. Each recording first lays the document out against a page that only measures and is
 * thrown away, then draws every page into a fresh one of the same size. The stricter variant
 * repeats layout and drawing and compares the results, which exposes state that one drawing leaves
 * behind for the next.
 */
#include "tests/reports/support/recorded_report.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using platform::Medium;
using platform::PagedDocument;

int Paginate(PagedDocument& document, platform::Size size) {
    RecordedPage measurer(size);
    return document.Paginate(measurer);
}

RecordedPage Draw(PagedDocument& document, int page, platform::Size size, Medium medium) {
    RecordedPage recorded(size);
    document.PrintPage(recorded, page, medium);
    return recorded;
}

}  // namespace

RecordedReport Record(PagedDocument& document, platform::Size size, Medium medium) {
    RecordedReport report;
    const int count = Paginate(document, size);
    for (int page = 1; page <= count; ++page) report.push_back(Draw(document, page, size, medium));
    return report;
}

RecordedReport RecordSoundPages(PagedDocument& document, platform::Size size, Medium medium) {
    const RecordedReport report = Record(document, size, medium);
    const int count = static_cast<int>(report.size());
    EXPECT_GT(count, 0) << "the report has no pages";
    // This also lays the document out anew, so the loop below compares drawings from the second
    // layout with those from the first.
    EXPECT_EQ(Paginate(document, size), count);
    for (int page = count; page >= 1; --page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const RecordedPage& first = report[page - 1];
        EXPECT_FALSE(first.texts.empty());
        EXPECT_THAT(first.OutsideThePage(), testing::IsEmpty());
        EXPECT_TRUE(Draw(document, page, size, medium).SameAs(first)) << "drawn out of order";
    }
    // The loop ended with page 1, so this draws the same page twice running. EXPECT_GT does not
    // return, hence the guard before report[0].
    if (count > 0) {
        EXPECT_TRUE(Draw(document, 1, size, medium).SameAs(report[0])) << "drawn twice";
    }
    return report;
}

void ExpectNoOverlaps(const RecordedReport& report) {
    for (size_t i = 0; i < report.size(); ++i) {
        EXPECT_THAT(report[i].OverlappingTexts(), testing::IsEmpty()) << "page " << i + 1;
    }
}

std::vector<std::string> StringsOf(const RecordedReport& report) {
    std::vector<std::string> strings;
    for (const RecordedPage& page : report) {
        for (const DrawnText& drawn : page.texts) strings.push_back(drawn.text);
    }
    return strings;
}

std::vector<int> PagesContaining(const RecordedReport& report, std::string_view part) {
    std::vector<int> pages;
    for (size_t i = 0; i < report.size(); ++i) {
        // Adds the page once per matching text: three matches on page 2 add 2, 2, 2.
        pages.insert(pages.end(), report[i].Containing(part).size(), static_cast<int>(i) + 1);
    }
    return pages;
}

}  // namespace test
