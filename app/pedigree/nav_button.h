#pragma once

#include <QAbstractButton>

namespace marrowfen {

// The back button or an arrow button. The view keeps the keyboard focus, and marks the button
// while its keys are about it.
class NavButton : public QAbstractButton {
public:
    enum class Direction { Back, Forward };

    NavButton(Direction direction, QWidget* parent);

    void SetMarked(bool marked);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Direction direction_;
    bool marked_ = false;
};

}  // namespace marrowfen
