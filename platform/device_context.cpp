/*
 * Builds aligned text and straight lines from the DrawText, DrawLine and TextWidth that a concrete
 * surface supplies.
 */
#include "platform/device_context.h"

namespace platform {

void DeviceContext::DrawTextRight(int right, int y, std::string_view text) {
    DrawText(right - TextWidth(text), y, text);
}

void DeviceContext::DrawTextCentered(int left, int right, int y, std::string_view text) {
    // Between 100 and 500, a text 200 wide starts at (600 - 200) / 2 = 200; one wider than the
    // span sticks out on both sides.
    DrawText((left + right - TextWidth(text)) / 2, y, text);
}

void DeviceContext::DrawHorizontal(int left, int right, int y, int width) {
    DrawLine({left, y}, {right, y}, width);
}

void DeviceContext::DrawVertical(int x, int top, int bottom, int width) {
    DrawLine({x, top}, {x, bottom}, width);
}

void DeviceContext::DrawRectangle(const Rect& rect, int width) {
    DrawHorizontal(rect.left, rect.right, rect.top, width);
    DrawHorizontal(rect.left, rect.right, rect.bottom, width);
    DrawVertical(rect.left, rect.top, rect.bottom, width);
    DrawVertical(rect.right, rect.top, rect.bottom, width);
}

}  // namespace platform
