#include "platform/qt/help.h"

#include <QPointer>

#include "platform/qt/front_window.h"
#include "platform/qt/help_window.h"

namespace platform {
namespace {

// A modal dialog blocks every window but its own children, so the one help window is made anew
// whenever another window has come to the front.
HelpWindow& RaiseHelpWindow() {
    static QPointer<HelpWindow> window;
    QWidget* owner = FrontWindow();
    if (window && window->parentWidget() != owner) delete window;
    if (!window) window = new HelpWindow(owner);
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

}  // namespace

void ShowHelp(int context) {
    RaiseHelpWindow().ShowContext(context);
}

void ShowHelpSearch() {
    RaiseHelpWindow().StartSearch();
}

}  // namespace platform
