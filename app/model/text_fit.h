#pragma once

#include <string_view>

#include "platform/device_context.h"

namespace marrowfen {

// The room for a name or a place: {60} is sixty characters, and {60, &dc, 2250} is also at most
// 2250 units wide in the font that dc has selected. By default there is room for anything.
struct TextFit {
    int maxChars = 100;
    const platform::TextMeasurer* measurer = nullptr;
    int maxWidth = 0;  // Without a measurer, no text has any width.

    int WidthOf(std::string_view text) const { return measurer ? measurer->TextWidth(text) : 0; }
};

// Room that is limited by width alone.
inline TextFit FitWidth(const platform::TextMeasurer& measurer, int maxWidth) {
    return {.measurer = &measurer, .maxWidth = maxWidth};
}

}  // namespace marrowfen
