/*
 * Declares the pedigree chart page, which gathers its numbers in a set of report parameters before
 * they are stored.
 */
#pragma once

#include <memory>

#include "app/model/options.h"
#include "app/widgets/check_options.h"
#include "reports/dialog/report_page.h"
#include "res/help_contexts.h"

namespace Ui {
class ReportPedigree;
}

namespace marrowfen {

class PedigreePage : public ReportPage {
    Q_OBJECT

public:
    PedigreePage(Workspace& workspace, StartingPerson& start);
    ~PedigreePage() override;

    int HelpContext() const override { return kHelpPedigreeChart; }
    bool ReadFields() override;
    ReportKind Store(ReportParams& params) override;

private:
    void EnableForType();

    std::unique_ptr<Ui::ReportPedigree> ui_;
    CheckOptions<AppOptions> checks_;
    // Keeps the numbers between ReadFields and Store. The constructor takes the generations from
    // the options and shows the other numbers as ReportParams sets them.
    ReportParams entered_;
};

}  // namespace marrowfen
