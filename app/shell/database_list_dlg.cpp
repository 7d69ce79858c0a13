/*
 * Lists database directories and gives back the chosen one; a double click accepts the dialog.
 */
#include "app/shell/database_list_dlg.h"

#include <QPushButton>

#include "platform/qt/qt_text.h"
#include "res/help_contexts.h"
#include "res/strings/shell.h"
#include "ui_database_list.h"

namespace marrowfen {

CDatabaseListDlg::CDatabaseListDlg(const std::vector<std::string>& directories)
    : Dialog(kHelpOpenFamily), ui_(std::make_unique<Ui::DatabaseListDlg>()) {
    SetUp(*ui_);
    ui_->buttonBox->button(QDialogButtonBox::Open)->setText(text::kOpenButton);
    for (const std::string& directory : directories) {
        ui_->databaseList->addItem(platform::FromUtf8(directory));
    }
    // Selects the first directory, so that Selected has a current item even if the user accepts at
    // once. An empty list would have none, hence directories must hold at least one.
    ui_->databaseList->setCurrentRow(0);
    connect(ui_->databaseList, &QListWidget::doubleClicked, this, &QDialog::accept);
}

CDatabaseListDlg::~CDatabaseListDlg() = default;

std::string CDatabaseListDlg::Selected() const {
    return ui_->databaseList->currentItem()->text().toStdString();
}

}  // namespace marrowfen
