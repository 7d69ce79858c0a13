#include "app/widgets/dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>

#include "platform/qt/front_window.h"
#include "platform/qt/help.h"
#include "res/strings/common.h"

namespace marrowfen {
namespace {

bool IsBehind(const QWidget* window, const QWidget& dialog) {
    for (const QWidget* owner = dialog.parentWidget(); owner; owner = owner->parentWidget()) {
        if (owner == window) return true;
    }
    return false;
}

}  // namespace

Dialog::Dialog(int helpContext, QWidget* parent)
    : QDialog(parent ? parent : platform::FrontWindow()), helpContext_(helpContext) {
    // It blocks the windows behind it, but not a text viewer.
    if (parentWidget()) setWindowModality(Qt::WindowModal);
    new QShortcut(Qt::Key_F1, this, this, &Dialog::ShowHelp);
    platform::ReturnKeyboardWhenDone(*this);
    // Qt lets a click activate a window that a window-modal dialog blocks, and every key is lost.
    connect(
        qApp, &QGuiApplication::focusWindowChanged, this,
        [this] {
            if (QApplication::activeModalWidget() == this &&
                IsBehind(QApplication::activeWindow(), *this))
                activateWindow();
        },
        Qt::QueuedConnection);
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
