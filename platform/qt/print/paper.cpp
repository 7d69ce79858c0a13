/*
 * Works out the page that fits inside a sheet's margins, in thousandths of an inch, and the
 * transform that places it on the sheet. The constructor fixes scale and page size together, so
 * that page size times scale is the printable area again, up to rounding. PageToSheet then applies
 * that scale for any resolution.
 */
#include "platform/qt/print/paper.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double kUnitsPerInch = 1000;
constexpr double kPointsPerInch = 72;
constexpr double kMarginPoints = 18;
constexpr Size kSmallestPage = {7750, 10200};

QRectF PrintableInches(const QPageLayout& layout) {
    const QRectF points = layout.fullRect(QPageLayout::Point) - layout.margins(QPageLayout::Point);
    return {points.topLeft() / kPointsPerInch, points.size() / kPointsPerInch};
}

}  // namespace

Paper::Paper(const QPageLayout& layout) : layout_(layout) {
    // At least an inch each way keeps the scale above zero for the divisions below.
    const QSizeF area = PrintableInches(layout).size().expandedTo({1, 1}) * kUnitsPerInch;
    // An area of 3875 by 5100 units gives a scale of 0.5 and a page of 7750 by 10200; a larger
    // area than that page is never scaled up.
    scale_ =
        std::min({1.0, area.width() / kSmallestPage.width, area.height() / kSmallestPage.height});
    pageSize_ = {static_cast<int>(std::lround(area.width() / scale_)),
                 static_cast<int>(std::lround(area.height() / scale_))};
}

QMarginsF Paper::UsualMargins() {
    return QMarginsF() + kMarginPoints;
}

Paper Paper::Of(QPageSize::PageSizeId size) {
    return Paper(QPageLayout(QPageSize(size), QPageLayout::Portrait, UsualMargins()));
}

QSizeF Paper::SheetInches() const {
    return layout_.fullRect(QPageLayout::Point).size() / kPointsPerInch;
}

QTransform Paper::PageToSheet(double dotsPerInch) const {
    // The corner is not multiplied by the scale, so margins keep their true size: 18 points at 600
    // dots per inch are 150 dots.
    const QPointF corner = PrintableInches(layout_).topLeft() * dotsPerInch;
    const double dotsPerUnit = scale_ * dotsPerInch / kUnitsPerInch;
    return {dotsPerUnit, 0, 0, dotsPerUnit, corner.x(), corner.y()};
}

}  // namespace platform
