// Asking the record store for a book.
#pragma once

#include <cstdint>

#include "app/model/options.h"
#include "corestore/layout/book_params.h"
#include "reports/job/report_params.h"

namespace marrowfen {

// The book that the options ask for, in a column of that width and that many units.
korveld::BookParams BookParamsFor(ReportKind kind, int32_t startRin, const AppOptions& options,
                                  int textWidth, int linesPerPage);

// The number of pages, with sentences measured in the font selected on `dc`. The record store holds
// the book until RELEASEAHNENPAGES.
int DetermineBookPages(const korveld::BookParams& params, platform::DeviceContext& dc);

// Null when there is no such page.
const BookPage* FindBookPage(int page);

}  // namespace marrowfen
