/*
 * Paints the pedigree: generation labels, brackets between parents and child, and the boxes with
 * their names and marks. The constructor settles layout, colours and font for the view's present
 * size, and PaintPedigree then draws from back to front. The draw methods share one QPainter,
 * whose pen, brush and font stay as the last one left them, so each sets what it needs.
 * DrawRoundedBox also serves the buttons and the info box.
 */
#include "app/pedigree/pedigree_painter.h"

#include <QPainterPath>
#include <QWidget>

#include "app/model/name.h"
#include "res/strings/pedigree.h"

namespace marrowfen {
namespace {

constexpr qreal kCornerRadius = 4;
constexpr qreal kHalfPixel = 0.5;
constexpr int kFocusInset = 2;
constexpr int kShadowDepth = 5;

// A pen one pixel wide covers whole pixels only when its line runs through their centres; on their
// edges, antialiasing would smear it over two.
QRectF PixelCentres(const QRect& rect) {
    return QRectF(rect).adjusted(kHalfPixel, kHalfPixel, -kHalfPixel, -kHalfPixel);
}

// For a top of 243 and a height of 23, center() is 254 and the middle 254.5.
qreal MiddleOf(const QRect& box) {
    return box.center().y() + kHalfPixel;
}

const char* OrdinalSuffix(int number) {
    // Numbers ending in 10 to 19 take the general suffix: 11 and 112 do, while 21 and 102 go by
    // their last digit.
    if (number / 10 % 10 == 1) return text::kOrdinalOther;
    switch (number % 10) {
        case 1:
            return text::kOrdinalFirst;
        case 2:
            return text::kOrdinalSecond;
        case 3:
            return text::kOrdinalThird;
        default:
            return text::kOrdinalOther;
    }
}

}  // namespace

std::string GenerationLabel(int number) {
    return std::to_string(number) + OrdinalSuffix(number);
}

void DrawRoundedBox(QPainter& painter, const QRect& rect, const BoxColors& colors) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colors.border);
    painter.setBrush(colors.fill);
    painter.drawRoundedRect(PixelCentres(rect), kCornerRadius, kCornerRadius);
}

// The font needs the layout and the measurer needs the font, so the class must declare these
// members in that order. The painter opens on the view itself, which Qt allows only during its
// paint event.
PedigreePainter::PedigreePainter(QWidget& view, const PedigreeTree& tree, const AppOptions& options)
    : tree_(tree),
      options_(options),
      layout_(view.size()),
      colors_(view.palette()),
      font_(layout_.NameFont(view.font())),
      measurer_(font_),
      painter_(&view) {
    painter_.setRenderHint(QPainter::Antialiasing);
}

// Brackets come before boxes, so that the boxes cover the lines running behind them. The font is
// set again because DrawLabels leaves a heavier one.
void PedigreePainter::PaintPedigree(int firstGenerationNumber, const Marks& marks) {
    DrawLabels(firstGenerationNumber);
    for (int child = 0; child < kFirstOuterBox; ++child) DrawBracket(child);
    painter_.setFont(font_);
    for (int box = 0; box < kBoxCount; ++box) DrawBox(box, marks);
}

void PedigreePainter::DrawShadow(const QRect& under) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colors_.shadow);
    // The shapes grow by a pixel at each side and at the bottom, while their top stays one pixel
    // below the box's. All five cover the first row beneath the box and only the last covers the
    // fifth, so the shadow fades outwards.
    for (int depth = 1; depth <= kShadowDepth; ++depth) {
        const qreal radius = kCornerRadius + depth;
        painter_.drawRoundedRect(under.adjusted(1 - depth, 1, depth - 1, depth), radius, radius);
    }
}

void PedigreePainter::DrawLabels(int firstNumber) {
    QFont font = font_;
    font.setWeight(QFont::DemiBold);
    painter_.setFont(font);
    painter_.setPen(colors_.label);
    for (int generation = 0; generation < kGenerations; ++generation) {
        painter_.drawText(layout_.LabelRect(generation), Qt::AlignVCenter | Qt::TextDontClip,
                          platform::FromUtf8(GenerationLabel(firstNumber + generation)));
    }
}

// Runs from the father's left edge to the upright, down it, and back to the mother's box. Both
// parents stand in one column, so the father's left edge serves for both. The child must lie
// before the outer generation, or it has no parent boxes.
void PedigreePainter::DrawBracket(int child) {
    const QRect father = layout_.BoxRect(FatherBox(child));
    const qreal top = MiddleOf(father);
    const qreal bottom = MiddleOf(layout_.BoxRect(MotherBox(child)));
    const qreal x = layout_.BracketX(FatherBox(child)) + kHalfPixel;

    QPainterPath path({static_cast<qreal>(father.left()), top});
    path.lineTo(x + kCornerRadius, top);
    path.quadTo(x, top, x, top + kCornerRadius);
    path.lineTo(x, bottom - kCornerRadius);
    path.quadTo(x, bottom, x + kCornerRadius, bottom);
    path.lineTo(father.left(), bottom);
    // The upright passes behind the child's box, except in the last generation.
    if (const QRect box = layout_.BoxRect(child); box.right() < x) {
        path.moveTo(box.right(), MiddleOf(box));
        path.lineTo(x, MiddleOf(box));
    }
    // With no parent known, the bracket takes the pale border colour of the empty boxes.
    painter_.strokePath(
        path, tree_.FirstParentBox(child) == kNoBox ? colors_.empty.border : colors_.connector);
}

void PedigreePainter::DrawBox(int box, const Marks& marks) {
    const CIndividual* person = tree_.At(box);
    // Selection outranks focus, and both outrank whether the box is filled, so an empty box can be
    // shown in either colour.
    const BoxColors& colors = box == marks.selectedBox  ? colors_.selected
                              : box == marks.focusedBox ? colors_.focused
                              : person                  ? colors_.filled
                                                        : colors_.empty;
    const QRect rect = layout_.BoxRect(box);
    DrawRoundedBox(painter_, rect, colors);
    if (!person) return;

    painter_.setPen(colors.text);
    DrawName(*person, rect);
    if (person->detail->hasNotes) DrawNotesMark(rect, colors.text);
    if (box == marks.selectedBox && marks.focusRectangle) {
        painter_.setPen(QPen(colors.text, 1, Qt::DotLine));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(
            PixelCentres(rect.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset)));
    }
}

void PedigreePainter::DrawName(const CIndividual& person, const QRect& box) {
    const int margin = font_.pixelSize() / 2;
    const QRect room = box.adjusted(margin, 0, -margin, 0);
    // Most names fit whole, which one measurement shows.
    std::string name = FormatIndividualName(person, options_);
    // Only a name that is too wide is formatted again, this time to fit the room.
    if (measurer_.TextWidth(name) > room.width()) {
        name = FormatIndividualName(person, options_, FitWidth(measurer_, room.width()));
    }
    // The drawing area runs on through the right margin, so a name that fills its measured room is
    // not clipped at the last letter.
    painter_.drawText(room.adjusted(0, 0, margin, 0), Qt::AlignVCenter | Qt::TextSingleLine,
                      platform::FromStored(name));
}

void PedigreePainter::DrawNotesMark(const QRect& box, const QColor& color) {
    const qreal side = font_.pixelSize() * 0.45;
    // Three pixels in from the corner on both axes, which keeps the mark within the rounded
    // border. At a font size of 20 its sides are 9 pixels long.
    const QPointF corner = QRectF(box).topRight() + QPointF(-kCornerRadius + 1, kCornerRadius - 1);
    const QPointF triangle[] = {corner - QPointF(side, 0), corner + QPointF(0, side), corner};
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(color);
    painter_.drawConvexPolygon(triangle, std::size(triangle));
}

}  // namespace marrowfen
