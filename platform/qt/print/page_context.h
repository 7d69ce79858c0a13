#pragma once

#include "platform/device_context.h"

class QPainter;

namespace platform {

// The DeviceContext of screen, printer and PDF alike.
class PageContext : public DeviceContext {
public:
    // The painter's unit is that of the page, with y downward. Without one, nothing is drawn.
    explicit PageContext(Size pageSize, QPainter* painter = nullptr)
        : pageSize_(pageSize), painter_(painter) {}

    Size PageSize() const override { return pageSize_; }
    int TextWidth(std::string_view text) const override;
    int LineHeight() const override;

    void DrawText(int x, int y, std::string_view text) override;
    void DrawLine(Point from, Point to, int width) override;
    void FillRectangle(const Rect& rect, Color color) override;

private:
    Size pageSize_;
    QPainter* painter_;
};

}  // namespace platform
