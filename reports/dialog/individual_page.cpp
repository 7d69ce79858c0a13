/*
 * Shows four saved check options for the summary of one person and writes them back in Store. The
 * page has no numbers to read, so Store needs nothing but the boxes and the starting person.
 */
#include "reports/dialog/individual_page.h"

#include "app/model/workspace.h"
#include "reports/dialog/starting_person.h"
#include "ui_report_individual.h"

namespace marrowfen {

IndividualPage::IndividualPage(Workspace& workspace, StartingPerson& start)
    : ReportPage(workspace, start), ui_(std::make_unique<Ui::ReportIndividual>()) {
    ui_->setupUi(this);
    ShowStartingPersonIn(ui_->startingPerson);
    checks_ = {{ui_->notesCheck, &AppOptions::IndivSumNotes},
               {ui_->hideControlCheck, &AppOptions::IndSuppressCtrl},
               {ui_->suppressRinsCheck, &AppOptions::SuppressRINInd},
               {ui_->suppressMrinsCheck, &AppOptions::SuppressMRINInd}};
    checks_.Show(workspace.options);

    // Set by hand from the box that checks_.Show has just filled, since the connection below acts
    // only on later changes.
    ui_->hideControlCheck->setEnabled(ui_->notesCheck->isChecked());
    connect(ui_->notesCheck, &QCheckBox::toggled, ui_->hideControlCheck, &QWidget::setEnabled);
}

IndividualPage::~IndividualPage() = default;

ReportKind IndividualPage::Store(ReportParams& params) {
    checks_.Read(workspace_.options);
    params.startRin = start_.Rin();
    params.notes = workspace_.options.IndivSumNotes;
    return RPT_INDIV_SUMMARY;
}

}  // namespace marrowfen
