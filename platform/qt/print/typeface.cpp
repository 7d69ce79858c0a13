/*
 * Loads a font's outlines once and scales them to give widths, heights and glyph runs at any
 * height. The constructor tabulates glyph and advance for all 256 stored bytes, so Width and
 * Glyphs only look up and add, without shaping the text. TypefaceOf shares the objects through a
 * map that is emptied when the application object goes.
 */
#include "platform/qt/print/typeface.h"

#include <QCoreApplication>
#include <QFont>
#include <tuple>

#include "platform/text.h"

namespace platform {
namespace {

// At this size a pixel is one design unit of the usual fonts, so nothing is rounded.
constexpr int kEm = 2048;
constexpr int kLightestBold = 600;

struct Family {
    const char* name;
    const char* sameMetrics;
    QFont::StyleHint style;
};

// By Face.
constexpr Family kFamilies[] = {
    {"Arial", "Liberation Sans", QFont::SansSerif},
    {"Times New Roman", "Liberation Serif", QFont::Serif},
    {"Courier New", "Liberation Mono", QFont::Monospace},
};

// Weights collapse to two: 600 and 700 give the same typeface, 599 the regular one. The map's key
// uses this too, so what is loaded matches what is looked up.
bool IsBold(const Font& font) {
    return font.weight >= kLightestBold;
}

QRawFont LoadOutlines(const Font& font) {
    const Family& family = kFamilies[static_cast<int>(font.face)];
    QFont request;
    // Qt tries these in order, so the second family stands in, with equal widths, where the first
    // is not installed.
    request.setFamilies({family.name, family.sameMetrics});
    request.setStyleHint(family.style);
    request.setBold(IsBold(font));
    request.setItalic(font.italic);
    request.setPixelSize(kEm);
    request.setHintingPreference(QFont::PreferNoHinting);
    return QRawFont::fromFont(request);
}

// A tab or another control character in a note would otherwise show as a box.
QChar PrintableFor(char stored) {
    const QChar character(static_cast<char16_t>(CharacterOf(stored)));
    return character.category() == QChar::Other_Control ? QChar(u' ') : character;
}

using TypefaceKey = std::tuple<Face, bool, bool>;

std::map<TypefaceKey, Typeface>& LoadedTypefaces() {
    static std::map<TypefaceKey, Typeface> typefaces;
    return typefaces;
}

}  // namespace

Typeface::Typeface(const Font& font) : outlines_(LoadOutlines(font)) {
    for (size_t byte = 0; byte < glyphs_.size(); ++byte) {
        const auto index = outlines_.glyphIndexesForString(PrintableFor(static_cast<char>(byte)));
        const auto advance = outlines_.advancesForGlyphIndexes(index, QRawFont::UseDesignMetrics);
        // value(0) turns an empty result into glyph 0 without advance, so every byte has an entry.
        // An advance of 1024 is kept as 0.5 em, which is 50 wide at height 100.
        glyphs_[byte] = {index.value(0), advance.value(0).x() / kEm};
    }
}

double Typeface::Width(std::string_view text, int height) const {
    double ems = 0;
    for (char stored : text) ems += GlyphOf(stored).advance;
    return ems * height;
}

double Typeface::Ascent(int height) const {
    return outlines_.ascent() * height / kEm;
}

double Typeface::LineHeight(int height) const {
    return (outlines_.ascent() + outlines_.descent()) * height / kEm;
}

QGlyphRun Typeface::Glyphs(std::string_view text, int height) {
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(std::ssize(text));
    positions.reserve(std::ssize(text));
    double ems = 0;
    for (char stored : text) {
        indexes.append(GlyphOf(stored).index);
        positions.append({ems * height, 0});
        ems += GlyphOf(stored).advance;
    }

    QGlyphRun run;
    run.setRawFont(AtHeight(height));
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    return run;
}

const QRawFont& Typeface::AtHeight(int height) {
    // Only the copy is resized. outlines_ must stay at kEm pixels, because Ascent and LineHeight
    // divide by that.
    const auto [size, isNew] = sizes_.try_emplace(height, outlines_);
    if (isNew) size->second.setPixelSize(height);
    return size->second;
}

Typeface& TypefaceOf(const Font& font) {
    auto& typefaces = LoadedTypefaces();
    // Fonts must go before the application object does.
    if (typefaces.empty()) qAddPostRoutine([] { LoadedTypefaces().clear(); });
    // References into a std::map survive later insertions, so callers may hold on to one while
    // other typefaces load.
    return typefaces.try_emplace({font.face, IsBold(font), font.italic}, font).first->second;
}

}  // namespace platform
