#include "platform/qt/front_window.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>

namespace platform {

QWidget* FrontWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->parent() && qobject_cast<QMainWindow*>(window)) {
            return window;
        }
    }
    return nullptr;
}

void ReturnKeyboardWhenDone(QDialog& dialog) {
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&dialog] {
        if (dialog.parentWidget()) dialog.parentWidget()->activateWindow();
    });
}

}  // namespace platform
