#include "app/widgets/stored_inputs.h"

#include <QMimeData>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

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

// The codes of the control characters but line breaks, each once, from the lowest.
std::vector<int> ControlsIn(std::string_view stored) {
    std::vector<int> codes;
    for (const char c : stored) {
        if (IsControlInText(c)) codes.push_back(static_cast<unsigned char>(c));
    }
    std::ranges::sort(codes);
    codes.erase(std::ranges::unique(codes).begin(), codes.end());
    return codes;
}

std::string PastedAsBlanksText(const std::vector<int>& codes) {
    if (codes.size() == 1) return platform::Format(text::kControlPastedAsBlank, codes.front());
    std::string list;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) list += i + 1 == codes.size() ? " and " : ", ";
        list += std::to_string(codes[i]);
    }
    return platform::Format(text::kControlsPastedAsBlanks, list.c_str());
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
    if (!Admit(input, this)) return Invalid;
    BlankNewControls(input);
    shown_ = input;
    return Acceptable;
}

// What differs from the text before the change is what was put in.
void StoredTextValidator::BlankNewControls(QString& input) const {
    const qsizetype shorter = std::min(input.size(), shown_.size());
    qsizetype before = 0;
    while (before < shorter && input[before] == shown_[before]) ++before;
    qsizetype after = 0;
    while (after < shorter - before &&
           input[input.size() - 1 - after] == shown_[shown_.size() - 1 - after]) {
        ++after;
    }
    const qsizetype length = input.size() - before - after;
    std::string added = platform::ToStored(input.mid(before, length));
    const std::vector<int> codes = ControlsIn(added);
    if (codes.empty()) return;
    WarnAfterEdit(PastedAsBlanksText(codes), this);
    platform::BlankControls(added);
    input.replace(before, length, platform::FromStored(added));
}

StoredLineEdit::StoredLineEdit(QWidget* parent)
    : QLineEdit(parent), validator_(new StoredTextValidator(this)) {
    setValidator(validator_);
}

std::string StoredLineEdit::Stored() const {
    return platform::ToStored(text());
}

void StoredLineEdit::SetStored(std::string_view stored) {
    const QString shown = platform::FromStored(stored);
    validator_->Expect(shown);
    setText(shown);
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
    } else if (const std::vector<int> controls = ControlsIn(platform::ToStored(typed));
               !controls.empty()) {
        WarnAfterEdit(platform::Format(text::kControlNotStorable, controls.front()), this);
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
    if (const std::vector<int> controls = ControlsIn(stored); !controls.empty()) {
        WarnAfterEdit(PastedAsBlanksText(controls), this);
        held.setText(Shown(stored));
    } else {
        held.setText(text);
    }
    QPlainTextEdit::insertFromMimeData(&held);
}

}  // namespace marrowfen
