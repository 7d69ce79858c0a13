#pragma once

#include <memory>
#include <string>

#include "platform/paged_document.h"
#include "reports/job/report_painter.h"
#include "reports/job/report_params.h"

namespace marrowfen {

struct AppOptions;

// One run of a report. The record store holds its pages from Paginate until the job goes, and only
// those of one report at a time.
//
//     CReportJob job(RPT_PEDIGREE, params, options);
//     platform::PrintToPdf(job, path);
class CReportJob : public platform::PagedDocument {
public:
    // The options must outlive the job.
    CReportJob(ReportKind kind, ReportParams params, const AppOptions& options);
    ~CReportJob() override;

    std::string Title() const override;
    int Paginate(platform::DeviceContext& dc) override;
    void PrintPage(platform::DeviceContext& dc, int page, platform::Medium medium) override;

    // The rest is for the painters.
    ReportKind Kind() const { return kind_; }
    const ReportParams& Params() const { return params_; }
    const AppOptions& Options() const { return options_; }
    int PageCount() const { return pageCount_; }
    bool IsPreview() const { return medium_ == platform::Medium::Preview; }
    // The day on which the job began, as "17 Mar 2001" or " 7 Mar 2001".
    const std::string& DateStamp() const { return dateStamp_; }

    // The foot of a page of rows: a rule, and below it the date and the page number.
    void DrawFooter(platform::DeviceContext& dc, int left, int right, int page) const;
    // The footer that names the program. It leaves the selected font as it was.
    static void DrawPrintedBy(platform::DeviceContext& dc, int x, int y);
    // What stands on a page whose record the store does not have.
    static void DrawPageError(platform::DeviceContext& dc, std::string_view separator = ": ");

private:
    void ReleasePages();

    ReportKind kind_;
    ReportParams params_;
    const AppOptions& options_;
    std::string dateStamp_;
    std::unique_ptr<ReportPainter> painter_;
    bool holdsPages_ = false;
    int pageCount_ = 0;
    platform::Medium medium_ = platform::Medium::Paper;
};

}  // namespace marrowfen
