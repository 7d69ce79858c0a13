#pragma once

class QWidget;

namespace platform {

// The window that a new dialog belongs over: the innermost modal one, else the main window.
// Null when there is neither.
QWidget* FrontWindow();

}  // namespace platform
