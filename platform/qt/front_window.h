#pragma once

#include <QPointer>

class QDialog;
class QWidget;

namespace platform {

// The window that a new dialog belongs over: the innermost modal one, else the window that a
// MessagesOver names, else the main window. Null when there is none of them.
QWidget* FrontWindow();

// For as long as it lives, messages stand over this window of its own, such as the text viewer,
// and not over the main window, which the window manager would raise above it with them.
class MessagesOver {
public:
    explicit MessagesOver(QWidget& window);
    MessagesOver(const MessagesOver&) = delete;
    MessagesOver& operator=(const MessagesOver&) = delete;
    ~MessagesOver();

private:
    QPointer<QWidget> previous_;
};

// Has the dialog give the keyboard to its owner when it ends. If it ends right after a question of
// its own, the window manager may still be handing the keyboard to it, and then gives it to nobody.
void ReturnKeyboardWhenDone(QDialog& dialog);

}  // namespace platform
