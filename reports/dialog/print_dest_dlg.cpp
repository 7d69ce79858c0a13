/*
 * Shows the choice of destination and lets the caller ask afterwards whether the file button is
 * checked.
 */
#include "reports/dialog/print_dest_dlg.h"

#include "ui_print_destination.h"

namespace marrowfen {

CPrintDestDlg::CPrintDestDlg(int helpContext, QWidget* parent)
    : Dialog(helpContext, parent), ui_(std::make_unique<Ui::PrintDestination>()) {
    SetUp(*ui_);
}

CPrintDestDlg::~CPrintDestDlg() = default;

bool CPrintDestDlg::IsFileChosen() const {
    return ui_->fileRadio->isChecked();
}

}  // namespace marrowfen
