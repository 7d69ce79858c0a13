/*
 * Counts, draws and releases the pages of the lists, leaving the choice of rows to the record
 * store and the look of a row to the table for the kind of report. A page is found by its number
 * and yields its first row, from which the rows are fetched one after another until the page is
 * full or the rows run out. Duplicates take a path of their own, because their groups are set
 * apart by blank lines.
 */
#include "reports/lists/list_painter.h"

#include "corestore/layout/list_layout.h"
#include "reports/job/report_job.h"
#include "reports/lists/list_tables.h"

namespace marrowfen {
namespace {

bool IsSortedList(ReportKind kind) {
    return kind == RPT_BY_RIN || kind == RPT_BY_ALPHA;
}

int PagesFor(int32_t rows) {
    // Rounds up: one row more than a full page needs a second page, and no rows give 0 pages.
    return (rows + LIST_LINES_PER_PAGE - 1) / LIST_LINES_PER_PAGE;
}

int CountDuplicatePages(const AppOptions& options) {
    const DupOptions rules = {options.MrgDOB,     options.MrgIds,
                              options.MrgMiddles, options.MrgSurname,
                              options.MrgParents, static_cast<int16_t>(options.MrgYears)};
    return DETERMINEDUPPAGES(&rules);
}

void DrawRows(ListFrame& frame, const ListTable& table, int32_t firstRow) {
    for (int line = 0; line < LIST_LINES_PER_PAGE; ++line) {
        const int32_t number = GETLISTREC(firstRow + line);
        if (number == 0) return;
        frame.BeginLine(line);
        table.drawRow(frame, number);
    }
}

// Every other group is shaded, and with it the nearer halves of the blank lines around it.
void DrawGroups(ListFrame& frame, const ListTable& table, int32_t firstRow) {
    // Starts afresh on each page, so the first group of a page is white unless a blank line
    // precedes it.
    bool shaded = false;
    int used = 0;
    for (int32_t n = firstRow; const DupRow* row = GETDUPREC(n); ++n) {
        const std::optional<int> line = korveld::NextListLine(used, row->kind == DUPROW_PRIMARY);
        if (!line) return;
        if (*line > used) {
            shaded = !shaded;
            frame.Shade(shaded ? 2 * used + 1 : 2 * used, 1);
        }
        if (shaded) frame.Shade(2 * *line, 2);
        frame.MoveTo(*line);
        table.drawRow(frame, row->rin);
        used = *line + 1;
    }
}

}  // namespace

int CListPainter::CountPages(platform::DeviceContext&) {
    const ReportParams& params = job_.Params();
    switch (job_.Kind()) {
        case RPT_UNLINKED:
            return DETERMINEUNL1PAGES();
        case RPT_DUPLICATES:
            return CountDuplicatePages(job_.Options());
        case RPT_MISSING_ORDINANCES:
            return DETERMINEMISSORDPAGES();
        case RPT_MISSING_SEALINGS:
            return DETERMINEMISSSEALPAGES();
        case RPT_BY_RIN:
            return PagesFor(DETERMINERINLISTCNT(params.startRin, params.endRin));
        default:
            return PagesFor(
                DETERMINEALPHALISTCNT(params.alphaStart.c_str(), params.alphaEnd.c_str()));
    }
}

void CListPainter::DrawPage(platform::DeviceContext& dc, int page) {
    const ListPage* record = GETLISTSTACK(page);
    if (!record) return;
    const ListTable& table = TableOf(job_.Kind());
    // The constructor draws the head, and leaves the row font selected for what follows.
    ListFrame frame(dc, job_, table.form);
    if (table.drawLegend) table.drawLegend(frame);
    (job_.Kind() == RPT_DUPLICATES ? DrawGroups : DrawRows)(frame, table, record->firstRow);
    frame.DrawFooter(page);
}

void CListPainter::ReleasePages() {
    IsSortedList(job_.Kind()) ? RELEASERINLIST() : RELEASELISTPAGES();
}

}  // namespace marrowfen
