#include "app/widgets/dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>

#include "platform/qt/front_window.h"
#include "platform/qt/help.h"
#include "res/strings/common.h"

namespace marrowfen {

Dialog::Dialog(int helpContext, QWidget* parent)
    : QDialog(parent ? parent : platform::FrontWindow()), helpContext_(helpContext) {
    // It blocks the windows behind it, but not a text viewer.
    if (parentWidget()) setWindowModality(Qt::WindowModal);
    new QShortcut(Qt::Key_F1, this, this, &Dialog::ShowHelp);
    // When a dialog closes right after one of its own, the window manager may still be handing the
    // keyboard to it, and would be left giving it to nobody.
    connect(this, &QDialog::finished, this, [this] {
        if (parentWidget()) parentWidget()->activateWindow();
    });
}

void Dialog::ConnectButtons() {
    auto* help = findChild<QPushButton*>("helpButton");
    if (auto* box = findChild<QDialogButtonBox*>()) {
        connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept, Qt::UniqueConnection);
        connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject, Qt::UniqueConnection);
        if (!help) help = box->button(QDialogButtonBox::Help);
    }
    if (!help) return;
    help->setText(text::kHelpButton);
    connect(help, &QPushButton::clicked, this, &Dialog::ShowHelp);
}

void Dialog::ShowHelp() {
    platform::ShowHelp(helpContext_);
}

}  // namespace marrowfen
