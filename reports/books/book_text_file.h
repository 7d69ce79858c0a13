#pragma once

#include <cstdint>
#include <string>

#include "app/model/options.h"
#include "reports/job/report_params.h"

namespace marrowfen {

// RPT_AHNENTAFEL or RPT_MODIFIED_REGISTER as the user knows it.
const char* BookName(ReportKind kind);

// Writes the book as UTF-8 text in lines of at most 78 characters. It has no pages, so references
// and the index go by entry number. On a failure the user has been told why.
bool WriteBookTextFile(const std::string& path, ReportKind kind, int32_t startRin,
                       const AppOptions& options);

}  // namespace marrowfen
