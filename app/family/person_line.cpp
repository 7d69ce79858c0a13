/*
 * Paints one framed line that looks like a list with a single entry. The setters only keep their
 * values and ask for a repaint, and paintEvent draws everything from those. Selection and focus
 * are separate: the first picks the colours, the second adds a focus rectangle, so a line can stay
 * highlighted without the keyboard.
 */
#include "app/family/person_line.h"

#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "app/search/record_texts.h"

namespace marrowfen {
namespace {

constexpr int kPadding = 3;

}  // namespace

PersonLine::PersonLine(QWidget* parent) : QFrame(parent) {
    setFrameStyle(StyledPanel | Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

void PersonLine::SetTexts(const QString& name, const QString& date) {
    name_ = name;
    date_ = date;
    setAccessibleDescription(name);
    update();
}

void PersonLine::SetSelected(bool selected) {
    selected_ = selected;
    update();
}

QSize PersonLine::sizeHint() const {
    // With a font 16 high and a frame 2 wide, the height is 16 + 2 * (3 + 2) = 26.
    return {kNameColumn.characters * fontMetrics().averageCharWidth(),
            fontMetrics().height() + 2 * (kPadding + frameWidth())};
}

void PersonLine::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    // The background goes first, as it would cover any text drawn before it.
    painter.fillRect(contentsRect(), selected_ ? palette().highlight() : palette().base());
    drawFrame(&painter);

    const QRect area = contentsRect().adjusted(kPadding, 0, -kPadding, 0);
    painter.setPen(palette().color(selected_ ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, name_);
    painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, date_);
    if (!hasFocus()) return;

    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = contentsRect();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

void PersonLine::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit DoubleClicked();
}

}  // namespace marrowfen
