/*
 * Copies the submitter into a form, and on OK writes it out before changing the settings in
 * memory.
 */
#include "app/shell/submitter_dlg.h"

#include "app/model/options.h"
#include "res/help_contexts.h"
#include "ui_submitter.h"

namespace marrowfen {

CSubmitterDlg::CSubmitterDlg(FamilySettings& settings)
    : Dialog(kHelpSubmitter), settings_(settings), ui_(std::make_unique<Ui::SubmitterDlg>()) {
    SetUp(*ui_);
    const Submitter& submitter = settings.submitter;
    ui_->nameEdit->SetStored(submitter.name);
    ui_->address1Edit->SetStored(submitter.address[0]);
    ui_->address2Edit->SetStored(submitter.address[1]);
    ui_->address3Edit->SetStored(submitter.address[2]);
    ui_->phoneEdit->SetStored(submitter.phone);
}

CSubmitterDlg::~CSubmitterDlg() = default;

void CSubmitterDlg::accept() {
    // The copy carries along the settings that this form does not show.
    FamilySettings edited = settings_;
    edited.submitter = {.name = ui_->nameEdit->Stored(),
                        .address = {ui_->address1Edit->Stored(), ui_->address2Edit->Stored(),
                                    ui_->address3Edit->Stored()},
                        .phone = ui_->phoneEdit->Stored()};
    // A failed write keeps the dialog open and settings_ as it was, so memory never runs ahead of
    // what was written.
    if (!WriteSubmitter(edited)) return;
    settings_ = edited;
    Dialog::accept();
}

}  // namespace marrowfen
