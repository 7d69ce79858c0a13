#pragma once

#include <QPageLayout>
#include <QSizeF>
#include <QTransform>

#include "platform/device_context.h"

namespace platform {

// A sheet, and where a page lies on it. A printable area that is too small for the reports' forms
// holds a page of sufficient size, scaled down.
class Paper {
public:
    explicit Paper(const QPageLayout& layout);
    // A quarter of an inch, in points.
    static QMarginsF UsualMargins();
    // Upright, with those margins.
    static Paper Of(QPageSize::PageSizeId size);

    const QPageLayout& Layout() const { return layout_; }
    QSizeF SheetInches() const;
    Size PageSize() const { return pageSize_; }
    // From thousandths of an inch on the page, y downward, to dots from the sheet's corner.
    QTransform PageToSheet(double dotsPerInch) const;

private:
    QPageLayout layout_;
    double scale_;
    Size pageSize_;
};

}  // namespace platform
