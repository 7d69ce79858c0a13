#include "app/widgets/program_style.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace marrowfen {
namespace {

// Qt's cursor rectangle of a line edit begins this far left of the cursor.
constexpr int kCursorRectLead = 5;

// Inside the frame, as the edit clips its text.
QRect TextArea(const QLineEdit& edit) {
    QStyleOptionFrame frame;
    frame.initFrom(&edit);
    QStyle& style = *edit.style();
    frame.lineWidth =
        edit.hasFrame() ? style.pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit) : 0;
    return style.subElementRect(QStyle::SE_LineEditContents, &frame, &edit)
        .marginsRemoved(edit.textMargins());
}

// Draws what the edit leaves out above its line: the marks, and over the selection the highlight.
void PaintMarksAboveLine(QLineEdit& edit) {
    const int rise = RiseOfMarks(edit.font());
    if (rise <= 0 || edit.echoMode() != QLineEdit::Normal) return;

    QTextLayout layout(edit.displayText(), edit.font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return;
    // Where the edit has put its line, scrolled as it is now.
    const QRect cursor = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPointF origin(cursor.left() + kCursorRectLead - line.cursorToX(edit.cursorPosition()),
                         cursor.top());
    const QRect area = TextArea(edit);
    const QRectF strip(area.left(), origin.y() - rise, area.width(), rise);
    const qreal left = origin.x() + line.cursorToX(edit.selectionStart());
    const qreal right = origin.x() + line.cursorToX(edit.selectionEnd());
    const QRectF selected(std::min(left, right), strip.top(), std::abs(right - left), rise);

    const QPalette& palette = edit.palette();
    QPainter painter(&edit);
    painter.setClipRect(strip.intersected(area));
    painter.setPen(palette.color(QPalette::Text));
    line.draw(&painter, origin);
    painter.setClipRect(selected, Qt::IntersectClip);
    painter.fillRect(selected, palette.brush(QPalette::Highlight));
    painter.setPen(palette.color(QPalette::HighlightedText));
    line.draw(&painter, origin);
}

}  // namespace

int RiseOfMarks(const QFont& font) {
    const QFontMetrics metrics(font);
    return -metrics.tightBoundingRect(QStringLiteral(u"ÅÉÖÜ")).top() - metrics.ascent();
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* result) const {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, result);
}

void ProgramStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) selectionMarks_.Watch(*edit);
}

void ProgramStyle::unpolish(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) selectionMarks_.Unwatch(*edit);
    QProxyStyle::unpolish(widget);
}

void ProgramStyle::SelectionMarks::Watch(QLineEdit& edit) {
    edit.installEventFilter(this);
    // The edit repaints only its line when the selection changes, and the marks stand above it.
    connect(&edit, &QLineEdit::selectionChanged, &edit, qOverload<>(&QWidget::update),
            Qt::UniqueConnection);
}

void ProgramStyle::SelectionMarks::Unwatch(QLineEdit& edit) {
    edit.removeEventFilter(this);
    disconnect(&edit, &QLineEdit::selectionChanged, &edit, qOverload<>(&QWidget::update));
}

bool ProgramStyle::SelectionMarks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint) return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || !edit->hasSelectedText()) return false;
    // The edit paints itself first, and what it left out goes over that.
    watched->event(event);
    PaintMarksAboveLine(*edit);
    return true;
}

}  // namespace marrowfen
