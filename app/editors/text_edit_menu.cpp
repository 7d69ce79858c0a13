#include "app/editors/text_edit_menu.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/qt/paste_guard.h"
#include "res/strings/editors.h"

namespace marrowfen {
namespace {

// Qt's two kinds of text field share no base class, and differ in these three.
bool CanUndo(const QLineEdit& edit) {
    return edit.isUndoAvailable();
}
bool CanUndo(const QPlainTextEdit& edit) {
    return edit.document()->isUndoAvailable();
}
bool HasSelection(const QLineEdit& edit) {
    return edit.hasSelectedText();
}
bool HasSelection(const QPlainTextEdit& edit) {
    return edit.textCursor().hasSelection();
}
void DeleteSelection(QLineEdit& edit) {
    edit.del();
}
void DeleteSelection(QPlainTextEdit& edit) {
    edit.textCursor().removeSelectedText();
}

template <typename Visitor>
void VisitTextField(QWidget* field, Visitor visit) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) visit(*line);
    if (auto* lines = qobject_cast<QPlainTextEdit*>(field)) visit(*lines);
}

}  // namespace

template <typename Command>
QAction* TextEditMenu::AddItem(const char* text, Command command) {
    return addAction(text, this, [this, command] { VisitTextField(currentField_(), command); });
}

TextEditMenu::TextEditMenu(std::function<QWidget*()> currentField, QWidget* parent)
    : QMenu(text::kEditMenu, parent), currentField_(std::move(currentField)) {
    undo_ = AddItem(text::kUndoItem, [](auto& edit) { edit.undo(); });
    addSeparator();
    cut_ = AddItem(text::kCutItem, [](auto& edit) { edit.cut(); });
    copy_ = AddItem(text::kCopyItem, [](auto& edit) { edit.copy(); });
    paste_ = AddItem(text::kPasteItem, [](auto& edit) { edit.paste(); });
    delete_ = AddItem(text::kDeleteItem, [](auto& edit) { DeleteSelection(edit); });
    connect(this, &QMenu::aboutToShow, this, &TextEditMenu::EnableItems);
}

void TextEditMenu::EnableItems() {
    for (QAction* item : {undo_, cut_, copy_, paste_, delete_}) item->setEnabled(false);
    VisitTextField(currentField_(), [this](const auto& edit) {
        undo_->setEnabled(CanUndo(edit));
        for (QAction* item : {cut_, copy_, delete_}) item->setEnabled(HasSelection(edit));
        // Only what the clipboard holds is asked, not its text: a program that answers once,
        // and ends, would then have nothing left for the paste. One that never answers is
        // asked once, as each question waits for it.
        paste_->setEnabled(platform::ClipboardHoldsText());
    });
}

}  // namespace marrowfen
