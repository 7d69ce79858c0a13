#include "app/widgets/stored_inputs.h"

#include <QMimeData>
#include <QTimer>
#include <algorithm>

#include "platform/host.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"
#include "res/strings/common.h"

namespace marrowfen {
namespace {

// The message waits for the event loop, because the input is still in the middle of its edit.
void WarnAfterEdit(std::string message, const QObject* input) {
    QTimer::singleShot(0, input, [message = std::move(message)] { platform::Warn(message); });
}

bool Admit(const QString& typed, const QObject* input) {
    const std::string character = platform::FirstUnstorable(typed).toStdString();
    if (character.empty()) return true;
    WarnAfterEdit(platform::Format(text::kCharacterNotStorable, character.c_str()), input);
    return false;
}

bool IsControlInText(char c) {
    return platform::IsControlCharacter(c) && c != '\r' && c != '\n';
}

// The code of the first control character but a line break, or 0 for none.
int FirstControlIn(std::string_view stored) {
    const auto found = std::ranges::find_if(stored, IsControlInText);
    return found == stored.end() ? 0 : static_cast<unsigned char>(*found);
}

// What the edit shows of a stored text.
QString Shown(std::string_view stored) {
    std::string text(stored);
    platform::BlankControls(text, platform::LineBreaks::Kept);
    return platform::FromStored(text);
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
    setPlainText(Shown(stored));
}

void StoredTextEdit::InsertStored(std::string_view stored) {
    insertPlainText(Shown(stored));
}

// A key that gives a control character, such as Ctrl+G, is a command or nothing, never text.
void StoredTextEdit::keyPressEvent(QKeyEvent* event) {
    if (Admit(event->text(), this)) QPlainTextEdit::keyPressEvent(event);
}

void StoredTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString typed = event->commitString();
    if (!Admit(typed, this)) {
        event->setCommitString({});
    } else if (const int control = FirstControlIn(platform::ToStored(typed))) {
        WarnAfterEdit(platform::Format(text::kControlNotStorable, control), this);
        event->setCommitString({});
    }
    QPlainTextEdit::inputMethodEvent(event);
}

// The source can be another program's clipboard, which may go away while it is read, and take
// the source with it. So it is read once, and only what it held is handed on.
void StoredTextEdit::insertFromMimeData(const QMimeData* source) {
    const QString text = source->text();
    if (text.isEmpty() || !Admit(text, this)) return;
    const std::string stored = platform::ToStored(text);
    QMimeData held;
    if (const int control = FirstControlIn(stored)) {
        WarnAfterEdit(platform::Format(text::kControlPastedAsBlank, control), this);
        held.setText(Shown(stored));
    } else {
        held.setText(text);
    }
    QPlainTextEdit::insertFromMimeData(&held);
}

}  // namespace marrowfen
