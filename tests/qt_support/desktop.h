#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace test {

// Does a window manager's part on the offscreen platform: when the front window closes, the one
// behind it becomes active again. It also hands each modal dialog to the running Drive().
class Desktop : public QObject {
public:
    Desktop();

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Shown(QWidget* window);
    void Hidden(QWidget* window);

    QList<QPointer<QWidget>> windows_;  // From back to front.
};

}  // namespace test
