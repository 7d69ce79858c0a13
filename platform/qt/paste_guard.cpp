#include "platform/qt/paste_guard.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <optional>

#include "platform/host.h"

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

// What the context menu asks of a field. Qt's two kinds of text edit share no base class.
struct FieldState {
    bool editable;
    bool undo;
    bool redo;
    bool selection;
    bool text;
};

FieldState StateOf(const QLineEdit& edit) {
    // A password is neither cut nor copied.
    const bool shown = edit.echoMode() == QLineEdit::Normal;
    return {!edit.isReadOnly(), edit.isUndoAvailable(), edit.isRedoAvailable(),
            shown && edit.hasSelectedText(), !edit.text().isEmpty()};
}

template <typename TextEdit>
FieldState StateOf(const TextEdit& edit) {
    return {!edit.isReadOnly(), edit.document()->isUndoAvailable(),
            edit.document()->isRedoAvailable(), edit.textCursor().hasSelection(),
            !edit.document()->isEmpty()};
}

void DeleteSelection(QLineEdit& edit) {
    edit.del();
}
template <typename TextEdit>
void DeleteSelection(TextEdit& edit) {
    edit.textCursor().removeSelectedText();
}

// Qt's own menu, less the questions that it would put to the clipboard's owner.
template <typename Field>
void OpenContextMenu(Field& field, QPoint where) {
    const FieldState state = StateOf(field);
    auto* menu = new QMenu(&field);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<Field> target(&field);
    const auto add = [&](const QString& text, QKeySequence::StandardKey keys, bool enabled,
                         auto command) {
        QAction* item = menu->addAction(text, menu, [target, command] {
            if (target) command(*target);
        });
        item->setShortcut(keys);
        item->setEnabled(enabled);
    };
    const bool editable = state.editable;
    if (editable) {
        add(QLineEdit::tr("&Undo"), QKeySequence::Undo, state.undo, [](Field& f) { f.undo(); });
        add(QLineEdit::tr("&Redo"), QKeySequence::Redo, state.redo, [](Field& f) { f.redo(); });
        menu->addSeparator();
        add(QLineEdit::tr("Cu&t"), QKeySequence::Cut, state.selection, [](Field& f) { f.cut(); });
    }
    add(QLineEdit::tr("&Copy"), QKeySequence::Copy, state.selection, [](Field& f) { f.copy(); });
    if (editable) {
        add(QLineEdit::tr("&Paste"), QKeySequence::Paste, ClipboardHoldsText(),
            [](Field& f) { f.paste(); });
        add(QLineEdit::tr("Delete"), QKeySequence::UnknownKey, state.selection,
            [](Field& f) { DeleteSelection(f); });
    }
    menu->addSeparator();
    add(QLineEdit::tr("Select All"), QKeySequence::SelectAll, state.text,
        [](Field& f) { f.selectAll(); });
    menu->popup(where);
}

// False when the field makes no menu of its own.
bool OpenContextMenu(QObject& object, const QContextMenuEvent& event) {
    // A text edit has its menu asked for in its viewport.
    QObject* field = IsTextInput(&object) ? &object : object.parent();
    auto* widget = qobject_cast<QWidget*>(field);
    if (!widget || widget->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
    // An editable combo box has its line edit ask for it.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) widget = combo->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        OpenContextMenu(*line, event.globalPos());
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
        OpenContextMenu(*lines, event.globalPos());
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        OpenContextMenu(*rich, event.globalPos());
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool ClipboardHoldsAnything(QClipboard::Mode mode) {
    const BusyCursor busy;
    const QMimeData* held = QGuiApplication::clipboard()->mimeData(mode);
    return held && !held->formats().isEmpty();
}

bool ClipboardHoldsText(QClipboard::Mode mode) {
    const BusyCursor busy;
    const QMimeData* held = QGuiApplication::clipboard()->mimeData(mode);
    if (!held) return false;
    const QStringList formats = held->formats();
    return std::any_of(formats.begin(), formats.end(), [](const QString& format) {
        return format.startsWith(u"text/plain") || format == u"text/uri-list";
    });
}

PasteGuard::PasteGuard(QObject* parent) : QObject(parent) {
    qGuiApp->installEventFilter(this);
}

bool PasteGuard::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::ContextMenu && TakesPaste(*object)) {
        return OpenContextMenu(*object, static_cast<const QContextMenuEvent&>(*event));
    }
    const std::optional<QClipboard::Mode> mode = PastedFrom(*event);
    // The paste that follows an answer asks nothing more of the clipboard's owner.
    return mode && TakesPaste(*object) && !ClipboardHoldsAnything(*mode);
}

}  // namespace platform
