/*
 * Turns page coordinates, whose y grows upward, into the painter's, whose y grows downward, by
 * negating y. Measuring needs only the selected font, so a context without a painter can still lay
 * out a document, while its drawing calls return at once. Measured sizes are rounded to whole page
 * units.
 */
#include "platform/qt/print/page_context.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/qt/print/typeface.h"

namespace platform {
namespace {

constexpr int kThinnestLine = 6;
// In ems.
constexpr double kUnderlineOffset = 0.1;
constexpr double kUnderlineWidth = 0.06;

QPointF Downward(Point point) {
    return QPointF(point.x, -point.y);
}

}  // namespace

int PageContext::TextWidth(std::string_view text) const {
    const Font& font = SelectedFont();
    return static_cast<int>(std::lround(TypefaceOf(font).Width(text, font.height)));
}

int PageContext::LineHeight() const {
    const Font& font = SelectedFont();
    return static_cast<int>(std::lround(TypefaceOf(font).LineHeight(font.height)));
}

void PageContext::DrawText(int x, int y, std::string_view text) {
    if (!painter_ || text.empty()) return;
    const Font& font = SelectedFont();
    Typeface& typeface = TypefaceOf(font);
    // The caller's y is the top of the text: y = -500 with an ascent of 90 puts the baseline at
    // 590.
    const QPointF baseline = Downward({x, y}) + QPointF(0, typeface.Ascent(font.height));
    painter_->setPen(Qt::black);
    painter_->drawGlyphRun(baseline, typeface.Glyphs(text, font.height));
    if (font.underline) {
        painter_->fillRect(QRectF(x, baseline.y() + kUnderlineOffset * font.height, TextWidth(text),
                                  kUnderlineWidth * font.height),
                           Qt::black);
    }
}

void PageContext::DrawLine(Point from, Point to, int width) {
    if (!painter_) return;
    width = std::max(width, kThinnestLine);
    // A pen of width 0 is one dot wide, where a true one would be too thin to show on a screen.
    const bool isUnderADot = width * painter_->deviceTransform().m11() < 1;
    // For a width of 6, a scale of 0.1 gives 0.6 dots and so the pen of width 0; a scale of 0.6
    // gives 3.6 dots and the true width.
    painter_->setPen(QPen(Qt::black, isUnderADot ? 0 : width));
    painter_->drawLine(Downward(from), Downward(to));
}

void PageContext::FillRectangle(const Rect& rect, Color color) {
    if (!painter_) return;
    // A top of -100 and a bottom of -300 become 100 and 300; normalized() puts corners given the
    // other way round in order.
    const QRectF area(Downward({rect.left, rect.top}), Downward({rect.right, rect.bottom}));
    painter_->fillRect(area.normalized(), QColor(color.red, color.green, color.blue));
}

}  // namespace platform
