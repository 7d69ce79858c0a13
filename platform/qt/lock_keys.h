#pragma once

#include <QObject>

namespace platform {

// Follows Caps Lock and Num Lock, for which Qt has no call.
class LockKeys : public QObject {
    Q_OBJECT

public:
    explicit LockKeys(QObject* parent);

    bool eventFilter(QObject* object, QEvent* event) override;

signals:
    void Changed(bool capsLock, bool numLock);

private:
    void Announce(quint32 modifiers);
};

}  // namespace platform
