/*
 * Counts, draws and releases the pages of a pedigree report, choosing for each page the blank
 * form, an index page or a chart by its record.
 */
#include "reports/charts/pedigree_painter.h"

#include "reports/charts/pedigree_pages.h"
#include "reports/job/report_job.h"

namespace marrowfen {

int CPedigreePainter::CountPages(platform::DeviceContext&) {
    const ReportParams& p = job_.Params();
    return DETERMINEPEDPAGES(p.type, p.index, p.indexOnly, p.generations, p.gensPerPage,
                             p.firstChart, p.sameAsChart, p.sameAsPosition, p.contChart, p.startRin,
                             p.mrin);
}

void CPedigreePainter::DrawPage(platform::DeviceContext& dc, int page) {
    // The blank form is drawn without a page record, so it is dealt with before the lookup.
    if (job_.Params().type == PEDTYPE_BLANK) return DrawBlankPedigree(dc, job_);
    const PedPage* record = GETPEDSTACK(page);
    if (!record) return;
    if (record->kind == PEDPAGE_INDEX) {
        DrawPedigreeIndex(dc, job_, record->firstEntry);
    } else {
        // Any kind other than the index is taken for a chart, so its record must point to one.
        DrawPedigreeChart(dc, job_, *record->chart);
    }
}

void CPedigreePainter::ReleasePages() {
    RELEASEPEDPAGES();
}

}  // namespace marrowfen
