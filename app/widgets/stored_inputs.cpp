#include "app/widgets/stored_inputs.h"

#include <QMimeData>
#include <QTimer>

#include "platform/host.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"
#include "res/strings/common.h"

namespace marrowfen {
namespace {

// The message waits for the event loop, because the input is still in the middle of its edit.
bool Admit(const QString& typed, const QObject* input) {
    const std::string character = platform::FirstUnstorable(typed).toStdString();
    if (character.empty()) return true;
    QTimer::singleShot(0, input, [character] {
        platform::Warn(platform::Format(text::kCharacterNotStorable, character.c_str()));
    });
    return false;
}

}  // namespace

QValidator::State StoredTextValidator::validate(QString& input, int&) const {
    // Line ends can only have been pasted.
    input.replace('\r', ' ').replace('\n', ' ');
    return Admit(input, this) ? Acceptable : Invalid;
}

StoredLineEdit::StoredLineEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new StoredTextValidator(this));
}

std::string StoredLineEdit::Stored() const {
    return platform::ToStored(text());
}

void StoredLineEdit::SetStored(std::string_view stored) {
    setText(platform::FromStored(stored));
    setCursorPosition(0);
}

std::string StoredTextEdit::Stored() const {
    // toPlainText() would turn no-break spaces into blanks.
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, "\r\n").replace(QChar::LineSeparator, "\r\n");
    return platform::ToStored(raw);
}

void StoredTextEdit::SetStored(std::string_view stored) {
    setPlainText(platform::FromStored(stored));
}

void StoredTextEdit::keyPressEvent(QKeyEvent* event) {
    if (Admit(event->text(), this)) QPlainTextEdit::keyPressEvent(event);
}

void StoredTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!Admit(event->commitString(), this)) event->setCommitString({});
    QPlainTextEdit::inputMethodEvent(event);
}

// The source can be another program's clipboard, which may go away while it is read, and take
// the source with it. So it is read once, and only what it held is handed on.
void StoredTextEdit::insertFromMimeData(const QMimeData* source) {
    const QString text = source->text();
    if (text.isEmpty() || !Admit(text, this)) return;
    QMimeData held;
    held.setText(text);
    QPlainTextEdit::insertFromMimeData(&held);
}

}  // namespace marrowfen
