/*
 * Offers backup, repair or cancel for a damaged database and passes the choice through the
 * dialog's result code.
 */
#include "app/shell/database_problem_dlg.h"

#include "platform/qt/qt_text.h"
#include "res/help_contexts.h"
#include "ui_database_problem.h"

namespace marrowfen {

CDatabaseProblemDlg::CDatabaseProblemDlg(const std::string& directory)
    : Dialog(kHelpDatabaseProblem), ui_(std::make_unique<Ui::DatabaseProblemDlg>()) {
    SetUp(*ui_);
    ui_->directoryEdit->setText(platform::FromUtf8(directory));
    ui_->backupButton->setFocus();
    connect(ui_->backupButton, &QPushButton::clicked, this, [this] { done(DBPROBLEM_BACKUP); });
    connect(ui_->repairButton, &QPushButton::clicked, this, [this] { done(DBPROBLEM_REPAIR); });
    connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CDatabaseProblemDlg::~CDatabaseProblemDlg() = default;

DatabaseProblemChoice CDatabaseProblemDlg::Ask() {
    const int result = exec();
    // Closing the window or cancelling gives Rejected, which is 0 and becomes DBPROBLEM_CANCEL, 2.
    // The other results are the values passed to done(), 1 or 3, so no button's choice may be
    // numbered 0.
    return result == Rejected ? DBPROBLEM_CANCEL : static_cast<DatabaseProblemChoice>(result);
}

}  // namespace marrowfen
