#pragma once

#include <string>
#include <vector>

#include "platform/paged_document.h"
#include "tests/reports/support/recorded_page.h"

namespace test {

// Page n is element n - 1.
using RecordedReport = std::vector<RecordedPage>;

// Lays the document out and draws every page, in order.
RecordedReport Record(platform::PagedDocument& document, platform::Size size = kLetter,
                      platform::Medium medium = platform::Medium::Paper);

// The same, and fails the test unless what holds for every report does: there are pages, none is
// empty, nothing leaves the printable area, and each page is the same when the document is laid
// out afresh and drawn backward, and when it is drawn twice.
RecordedReport RecordSoundPages(platform::PagedDocument& document, platform::Size size = kLetter,
                                platform::Medium medium = platform::Medium::Paper);

// Fails the test for each text that runs into another.
void ExpectNoOverlaps(const RecordedReport& report);

// All texts in the order of drawing.
std::vector<std::string> StringsOf(const RecordedReport& report);
// The page of each text that contains the part; a page appears as often as it has such texts.
std::vector<int> PagesContaining(const RecordedReport& report, std::string_view part);

}  // namespace test
