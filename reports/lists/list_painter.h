#pragma once

#include "reports/job/report_painter.h"

namespace marrowfen {

// The lists that have one individual or marriage to a line.
class CListPainter : public ReportPainter {
public:
    using ReportPainter::ReportPainter;

    int CountPages(platform::DeviceContext& dc) override;
    void DrawPage(platform::DeviceContext& dc, int page) override;
    void ReleasePages() override;
};

}  // namespace marrowfen
