/*
 * Computes the place of each box, label, button and bracket for one view size. Places are first
 * found on a fixed canvas from the box's number, then Stretch scales them to the view; font sizes
 * follow from the stretched box. Only the view size is stored, so a resized view needs a new
 * layout.
 */
#include "app/pedigree/pedigree_layout.h"

#include <QFontInfo>
#include <algorithm>
#include <bit>

#include "app/pedigree/pedigree_tree.h"

namespace marrowfen {
namespace {

constexpr QSize kCanvas(808, 500);
constexpr QSize kBox(235, 23);
constexpr int kOuterRowStep = 29;
constexpr int kBracketDistance = 9;
constexpr int kLabelTop = 6;
constexpr int kLabelHeight = 20;
constexpr int kButtonWidth = 15;
constexpr int kButtonGap = 3;

struct Column {
    QPoint firstBox;
    int labelLeft;
};

// Each first box stands midway between its parents' boxes: tops of 69 and 69 + 116 = 185 give 127
// for the column before. Change a top or the row step only together with the others. The arrows of
// the last column end at 550 + 235 + 3 + 15 = 803, within the canvas width of 808.
constexpr Column kColumns[kGenerations] = {
    {{20, 243}, 20}, {{50, 127}, 74}, {{145, 69}, 163}, {{299, 40}, 311}, {{550, 26}, 556}};

// Generations double in size, so the bit width of box + 1 tells the column. Box 4 gives
// bit_width(5) - 1 = 2, a row step of 29 << 2 = 116 and row 1, so its top is 69 + 116 = 185.
QRect BoxOnCanvas(int box) {
    const int generation = static_cast<int>(std::bit_width(static_cast<unsigned>(box + 1))) - 1;
    const int rowStep = kOuterRowStep << (kGenerations - 1 - generation);
    const int row = box - FirstBoxOf(generation);
    return {kColumns[generation].firstBox + QPoint(0, row * rowStep), kBox};
}

QRect ButtonOnCanvas(int left, const QRect& box) {
    return {left, box.top(), kButtonWidth, box.height()};
}

}  // namespace

QRect PedigreeLayout::BoxRect(int box) const {
    return Stretch(BoxOnCanvas(box));
}

int PedigreeLayout::HitTestBox(QPoint point) const {
    for (int box = 0; box < kBoxCount; ++box) {
        if (BoxRect(box).contains(point)) return box;
    }
    return kNoBox;
}

QRect PedigreeLayout::LabelRect(int generation) const {
    return Stretch({kColumns[generation].labelLeft, kLabelTop, kBox.width(), kLabelHeight});
}

int PedigreeLayout::BracketX(int box) const {
    return Stretch(BoxOnCanvas(box).translated(-kBracketDistance, 0)).left();
}

QRect PedigreeLayout::BackButtonRect() const {
    const QRect box = BoxOnCanvas(0);
    return Stretch(ButtonOnCanvas(box.left() - kButtonGap - kButtonWidth, box));
}

QRect PedigreeLayout::ArrowRect(int box) const {
    const QRect beside = BoxOnCanvas(box);
    // Left plus width, since QRect::right() is one pixel less.
    return Stretch(ButtonOnCanvas(beside.left() + beside.width() + kButtonGap, beside));
}

QFont PedigreeLayout::NameFont(QFont font) const {
    // Names grow with their boxes, but more slowly, so that a larger window also shows more of
    // each. They fall below the desktop's size only in a box too low for that.
    const QSize box = BoxRect(0).size();
    // An unstretched box of 235 by 23 suits min(9 + 4, 13) = 13 pixels and allows at most 17. A
    // desktop font of 16 pixels thus stays at 16, and one of 20 comes down to 17. The lower bound
    // of 1 is there because setPixelSize needs a size above zero.
    const int suited = std::min(box.height() * 2 / 5 + 4, box.width() / 17);
    const int tallest = std::max(box.height() * 3 / 4, 1);
    font.setPixelSize(std::min(std::max(suited, QFontInfo(font).pixelSize()), tallest));
    return font;
}

QFont PedigreeLayout::InfoFont(QFont font) const {
    font.setPixelSize(std::max(NameFont(font).pixelSize() * 4 / 5, QFontInfo(font).pixelSize()));
    return font;
}

// The side is chosen by the full form's height even for the short form, so both open on the same
// side of a box. Too wide for the view, it lines up with the box's right edge instead; the bounds
// of 0 keep its top left corner in view.
QPoint PedigreeLayout::CalcInfoBox(int box, QSize size, int fullHeight) const {
    const QRect rect = BoxRect(box);
    const int below = rect.top() + rect.height();
    const bool fitsBelow = below + fullHeight < size_.height();
    const bool fitsRight = rect.left() + size.width() <= size_.width();
    return {std::max(fitsRight ? rect.left() : rect.left() + rect.width() - size.width(), 0),
            std::max(fitsBelow ? below : rect.top() - size.height(), 0)};
}

// The size is stretched apart from the position, so that all boxes come out alike.
QRect PedigreeLayout::Stretch(const QRect& onCanvas) const {
    // At a scale of 1.5, outer boxes with tops 26, 55 and 84 land on 39, 83 and 126; the gaps
    // differ by a pixel, but each height is 35.
    const double x = static_cast<double>(size_.width()) / kCanvas.width();
    const double y = static_cast<double>(size_.height()) / kCanvas.height();
    return {qRound(onCanvas.left() * x), qRound(onCanvas.top() * y), qRound(onCanvas.width() * x),
            qRound(onCanvas.height() * y)};
}

}  // namespace marrowfen
