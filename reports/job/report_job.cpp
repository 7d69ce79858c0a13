/*
 * Runs one report through the painter for its kind. Paginate() has the painter count the pages and
 * holds them until the next Paginate() or the destructor; PrintPage() draws from them and does
 * nothing when none are held. The remaining methods draw footers and an error line that painters
 * can share.
 */
#include "reports/job/report_job.h"

#include <utility>

#include "platform/clock.h"
#include "platform/host.h"
#include "platform/text.h"
#include "reports/job/report_kinds.h"
#include "reports/job/report_text.h"
#include "res/strings/common.h"
#include "res/strings/reports.h"

namespace marrowfen {
namespace {

constexpr platform::Font kFooterFont = {platform::Face::Arial, 105, 500};
// y grows upwards, so the text at -9980 hangs below the rule at -9930, and a positive rise lifts
// the trademark.
constexpr int kFootRuleY = -9930;
constexpr int kFooterY = -9980;

constexpr platform::Font kPrintedByFont = {platform::Face::Arial, 85, 400};
constexpr platform::Font kTrademarkFont = {platform::Face::Arial, 65, 500};
constexpr int kTrademarkRise = 10;

}  // namespace

CReportJob::CReportJob(ReportKind kind, ReportParams params, const AppOptions& options)
    : kind_(kind),
      params_(std::move(params)),
      options_(options),
      dateStamp_(platform::PaddedDate(platform::Now())) {
    // Without a painter, Paginate() has no pages to count and only warns.
    if (const PrintedReport* report = FindPrintedReport(kind)) {
        painter_ = report->makePainter(*this);
    }
}

CReportJob::~CReportJob() {
    ReleasePages();
}

std::string CReportJob::Title() const {
    const PrintedReport* report = FindPrintedReport(kind_);
    return std::string(report ? report->title : "");
}

int CReportJob::Paginate(platform::DeviceContext& dc) {
    ReleasePages();
    if (painter_) {
        // Set before counting, because a painter is owed one release for each count, even a count
        // of 0.
        holdsPages_ = true;
        pageCount_ = painter_->CountPages(dc);
    }
    if (pageCount_ > 0) {
        painter_->CreateFonts(dc);
    } else {
        ReleasePages();
        platform::Warn(text::kNothingToReport);
    }
    return pageCount_;
}

void CReportJob::PrintPage(platform::DeviceContext& dc, int page, platform::Medium medium) {
    // Kept for IsPreview(), which a painter can ask while it draws.
    medium_ = medium;
    if (holdsPages_) painter_->DrawPage(dc, page);
}

void CReportJob::ReleasePages() {
    pageCount_ = 0;
    // Clearing the flag as it is read keeps the painter from a second release, as when the
    // destructor follows a Paginate() that found nothing.
    if (std::exchange(holdsPages_, false)) painter_->ReleasePages();
}

void CReportJob::DrawFooter(platform::DeviceContext& dc, int left, int right, int page) const {
    const platform::FontSelection font(dc, kFooterFont);
    dc.DrawHorizontal(left, right, kFootRuleY);
    dc.DrawTextCentered(left, right, kFooterY, dateStamp_);
    dc.DrawTextRight(right, kFooterY, PageLabel(page));
}

void CReportJob::DrawPrintedBy(platform::DeviceContext& dc, int x, int y) {
    const platform::FontSelection font(dc, kPrintedByFont);
    const std::string line = platform::Format(text::kPrintedBy, text::kProgramName);
    dc.DrawText(x, y, line);
    const int end = x + dc.TextWidth(line);
    dc.SelectFont(kTrademarkFont);
    dc.DrawText(end, y + kTrademarkRise, "TM");
}

void CReportJob::DrawPageError(platform::DeviceContext& dc, std::string_view separator) {
    dc.DrawText(0, 0, text::kSystemError + std::string(separator) + text::kUnableToPrintPage);
}

}  // namespace marrowfen
