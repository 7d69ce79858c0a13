#pragma once

#include <QAbstractScrollArea>

#include "platform/paged_document.h"
#include "platform/qt/print/paper.h"

namespace platform {

// Draws a white sheet with the page on it, its corner at the painter's origin.
void DrawPreviewSheet(QPainter& painter, PagedDocument& document, const Paper& paper, int page,
                      double dotsPerInch);

// One page, or two side by side. Only these are ever drawn, so a long report costs nothing more.
class PreviewView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit PreviewView(QWidget* parent = nullptr);

    void SetDocument(PagedDocument& document, const Paper& paper, int pageCount);

    // The first of those in view.
    int Page() const { return page_; }
    void GoToPage(int page);
    bool CanTurnForward() const { return page_ + SheetCount() <= pageCount_; }
    void TurnForward();
    void TurnBack() { GoToPage(page_ - SheetCount()); }

    bool ShowsTwoPages() const { return twoPages_; }
    void SetTwoPages(bool twoPages);

    bool CanZoomIn() const;
    bool CanZoomOut() const { return zoom_ > 0; }
    void ZoomIn() { SetZoom(zoom_ + 1, viewport()->rect().center()); }
    void ZoomOut() { SetZoom(zoom_ - 1, viewport()->rect().center()); }

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int SheetCount() const { return twoPages_ && pageCount_ > 1 ? 2 : 1; }
    double DotsPerInch() const;
    QSize SheetSize() const;
    // The sheets with the space around them, in the viewport.
    QRect Spread() const;

    // What lies under the anchor stays there.
    void SetZoom(int zoom, QPoint anchor);
    void UpdateScrollBars();
    void Refresh();

    PagedDocument* document_ = nullptr;
    Paper paper_ = Paper::Of(QPageSize::Letter);
    int pageCount_ = 1;
    int page_ = 1;
    bool twoPages_ = false;
    int zoom_ = 0;
    int wheelAngle_ = 0;
};

}  // namespace platform
