/*
 * Declares the page for a summary of one person, whose choices are all check boxes bound to
 * options.
 */
#pragma once

#include <memory>

#include "app/model/options.h"
#include "app/widgets/check_options.h"
#include "reports/dialog/report_page.h"
#include "res/help_contexts.h"

namespace Ui {
class ReportIndividual;
}

namespace marrowfen {

class IndividualPage : public ReportPage {
    Q_OBJECT

public:
    IndividualPage(Workspace& workspace, StartingPerson& start);
    // Defined in the source file, where the form class is complete and unique_ptr can delete it.
    ~IndividualPage() override;

    int HelpContext() const override { return kHelpIndividualSummary; }
    ReportKind Store(ReportParams& params) override;

private:
    std::unique_ptr<Ui::ReportIndividual> ui_;
    CheckOptions<AppOptions> checks_;
};

}  // namespace marrowfen
