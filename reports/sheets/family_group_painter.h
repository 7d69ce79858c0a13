#pragma once

#include "corestore/korveld/sheet_pages.h"
#include "reports/job/report_painter.h"
#include "reports/sheets/form_canvas.h"

namespace marrowfen {

// The family group record: one family, a family and those of its ancestors, or the blank form.
class CFgrPainter : public ReportPainter {
public:
    using ReportPainter::ReportPainter;

    int CountPages(platform::DeviceContext& dc) override;
    void DrawPage(platform::DeviceContext& dc, int page) override;
    void ReleasePages() override;

private:
    bool IsBlankForm() const;
    FormMetrics MetricsFor(const platform::DeviceContext& dc) const;
    korveld::SectionChoice ChosenSections() const;

    void DrawFirstPage(const FormCanvas& form, const FgrPage& page) const;
    void DrawLaterPage(const FormCanvas& form, const FgrPage& page) const;
};

}  // namespace marrowfen
