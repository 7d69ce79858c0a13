#pragma once

#include <QClipboard>
#include <QObject>

namespace platform {

// Whether the clipboard holds anything, as the program that holds it says. One that never answers
// keeps the program waiting some seconds, under the busy pointer. Its answer is kept until another
// program takes the clipboard; no answer is not kept.
bool ClipboardHoldsAnything(QClipboard::Mode mode = QClipboard::Clipboard);
// The same question, which is also all that is needed to know whether it holds text.
bool ClipboardHoldsText(QClipboard::Mode mode = QClipboard::Clipboard);

// A program that holds the clipboard but never answers costs a wait of some seconds for each
// question put to it, and Qt asks several before it pastes, or before a field's context menu
// offers Paste. So the clipboard is asked once what it holds before a paste by key or by the
// middle button; a clipboard that has nothing to say then pastes nothing, and the field is not
// asked to try. A field's context menu is made here, with that one question.
class PasteGuard : public QObject {
    Q_OBJECT

public:
    explicit PasteGuard(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

}  // namespace platform
