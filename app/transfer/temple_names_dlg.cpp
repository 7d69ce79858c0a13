/*
 * Builds a dialog from its form, has SetUp() wire the buttons and help, then relabels OK as the
 * one that continues.
 */
#include "app/transfer/temple_names_dlg.h"

#include <QPushButton>

#include "res/strings/transfer.h"
#include "ui_temple_names.h"

namespace marrowfen {

CTempleNamesDlg::CTempleNamesDlg(int helpContext, QWidget* parent) : Dialog(helpContext, parent) {
    Ui::TempleNamesForm form;
    SetUp(form);
    form.buttonBox->button(QDialogButtonBox::Ok)->setText(text::kContinueButton);
}

}  // namespace marrowfen
