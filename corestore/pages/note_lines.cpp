/*
 * Cuts note text into lines that fit a width on a device, and finds the next note that starts with
 * '!'. LineCutter begins at an estimated length, grows word by word while the line fits, and
 * otherwise breaks at an earlier blank. The results point into the caller's text.
 */
#include "corestore/korveld/note_lines.h"

#include <cstring>
#include <string_view>

#include "platform/device_context.h"

namespace {

// The second character is read only after a '\r', so never beyond the terminating zero.
bool EndsLine(const char* at) {
    return at[0] == '\0' || (at[0] == '\r' && at[1] == '\n');
}

class LineCutter {
public:
    LineCutter(const char* text, const platform::TextMeasurer& measurer, int width)
        : text_(text), measurer_(measurer), width_(width) {}

    size_t LineLength(int estimate) const {
        // The estimate only saves measuring; too high a guess is corrected by BreakBefore.
        size_t length = 0;
        while (static_cast<int>(length) + 1 < estimate && !EndsLine(text_ + length)) ++length;
        for (; Fits(length); length = NextWordEnd(length)) {
            if (EndsLine(text_ + length)) return length;
        }
        return BreakBefore(length);
    }

private:
    bool Fits(size_t length) const {
        return length == 0 || measurer_.TextWidth({text_, length}) <= width_;
    }

    size_t NextWordEnd(size_t position) const {
        do {
            ++position;
        } while (text_[position] != ' ' && !EndsLine(text_ + position));
        return position;
    }

    size_t LongestFit(size_t tooLong) const {
        size_t fitting = 0;
        // Throughout, fitting fits and tooLong does not, until they are neighbours.
        while (tooLong - fitting > 1) {
            const size_t middle = (fitting + tooLong) / 2;
            (Fits(middle) ? fitting : tooLong) = middle;
        }
        return fitting;
    }

    // The blank that ends a line may itself stand beyond the width.
    size_t BreakBefore(size_t tooLong) const {
        const size_t fitting = LongestFit(tooLong);
        const size_t blank = std::string_view(text_, fitting + 1).rfind(' ');
        if (blank != std::string_view::npos && blank > 0) return blank + 1;
        // At least one character is taken, so that a caller makes progress even when nothing fits.
        return fitting > 0 ? fitting : 1;
    }

    const char* text_;
    const platform::TextMeasurer& measurer_;
    int width_;
};

}  // namespace

const char* EXTRACTNOTELINE(const char* text, DeviceContextHandle dc, int32_t width,
                            int32_t maxChars) {
    if (!text || !dc) return nullptr;
    return text + LineCutter(text, *dc, width).LineLength(maxChars);
}

const char* FINDNEXTSOURCENOTE(const char* text) {
    if (!text || *text == '!') return text;
    constexpr std::string_view kSourceStart = "\r\n\r\n!";
    const char* found = std::strstr(text, kSourceStart.data());
    // Skips the two line ends and stops on the '!' itself.
    return found ? found + kSourceStart.size() - 1 : nullptr;
}
