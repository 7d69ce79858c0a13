#pragma once

#include "platform/device_context.h"

namespace marrowfen {

class CReportJob;

// One kind of report: it has the record store compute its pages, and draws them.
class ReportPainter {
public:
    explicit ReportPainter(const CReportJob& job) : job_(job) {}
    ReportPainter(const ReportPainter&) = delete;
    ReportPainter& operator=(const ReportPainter&) = delete;
    virtual ~ReportPainter() = default;

    // Computes the pages for the page size of `dc`, on which it only measures. 0: none.
    virtual int CountPages(platform::DeviceContext& dc) = 0;
    // Follows a count above 0: the place to choose fonts and measures that depend on the page.
    virtual void CreateFonts(platform::DeviceContext&) {}
    // Pages count from 1, and are asked for in any order and any number of times.
    virtual void DrawPage(platform::DeviceContext& dc, int page) = 0;
    // Called once for each CountPages, whatever that returned.
    virtual void ReleasePages() = 0;

protected:
    const CReportJob& job_;
};

}  // namespace marrowfen
