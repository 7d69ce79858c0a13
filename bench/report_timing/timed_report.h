#pragma once

#include <QGuiApplication>
#include <string>

#include "app/model/options.h"
#include "platform/qt/print/paper.h"
#include "reports/job/report_job.h"

namespace bench {

// A report on the open database, on Letter paper. The results are milliseconds.
class TimedReport {
public:
    TimedReport(marrowfen::ReportKind kind, const marrowfen::ReportParams& params,
                const marrowfen::AppOptions& options = {});

    // Laying it out, and drawing page 1 as the preview does.
    double FirstPreviewPage();
    // Drawing the slowest of some pages from all over it.
    double PageTurn();
    // Laying it out, and writing that many pages to a file in the directory.
    double PdfPages(int count, const std::string& directory);

    int PageCount() const { return job_.PageCount(); }

private:
    void Show(int page);

    int argumentCount_ = 0;
    QGuiApplication application_{argumentCount_, nullptr};
    const platform::Paper paper_ = platform::Paper::Of(QPageSize::Letter);
    const marrowfen::AppOptions options_;
    marrowfen::CReportJob job_;
};

}  // namespace bench
