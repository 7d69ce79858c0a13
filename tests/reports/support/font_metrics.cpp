/*
 * Computes text widths and line heights from tables, without loading a font. The tables and
 * constants are in units of 1/2048 of the font's height. AdvancesOf picks a table by face, weight
 * and slant, TextWidth adds up the characters, and Scaled converts the sum to the units of the
 * font's height. Nothing is kept between calls, so equal arguments give equal measures.
 */
#include "tests/reports/support/font_metrics.h"

#include <array>

namespace test {
namespace {

constexpr int64_t kEm = 2048;
// The height of a whole line: at a font height of 200, Arial gives 2288 * 200 / 2048, rounded to
// 223.
constexpr int kArialLine = 2288;
constexpr int kTimesLine = 2268;
// The ascent, less the highest of the accented capitals (Â, Ñ, Ž ...), as the outlines have them.
constexpr int kArialAccentDrop = 1854 - 1798;
// Bold accents reach higher, so less is left above them: 19 units against 56.
constexpr int kArialBoldAccentDrop = 1854 - 1835;
constexpr int kTimesAccentDrop = 1825 - 1759;
constexpr int kTimesBoldAccentDrop = 1825 - 1778;

// Of the characters from the blank to the tilde. Arial's italics have the upright widths.
using Advances = std::array<int16_t, 95>;
// A character's entry is at its code less that of the blank, so "A" is at 33 and is 1366 wide
// here. The ten digits are equally wide, so numbers with the same count of digits are too.
constexpr Advances kArial = {
    569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,  1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569,  569,  569,  961,  1139,
    682,  1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706, 1139, 1139,
    1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024, 684,  532,  684,  1196};
// Bold needs widths of its own: "b" takes 1251 here and 1139 in kArial.
constexpr Advances kArialBold = {
    569,  682,  971,  1139, 1139, 1821, 1479, 487,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 682,  682,  1196, 1196, 1196, 1251,
    1997, 1479, 1479, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1139, 1479, 1251, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 682,  569,  682,  1196, 1139,
    682,  1139, 1251, 1139, 1251, 1139, 682,  1251, 1251, 569,  569,  1139, 569,  1821, 1251, 1251,
    1251, 1251, 797,  1139, 682,  1251, 1139, 1593, 1139, 1139, 1024, 797,  573,  797,  1196};
constexpr Advances kTimes = {
    512,  682,  836,  1024, 1024, 1706, 1593, 369,  682,  682,  1024, 1155, 512,  682,  512,  569,
    1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 569,  569,  1155, 1155, 1155, 909,
    1886, 1479, 1366, 1366, 1479, 1251, 1139, 1479, 1479, 682,  797,  1479, 1251, 1821, 1479, 1479,
    1139, 1479, 1366, 1139, 1251, 1479, 1479, 1933, 1479, 1479, 1251, 682,  569,  682,  961,  1024,
    682,  909,  1024, 909,  1024, 909,  682,  1024, 1024, 569,  569,  1024, 569,  1593, 1024, 1024,
    1024, 1024, 682,  797,  569,  1024, 1024, 1479, 1024, 1024, 909,  983,  410,  983,  1108};
constexpr Advances kTimesBold = {
    512,  682,  1137, 1024, 1024, 2048, 1706, 569,  682,  682,  1024, 1167, 512,  682,  512,  569,
    1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 682,  682,  1167, 1167, 1167, 1024,
    1905, 1479, 1366, 1479, 1479, 1366, 1251, 1593, 1593, 797,  1024, 1593, 1366, 1933, 1479, 1593,
    1251, 1593, 1479, 1139, 1366, 1479, 1479, 2048, 1479, 1479, 1366, 682,  569,  682,  1190, 1024,
    682,  1024, 1139, 909,  1139, 909,  682,  1024, 1139, 569,  682,  1139, 569,  1706, 1139, 1024,
    1139, 1139, 909,  797,  682,  1139, 1024, 1479, 1024, 1024, 909,  807,  451,  807,  1065};
// Unlike Arial's, the italics of Times differ from the upright: "A" takes 1251 here and 1479 in
// kTimes.
constexpr Advances kTimesItalic = {
    512,  682,  860,  1024, 1024, 1706, 1593, 438,  682,  682,  1024, 1382, 512,  682,  512,  569,
    1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 682,  682,  1382, 1382, 1382, 1024,
    1884, 1251, 1251, 1366, 1479, 1251, 1251, 1479, 1479, 682,  909,  1366, 1139, 1706, 1366, 1479,
    1251, 1479, 1251, 1024, 1139, 1479, 1251, 1706, 1251, 1139, 1139, 797,  569,  797,  864,  1024,
    682,  1024, 1024, 909,  1024, 909,  569,  1024, 1024, 569,  569,  909,  569,  1479, 1024, 1024,
    1024, 1024, 797,  797,  569,  1024, 909,  1366, 909,  909,  797,  819,  563,  819,  1108};
constexpr Advances kTimesBoldItalic = {
    512,  797,  1137, 1024, 1024, 1706, 1593, 569,  682,  682,  1024, 1167, 512,  682,  512,  569,
    1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 682,  682,  1167, 1167, 1167, 1024,
    1704, 1366, 1366, 1366, 1479, 1366, 1366, 1479, 1593, 797,  1024, 1366, 1251, 1821, 1479, 1479,
    1251, 1479, 1366, 1139, 1251, 1479, 1366, 1821, 1366, 1251, 1251, 682,  569,  682,  1167, 1024,
    682,  1024, 1024, 909,  1024, 909,  682,  1024, 1139, 569,  569,  1024, 569,  1593, 1139, 1024,
    1024, 1024, 797,  797,  569,  1139, 909,  1366, 1024, 909,  797,  713,  451,  713,  1167};

// Weights from 600 up count as bold. A face other than Arial is measured as Times.
const Advances& AdvancesOf(const platform::Font& font) {
    const bool bold = font.weight >= 600;
    if (font.face == platform::Face::Arial) return bold ? kArialBold : kArial;
    if (font.italic) return bold ? kTimesBoldItalic : kTimesItalic;
    return bold ? kTimesBold : kTimes;
}

int Scaled(int64_t designUnits, const platform::Font& font) {
    return static_cast<int>((designUnits * font.height + kEm / 2) / kEm);
}

}  // namespace

int TextWidth(const platform::Font& font, std::string_view text) {
    const Advances& advances = AdvancesOf(font);
    // The widths are summed before scaling, so rounding happens once. "AA" in Arial at 200 gives
    // 267, where two rounded letters would give 266.
    int64_t width = 0;
    // As unsigned char, bytes from 0x80 up lie above the tilde and count as "n"; as negative
    // values they would count as blanks. Control characters get the width of a blank.
    for (unsigned char c : text) width += advances[c < ' ' ? 0 : (c > '~' ? 'n' : c) - ' '];
    return Scaled(width, font);
}

// Only the face matters here; weight and slant leave the height as it is.
int LineHeight(const platform::Font& font) {
    return Scaled(font.face == platform::Face::Arial ? kArialLine : kTimesLine, font);
}

int AccentDrop(const platform::Font& font) {
    const bool bold = font.weight >= 600;
    if (font.face == platform::Face::Arial) {
        return Scaled(bold ? kArialBoldAccentDrop : kArialAccentDrop, font);
    }
    return Scaled(bold ? kTimesBoldAccentDrop : kTimesAccentDrop, font);
}

}  // namespace test
