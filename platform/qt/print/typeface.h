#pragma once

#include <QGlyphRun>
#include <QRawFont>
#include <array>
#include <map>
#include <string_view>

#include "platform/device_context.h"

namespace platform {

// One face, weight and slant. Its measures are those of the outlines, without hinting or kerning,
// so that a text has the same width on every device.
class Typeface {
public:
    explicit Typeface(const Font& font);

    // `height` is that of a Font, and the results are in the same unit.
    double Width(std::string_view text, int height) const;
    double Ascent(int height) const;
    double LineHeight(int height) const;

    // The text as it stands on a baseline that begins at the origin.
    QGlyphRun Glyphs(std::string_view text, int height);

private:
    struct Glyph {
        quint32 index = 0;
        double advance = 0;  // In ems.
    };

    const Glyph& GlyphOf(char stored) const { return glyphs_[static_cast<uint8_t>(stored)]; }
    const QRawFont& AtHeight(int height);

    QRawFont outlines_;
    std::array<Glyph, 256> glyphs_;
    std::map<int, QRawFont> sizes_;
};

// Each is loaded once, and lasts as long as the application object.
Typeface& TypefaceOf(const Font& font);

}  // namespace platform
