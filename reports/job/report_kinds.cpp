/*
 * Ties each printed kind of report to its title and to a function that makes its painter.
 * CReportJob looks its kind up here both to create the painter and to name the document, so a kind
 * without a row gets no painter and an empty title.
 */
#include "reports/job/report_kinds.h"

#include "reports/books/book_painter.h"
#include "reports/charts/indented_chart_painter.h"
#include "reports/charts/pedigree_painter.h"
#include "reports/lists/list_painter.h"
#include "reports/lists/problems_painter.h"
#include "reports/sheets/family_group_painter.h"
#include "reports/sheets/summary_painter.h"

namespace marrowfen {
namespace {

// Each instance is an ordinary function, whose address the table can hold.
template <typename Painter>
std::unique_ptr<ReportPainter> Make(const CReportJob& job) {
    return std::make_unique<Painter>(job);
}

// Kinds may share a painter, which can tell them apart by the job's Kind(). RPT_FAMILY_REUNION has
// no row and so counts as never printed.
constexpr PrintedReport kPrintedReports[] = {
    {RPT_PEDIGREE, "Pedigree Chart", Make<CPedigreePainter>},
    {RPT_FAMILY_GROUP, "Family Group Sheet", Make<CFgrPainter>},
    {RPT_ANCESTRY, "Ancestry Chart", Make<CIndentedChartPainter>},
    {RPT_DESCENDANCY, "Descendancy Chart", Make<CIndentedChartPainter>},
    {RPT_INDIV_SUMMARY, "Individual Summary", Make<CIndivSummaryPainter>},
    {RPT_UNLINKED, "Unlinked Individuals", Make<CListPainter>},
    {RPT_DUPLICATES, "Duplicates List", Make<CListPainter>},
    {RPT_BY_RIN, "Individuals by RIN", Make<CListPainter>},
    {RPT_BY_ALPHA, "Individuals by Alpha", Make<CListPainter>},
    {RPT_PROBLEMS, "Possible Problems Report", Make<CProblemsPainter>},
    {RPT_MISSING_ORDINANCES, "Missing Individual Ordinances", Make<CListPainter>},
    {RPT_MISSING_SEALINGS, "Missing Marriage Sealings", Make<CListPainter>},
    {RPT_AHNENTAFEL, "Ahnentafel Chart", Make<CBookPainter>},
    {RPT_MODIFIED_REGISTER, "Modified Register Report", Make<CBookPainter>},
};

}  // namespace

const PrintedReport* FindPrintedReport(ReportKind kind) {
    // The kinds jump from 5 to 100 and later to 200, so they cannot serve as an index.
    for (const PrintedReport& report : kPrintedReports) {
        if (report.kind == kind) return &report;
    }
    return nullptr;
}

}  // namespace marrowfen
