/*
 * Times the stages of one report: its layout, the drawing of preview sheets into an off-screen
 * image, and the writing of a PDF. PageTurn runs FirstPreviewPage first, because the pages must be
 * laid out before it can count and draw them.
 */
#include "bench/report_timing/timed_report.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "bench/harness/harness.h"
#include "platform/path.h"
#include "platform/qt/print/pdf.h"
#include "platform/qt/print/preview_view.h"
#include "platform/qt/print/print_loop.h"

namespace bench {
namespace {

constexpr double kScreenDotsPerInch = 96;
constexpr int kPagesSampled = 20;

}  // namespace

// The job is given the member options_, not the argument. That member is declared before job_ in
// the class, so it is ready by then.
TimedReport::TimedReport(marrowfen::ReportKind kind, const marrowfen::ReportParams& params,
                         const marrowfen::AppOptions& options)
    : options_(options), job_(kind, params, options_) {}

double TimedReport::FirstPreviewPage() {
    return Milliseconds([this] {
        Require(platform::Paginate(job_, paper_) > 0, "a report with pages");
        Show(1);
    });
}

double TimedReport::PageTurn() {
    FirstPreviewPage();
    double slowest = 0;
    // Steps back from the last page and draws at most 20. With 100 pages the step is 6, which
    // draws 100, 94 and so on down to 4; with 19 pages the step is 1 and all are drawn.
    for (int page = PageCount(); page >= 1; page -= PageCount() / kPagesSampled + 1) {
        slowest = std::max(slowest, Milliseconds([&] { Show(page); }));
    }
    return slowest;
}

double TimedReport::PdfPages(int count, const std::string& directory) {
    const std::string path = platform::JoinPath(directory, "report.pdf");
    return Milliseconds([&] {
        Require(platform::PrintToPdf(job_, path, count) == count, "that many pages written");
    });
}

void TimedReport::Show(int page) {
    QImage image((paper_.SheetInches() * kScreenDotsPerInch).toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    platform::DrawPreviewSheet(painter, job_, paper_, page, kScreenDotsPerInch);
}

}  // namespace bench
