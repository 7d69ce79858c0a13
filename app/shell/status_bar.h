#pragma once

#include <QStatusBar>

class QLabel;

namespace marrowfen {

// The message, the info box's counts of marriages and children, and the lock keys.
class StatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit StatusBar(QWidget* parent);

    // Pane 1 is that of the marriages, and pane 2 that of the children.
    void SetPane(int pane, const QString& text);

private:
    QLabel* AddPane(const char* name);

    QLabel* marriages_;
    QLabel* children_;
};

}  // namespace marrowfen
