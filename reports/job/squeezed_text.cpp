/*
 * Fits a text into a given width by shrinking the font in proportion.
 */
#include "reports/job/squeezed_text.h"

#include <algorithm>

namespace marrowfen {
namespace {

// Of both faces, in tenths of the font's height.
constexpr int kAscent = 9;

}  // namespace

int DrawSqueezed(platform::DeviceContext& dc, int left, int right, int y, std::string_view text,
                 Align align) {
    const int room = std::max(right - left, 0);
    platform::Font font = dc.SelectedFont();
    if (const int natural = dc.TextWidth(text); natural > room) {
        // Height 100, a natural width of 399 and room for 200 give 100 * 200 / 400 = 50. y then
        // drops by 50 * 9 / 10 = 45 to keep the baseline. With no room the height is still 1.
        const int height = std::max(font.height * room / (natural + 1), 1);
        y -= (font.height - height) * kAscent / 10;
        font.height = height;
    }

    const platform::FontSelection squeezed(dc, font);
    // Measured again, as the width need not shrink exactly with the height.
    const int width = dc.TextWidth(text);
    const int spare = room - width;
    const int indent = align == Align::Left ? 0 : align == Align::Center ? spare / 2 : spare;
    dc.DrawText(left + indent, y, text);
    return width;
}

}  // namespace marrowfen
