/*
 * Declares a report painter that keeps its layout parameters between counting and drawing.
 */
#pragma once

#include "corestore/layout/book_params.h"
#include "reports/job/report_painter.h"

namespace marrowfen {

// The Ahnentafel and the Modified Register.
class CBookPainter : public ReportPainter {
public:
    using ReportPainter::ReportPainter;

    int CountPages(platform::DeviceContext& dc) override;
    void DrawPage(platform::DeviceContext& dc, int page) override;
    void ReleasePages() override;

private:
    // Set by CountPages; DrawPage reads it.
    korveld::BookParams params_ = {};
};

}  // namespace marrowfen
