/*
 * Shows one or two sheets of a document, fitted to the viewport or enlarged, and turns keys,
 * clicks and the wheel into page turns and zoom steps. DotsPerInch sets the scale from the room
 * available, SheetSize and Spread derive the geometry from it, and painting and scrolling both use
 * that geometry. Changes of page, zoom or sheet count end in Refresh, which sets the scroll
 * ranges, asks for a repaint and emits Changed.
 */
#include "platform/qt/print/preview_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <iterator>

#include "platform/qt/print/page_context.h"

namespace platform {
namespace {

// Of the size at which the sheets just fit.
constexpr double kZoomFactors[] = {1, 1.6, 2.5, 4};
constexpr int kDeepestZoom = std::size(kZoomFactors) - 1;
constexpr int kGap = 12;
constexpr int kShadow = 3;
constexpr int kScrollStep = 40;

void SetScrollRange(QScrollBar* bar, int content, int visible) {
    bar->setRange(0, std::max(content - visible, 0));
    bar->setPageStep(visible);
    bar->setSingleStep(kScrollStep);
}

}  // namespace

void DrawPreviewSheet(QPainter& painter, PagedDocument& document, const Paper& paper, int page,
                      double dotsPerInch) {
    const QRect sheet(QPoint(), (paper.SheetInches() * dotsPerInch).toSize());
    painter.save();
    painter.fillRect(sheet, Qt::white);
    // Combined with the painter's present transform, not put in its place, so that the sheet stays
    // where the caller has moved the origin.
    painter.setTransform(paper.PageToSheet(dotsPerInch), true);
    PageContext dc(paper.PageSize(), &painter);
    document.PrintPage(dc, page, Medium::Preview);
    painter.restore();
}

PreviewView::PreviewView(QWidget* parent) : QAbstractScrollArea(parent) {
    setAccessibleName("Pages");
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setCursor(Qt::PointingHandCursor);
}

// Only a pointer to the document is kept, so it must outlive its use here; the paper is copied.
// The zoom and the choice of two pages carry over.
void PreviewView::SetDocument(PagedDocument& document, const Paper& paper, int pageCount) {
    document_ = &document;
    paper_ = paper;
    pageCount_ = pageCount;
    page_ = 1;
    Refresh();
}

void PreviewView::GoToPage(int page) {
    // Needs a page count of at least 1, or the bounds of clamp are out of order. Turning back two
    // sheets from page 2 asks for page 0 and gets page 1.
    page = std::clamp(page, 1, pageCount_);
    // Also ends the round trip in which a listener to Changed sets a page box that calls back
    // here.
    if (page == page_) return;
    page_ = page;
    verticalScrollBar()->setValue(0);
    Refresh();
}

void PreviewView::TurnForward() {
    // Without the check, clamping would move a spread of pages 4 and 5 out of 5 on to page 5
    // alone.
    if (CanTurnForward()) GoToPage(page_ + SheetCount());
}

void PreviewView::SetTwoPages(bool twoPages) {
    twoPages_ = twoPages;
    zoom_ = 0;
    Refresh();
}

bool PreviewView::CanZoomIn() const {
    return zoom_ < kDeepestZoom;
}

void PreviewView::SetZoom(int zoom, QPoint anchor) {
    // Taken before the zoom changes, since Spread depends on both the zoom and the scroll
    // positions.
    const QRectF before = Spread();
    zoom_ = std::clamp(zoom, 0, kDeepestZoom);
    // The new scroll ranges must be in place first, because a scroll bar cuts its value to its
    // range.
    Refresh();
    const QSizeF after = Spread().size();
    const QPointF inside = anchor - before.topLeft();
    // With the spread's left edge at 0, an anchor at 300 and a width growing from 800 to 1280, the
    // point moves to 480, so the bar is set to 180.
    horizontalScrollBar()->setValue(qRound(inside.x() * after.width() / before.width()) -
                                    anchor.x());
    verticalScrollBar()->setValue(qRound(inside.y() * after.height() / before.height()) -
                                  anchor.y());
}

// Measured as if there were no scroll bars, lest their coming and going change the size in turn.
double PreviewView::DotsPerInch() const {
    // One gap stands before, between and after the sheets, so two sheets take three gaps across.
    const QSize room = maximumViewportSize() - QSize((SheetCount() + 1) * kGap, 2 * kGap);
    const QSizeF inches = paper_.SheetInches();
    const double fitting =
        std::min(room.width() / (SheetCount() * inches.width()), room.height() / inches.height());
    // The lower bound keeps the scale positive when the viewport is smaller than the gaps. For 876
    // by 676 pixels of room and one sheet of 8.5 by 11 inches, the height decides: 61.5 dots per
    // inch, or 98.3 at the factor 1.6.
    return std::max(fitting, 1.0) * kZoomFactors[zoom_];
}

QSize PreviewView::SheetSize() const {
    return (paper_.SheetInches() * DotsPerInch()).toSize();
}

QRect PreviewView::Spread() const {
    const QSize sheet = SheetSize();
    const QSize size(SheetCount() * (sheet.width() + kGap) + kGap, sheet.height() + 2 * kGap);
    // A spread smaller than the viewport is centred; a larger one starts at 0 and is moved only by
    // the scroll bars. In a viewport 1000 wide, a spread of 600 starts at 200, and one of 1600
    // scrolled by 300 starts at -300.
    const QSize centring = (viewport()->size() - size).expandedTo({0, 0}) / 2;
    return {QPoint(centring.width() - horizontalScrollBar()->value(),
                   centring.height() - verticalScrollBar()->value()),
            size};
}

void PreviewView::UpdateScrollBars() {
    // At zoom 0 the empty size gives both bars a range of 0 to 0.
    const QSize spread = zoom_ > 0 ? Spread().size() : QSize();
    SetScrollRange(horizontalScrollBar(), spread.width(), viewport()->width());
    SetScrollRange(verticalScrollBar(), spread.height(), viewport()->height());
}

void PreviewView::Refresh() {
    UpdateScrollBars();
    viewport()->update();
    emit Changed();
}

void PreviewView::paintEvent(QPaintEvent*) {
    if (!document_) return;
    QPainter painter(viewport());
    const QRect sheet(QPoint(), SheetSize());
    painter.translate(Spread().topLeft() + QPoint(kGap, kGap));
    // Stops at the last page, so an odd last page stands alone in the left place.
    for (int page = page_; page < page_ + SheetCount() && page <= pageCount_; ++page) {
        painter.fillRect(sheet.translated(kShadow, kShadow), palette().shadow());
        DrawPreviewSheet(painter, *document_, paper_, page, DotsPerInch());
        painter.translate(sheet.width() + kGap, 0);
    }
}

void PreviewView::resizeEvent(QResizeEvent*) {
    UpdateScrollBars();
}

void PreviewView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_PageDown:
            return TurnForward();
        case Qt::Key_PageUp:
            return TurnBack();
        case Qt::Key_Home:
            return GoToPage(1);
        case Qt::Key_End:
            return GoToPage(pageCount_);
        case Qt::Key_Plus:
            return ZoomIn();
        case Qt::Key_Minus:
            return ZoomOut();
        default:
            QAbstractScrollArea::keyPressEvent(event);
    }
}

void PreviewView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A click at the deepest zoom goes back to whole pages.
    SetZoom(CanZoomIn() ? zoom_ + 1 : 0, event->position().toPoint());
}

// With whole pages in view there is nothing to scroll, so the wheel turns them.
void PreviewView::wheelEvent(QWheelEvent* event) {
    if (zoom_ > 0) return QAbstractScrollArea::wheelEvent(event);
    // Fine-grained wheels send small angles, which are gathered until they make a full step: three
    // events of 40 turn once. Whatever exceeds the step is dropped.
    wheelAngle_ += event->angleDelta().y();
    if (std::abs(wheelAngle_) < QWheelEvent::DefaultDeltasPerStep) return;
    wheelAngle_ < 0 ? TurnForward() : TurnBack();
    wheelAngle_ = 0;
}

}  // namespace platform
