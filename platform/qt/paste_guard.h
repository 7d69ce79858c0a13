#pragma once

#include <QClipboard>
#include <QObject>
#include <memory>

#include "platform/host.h"

namespace platform {

// Whether the clipboard holds anything, as the program that holds it says. One that never answers
// keeps the program waiting some seconds, under the busy pointer. Its answer is kept until another
// program takes the clipboard; no answer is not kept.
bool ClipboardHoldsAnything(QClipboard::Mode mode = QClipboard::Clipboard);

// A program that holds the clipboard but never answers costs a wait of some seconds for each
// question put to it, and a field asks several before it pastes. So the clipboard is asked once
// what it holds before a paste by key or by the middle button; a clipboard that has nothing to
// say then pastes nothing, and the field is not asked to try. A field's context menu asks before
// it opens whether to offer Paste: the pointer is busy until it is open.
class PasteGuard : public QObject {
    Q_OBJECT

public:
    explicit PasteGuard(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void BusyUntilIdle();

    std::unique_ptr<BusyCursor> busy_;
};

}  // namespace platform
