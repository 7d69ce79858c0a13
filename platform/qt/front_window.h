#pragma once

class QDialog;
class QWidget;

namespace platform {

// The window that a new dialog belongs over: the innermost modal one, else the main window.
// Null when there is neither.
QWidget* FrontWindow();

// Has the dialog give the keyboard to its owner when it ends. If it ends right after a question of
// its own, the window manager may still be handing the keyboard to it, and then gives it to nobody.
void ReturnKeyboardWhenDone(QDialog& dialog);

}  // namespace platform
