/*
 * Draws and sets up the pedigree's back and arrow buttons, whose look depends on mark, press and
 * mouse. The chevron is computed from the button's size, so it grows with the layout.
 */
#include "app/pedigree/nav_button.h"

#include <algorithm>
#include <utility>

#include "app/pedigree/pedigree_painter.h"
#include "res/strings/pedigree.h"

namespace marrowfen {

NavButton::NavButton(Direction direction, QWidget* parent)
    : QAbstractButton(parent), direction_(direction) {
    setToolTip(direction == Direction::Back ? text::kBackOneGeneration
                                            : text::kForwardOneGeneration);
    setAccessibleName(toolTip());
    setFocusPolicy(Qt::NoFocus);
    // Makes Qt repaint when the mouse enters or leaves, which the underMouse test in paintEvent
    // relies on.
    setAttribute(Qt::WA_Hover);
}

void NavButton::SetMarked(bool marked) {
    // Repaints only on a real change, so it may be called freely with the same value.
    if (std::exchange(marked_, marked) != marked) update();
}

void NavButton::paintEvent(QPaintEvent*) {
    const PedigreeColors palette(this->palette());
    const bool lit = marked_ || isDown();
    // A mark or a press outranks the mouse resting on the button.
    const BoxColors& colors = lit            ? palette.selected
                              : underMouse() ? palette.focused
                                             : palette.filled;
    QPainter painter(this);
    DrawRoundedBox(painter, rect(), colors);

    // For a button of 15 by 23 the reach is min(3.75, 3.83) + 0.5 = 4.25, and the depth 2.125. A
    // negative depth mirrors the chevron to point back.
    const qreal reach = std::min(width() / 4.0, height() / 6.0) + 0.5;
    const qreal depth = (direction_ == Direction::Forward ? reach : -reach) / 2;
    const QPointF centre = QRectF(rect()).center();
    const QPointF chevron[] = {centre + QPointF(-depth, -reach), centre + QPointF(depth, 0),
                               centre + QPointF(-depth, reach)};
    painter.setPen(QPen(lit ? colors.text : palette.selected.fill, reach / 2.5, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(chevron, std::size(chevron));
}

}  // namespace marrowfen
