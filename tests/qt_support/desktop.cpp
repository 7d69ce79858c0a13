/*
 * Keeps the shown windows in order through an event filter on the application, and hands each
 * modal dialog to the running script once the dialog's own event loop waits.
 */
#include "tests/qt_support/desktop.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>

#include "tests/qt_support/drive.h"

namespace test {
namespace {

int LoopLevel() {
    return QThread::currentThread()->loopLevel();
}

// Only a dialog in exec() keeps the test waiting, and that shows in the depth of event loops.
void VisitWhenInFront(QDialog* dialog, int levelAtShow) {
    // The dialog is only being shown here, so the visit waits for a deeper loop: shown at level 1,
    // exec() runs at 2. If another modal dialog is in front, it tries again.
    QTimer::singleShot(0, dialog, [=] {
        if (!dialog->isVisible() || LoopLevel() <= levelAtShow) return;
        if (QApplication::activeModalWidget() == dialog) {
            internal::VisitDialog(*dialog);
        } else {
            VisitWhenInFront(dialog, levelAtShow);
        }
    });
}

}  // namespace

Desktop::Desktop() {
    qApp->installEventFilter(this);
}

bool Desktop::eventFilter(QObject* object, QEvent* event) {
    const bool shown = event->type() == QEvent::Show;
    if ((!shown && event->type() != QEvent::Hide) || event->spontaneous()) return false;
    auto* window = qobject_cast<QWidget*>(object);
    if (window && (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog)) {
        shown ? Shown(window) : Hidden(window);
    }
    return false;
}

void Desktop::Shown(QWidget* window) {
    windows_ << window;
    auto* dialog = qobject_cast<QDialog*>(window);
    if (dialog && dialog->isModal()) VisitWhenInFront(dialog, LoopLevel());
}

void Desktop::Hidden(QWidget* window) {
    windows_.removeAll(window);
    // Windows destroyed without a hide leave null pointers, which must not be activated.
    windows_.removeAll(nullptr);
    if (!windows_.isEmpty()) windows_.last()->activateWindow();
}

}  // namespace test
