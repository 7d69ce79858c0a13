#pragma once

#include <QWidget>

namespace marrowfen {

// Floats over the starting program without holding it up or taking input, and deletes itself.
class CSplashWnd : public QWidget {
    Q_OBJECT

public:
    explicit CSplashWnd(QWidget* owner);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace marrowfen
