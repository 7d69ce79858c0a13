/*
 * Fits the pedigree chart, its index and the blank form into the common ReportPainter interface.
 */
#pragma once

#include "reports/job/report_painter.h"

namespace marrowfen {

class CPedigreePainter : public ReportPainter {
public:
    using ReportPainter::ReportPainter;

    int CountPages(platform::DeviceContext& dc) override;
    void DrawPage(platform::DeviceContext& dc, int page) override;
    void ReleasePages() override;
};

}  // namespace marrowfen
