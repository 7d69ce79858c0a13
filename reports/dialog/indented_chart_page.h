/*
 * Declares a report page that serves two charts with one form, where the kind fixed at
 * construction decides the help context and the options used.
 */
#pragma once

#include <memory>

#include "app/model/options.h"
#include "app/widgets/check_options.h"
#include "reports/dialog/report_page.h"
#include "res/help_contexts.h"

namespace Ui {
class ReportIndentedChart;
}

namespace marrowfen {

// The page of the ancestry chart, or that of the descendancy chart.
class IndentedChartPage : public ReportPage {
    Q_OBJECT

public:
    IndentedChartPage(ReportKind kind, Workspace& workspace, StartingPerson& start);
    ~IndentedChartPage() override;

    int HelpContext() const override {
        return kind_ == RPT_ANCESTRY ? kHelpAncestry : kHelpDescendancy;
    }
    bool ReadFields() override;
    ReportKind Store(ReportParams& params) override;

private:
    ReportKind kind_;
    std::unique_ptr<Ui::ReportIndentedChart> ui_;
    CheckOptions<AppOptions> checks_;
    // Both numbers stay 0 until ReadFields fills them, and Store does not check them again.
    int generations_ = 0;
    int indent_ = 0;
};

}  // namespace marrowfen
