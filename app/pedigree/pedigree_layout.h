#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace marrowfen {

// Where everything stands in a view of a given size: a fixed canvas, stretched in both directions.
class PedigreeLayout {
public:
    explicit PedigreeLayout(QSize viewSize) : size_(viewSize) {}

    QRect BoxRect(int box) const;
    // kNoBox when the point is in none.
    int HitTestBox(QPoint point) const;
    QRect LabelRect(int generation) const;
    // Of the upright line that joins this box to its partner's.
    int BracketX(int box) const;
    QRect BackButtonRect() const;
    QRect ArrowRect(int box) const;

    // The desktop's font, at the size that suits the boxes.
    QFont NameFont(QFont font) const;
    // For the info box: a little smaller than the names, but not smaller than the desktop's.
    QFont InfoFont(QFont font) const;

    // The info box touches its box, so that the mouse can reach it: below when there is room for
    // its full form, else above.
    QPoint CalcInfoBox(int box, QSize size, int fullHeight) const;

private:
    QRect Stretch(const QRect& onCanvas) const;

    QSize size_;
};

}  // namespace marrowfen
