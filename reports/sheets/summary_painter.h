#pragma once

#include "corestore/korveld/notes.h"
#include "reports/job/report_painter.h"

namespace marrowfen {

// The individual summary: one person's events, parents, marriages and notes.
class CIndivSummaryPainter : public ReportPainter {
public:
    using ReportPainter::ReportPainter;

    int CountPages(platform::DeviceContext& dc) override;
    void DrawPage(platform::DeviceContext& dc, int page) override;
    void ReleasePages() override;

private:
    const NoteTagNode* HiddenTags() const;
};

}  // namespace marrowfen
