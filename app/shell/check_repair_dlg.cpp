/*
 * Asks which database to check and whether to repair it. The directory edit is the only place
 * where the dialog keeps the path: the constructor fills it, the change button replaces its text,
 * and Directory reads it back, so the answers are to be read while the dialog still exists.
 */
#include "app/shell/check_repair_dlg.h"

#include "app/widgets/database_file_dlg.h"
#include "platform/qt/qt_text.h"
#include "res/help_contexts.h"
#include "res/strings/shell.h"
#include "ui_check_repair.h"

namespace marrowfen {

std::optional<std::string> AskFamilyToCheck(const std::string& directory, int helpContext) {
    const FileRequest request{.title = text::kOpenFamilyToCheck,
                              .directory = directory,
                              .directoryLabel = text::kOpenFilesIn,
                              .helpContext = helpContext};
    return CDatabaseFileDlg(CDatabaseFileDlg::Mode::Directory, request).Ask();
}

CCheckRepairDlg::CCheckRepairDlg(const std::string& directory)
    : Dialog(kHelpCheckRepair), ui_(std::make_unique<Ui::CheckRepairDlg>()) {
    SetUp(*ui_);
    // Ok keeps its accepting role and only changes its text.
    ui_->buttonBox->button(QDialogButtonBox::Ok)->setText(text::kCheckButton);
    ui_->directoryEdit->setText(platform::FromUtf8(directory));
    ui_->checkOnlyRadio->setFocus();
    connect(ui_->changeButton, &QPushButton::clicked, this, &CCheckRepairDlg::ChangeDirectory);
}

CCheckRepairDlg::~CCheckRepairDlg() = default;

std::string CCheckRepairDlg::Directory() const {
    return ui_->directoryEdit->text().toStdString();
}

bool CCheckRepairDlg::Repair() const {
    return ui_->repairRadio->isChecked();
}

void CCheckRepairDlg::ChangeDirectory() {
    // A cancelled picker returns nothing, and the directory shown before stays.
    if (const auto directory = AskFamilyToCheck(Directory(), kHelpOpenFamily)) {
        ui_->directoryEdit->setText(platform::FromUtf8(*directory));
    }
}

}  // namespace marrowfen
