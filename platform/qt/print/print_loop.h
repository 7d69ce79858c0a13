// Sends the pages of a document that has been laid out to a printer or a file, with a progress
// dialog that can cancel it. A failure is reported to the user.
#pragma once

#include <string>
#include <vector>

#include "platform/paged_document.h"
#include "platform/qt/print/paper.h"

class QPrinter;

namespace platform {

int Paginate(PagedDocument& document, const Paper& paper);
// 1 to count.
std::vector<int> AllPages(int count);
// By the range and the order set on the printer, with the copies that it cannot make itself.
std::vector<int> ChosenPages(const QPrinter& printer, int count);

// These return false when cancelled or failed. A file that was at `path` is then as it was.
bool WritePdf(PagedDocument& document, const Paper& paper, const std::vector<int>& pages,
              const std::string& path);
bool SendToPrinter(PagedDocument& document, const Paper& paper, const std::vector<int>& pages,
                   QPrinter& printer);

}  // namespace platform
