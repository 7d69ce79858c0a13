/*
 * Picks the owner for new dialogs from Qt's modal window, a shared override and the main window,
 * in that order. MessagesOver sets the override and puts the earlier one back, so nested scopes
 * must end in reverse order.
 */
#include "platform/qt/front_window.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <utility>

namespace platform {
namespace {

// Becomes null when its window is destroyed, and FrontWindow then goes on to the main window.
QPointer<QWidget> messagesOver;

}  // namespace

QWidget* FrontWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (messagesOver) return messagesOver;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->parent() && qobject_cast<QMainWindow*>(window)) {
            return window;
        }
    }
    return nullptr;
}

MessagesOver::MessagesOver(QWidget& window) : previous_(std::exchange(messagesOver, &window)) {}

MessagesOver::~MessagesOver() {
    messagesOver = previous_;
}

void ReturnKeyboardWhenDone(QDialog& dialog) {
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&dialog] {
        if (dialog.parentWidget()) dialog.parentWidget()->activateWindow();
    });
}

}  // namespace platform
