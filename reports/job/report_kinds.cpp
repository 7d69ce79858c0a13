#include "reports/job/report_kinds.h"

#include <vector>

namespace marrowfen {
namespace {

template <typename Painter>
std::unique_ptr<ReportPainter> Make(const CReportJob& job) {
    return std::make_unique<Painter>(job);
}

// A new report is one row here: {RPT_PEDIGREE, "Pedigree Chart", Make<CPedigreePainter>},
const std::vector<PrintedReport> kPrintedReports = {};

}  // namespace

const PrintedReport* FindPrintedReport(ReportKind kind) {
    for (const PrintedReport& report : kPrintedReports) {
        if (report.kind == kind) return &report;
    }
    return nullptr;
}

}  // namespace marrowfen
