#pragma once

#include "reports/job/report_painter.h"

namespace marrowfen {

// The list of possible problems, one to a line.
class CProblemsPainter : public ReportPainter {
public:
    using ReportPainter::ReportPainter;

    int CountPages(platform::DeviceContext& dc) override;
    void DrawPage(platform::DeviceContext& dc, int page) override;
    void ReleasePages() override;
};

}  // namespace marrowfen
