#pragma once

#include <QObject>

namespace platform {

// A program that holds the clipboard but never answers costs a wait of some seconds for each
// question put to it, and a field asks several before it pastes. So the clipboard is asked once
// what it holds before a paste by key or by the middle button; a clipboard that has nothing to
// say then pastes nothing, and the field is not asked to try.
class PasteGuard : public QObject {
    Q_OBJECT

public:
    explicit PasteGuard(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

}  // namespace platform
