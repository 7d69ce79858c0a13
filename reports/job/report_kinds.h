#pragma once

#include <memory>
#include <string_view>

#include "reports/job/report_painter.h"
#include "reports/job/report_params.h"

namespace marrowfen {

struct PrintedReport {
    ReportKind kind;
    std::string_view title;
    std::unique_ptr<ReportPainter> (*makePainter)(const CReportJob& job);
};

// Null for a kind that is never printed.
const PrintedReport* FindPrintedReport(ReportKind kind);

}  // namespace marrowfen
