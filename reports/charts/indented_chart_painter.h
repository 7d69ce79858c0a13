#pragma once

#include <cstdint>

#include "reports/job/report_painter.h"

namespace marrowfen {

// The ancestry chart or the descendancy chart, by the job's kind.
class CIndentedChartPainter : public ReportPainter {
public:
    using ReportPainter::ReportPainter;

    int CountPages(platform::DeviceContext& dc) override;
    void DrawPage(platform::DeviceContext& dc, int page) override;
    void ReleasePages() override;

private:
    bool IsAncestry() const;

    int16_t deepestGeneration_ = 0;
    int16_t deepestCut_ = 0;
};

}  // namespace marrowfen
