#include "platform/qt/paste_guard.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <optional>

namespace platform {
namespace {

std::optional<QClipboard::Mode> PastedFrom(const QEvent& event) {
    if (event.type() == QEvent::KeyPress) {
        if (static_cast<const QKeyEvent&>(event).matches(QKeySequence::Paste))
            return QClipboard::Clipboard;
    } else if (event.type() == QEvent::MouseButtonRelease) {
        if (static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection())
            return QClipboard::Selection;
    }
    return std::nullopt;
}

bool IsTextInput(const QObject* object) {
    // An editable combo box hands its keys to its line edit without a further event.
    const auto* combo = qobject_cast<const QComboBox*>(object);
    return (combo && combo->isEditable()) || qobject_cast<const QLineEdit*>(object) ||
           qobject_cast<const QPlainTextEdit*>(object) || qobject_cast<const QTextEdit*>(object);
}

// A text edit takes a middle click in its viewport.
bool TakesPaste(const QObject& object) {
    return IsTextInput(&object) || IsTextInput(object.parent());
}

}  // namespace

bool ClipboardHoldsAnything(QClipboard::Mode mode) {
    const BusyCursor busy;
    const QMimeData* held = QGuiApplication::clipboard()->mimeData(mode);
    return held && !held->formats().isEmpty();
}

PasteGuard::PasteGuard(QObject* parent) : QObject(parent) {
    qGuiApp->installEventFilter(this);
}

// A context menu is made, asking its questions, before the events that wait are dealt with.
void PasteGuard::BusyUntilIdle() {
    if (busy_) return;
    busy_ = std::make_unique<BusyCursor>();
    QTimer::singleShot(0, this, [this] { busy_.reset(); });
}

bool PasteGuard::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::ContextMenu && TakesPaste(*object)) {
        BusyUntilIdle();
        return false;
    }
    const std::optional<QClipboard::Mode> mode = PastedFrom(*event);
    // The paste that follows an answer asks nothing more of the clipboard's owner.
    return mode && TakesPaste(*object) && !ClipboardHoldsAnything(*mode);
}

}  // namespace platform
