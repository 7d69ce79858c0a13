#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/device_context.h"

namespace test {

// The printable areas inside margins of a quarter of an inch.
inline constexpr platform::Size kLetter = {8000, 10500};
inline constexpr platform::Size kA4 = {7764, 11194};
// A5 is too narrow for the forms: its page is drawn at 69% of its size.
inline constexpr platform::Size kA5 = {7750, 11301};

struct DrawnText {
    std::string text;
    platform::Font font;
    platform::Rect box;  // As wide as the text and as high as its line.
    bool operator==(const DrawnText&) const = default;
};

struct DrawnLine {
    platform::Point from;
    platform::Point to;
    int width;
    bool operator==(const DrawnLine&) const = default;
};

struct DrawnFill {
    platform::Rect rect;
    platform::Color color;
    bool operator==(const DrawnFill&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DrawnText& drawn);

// Where a text has ink, as the report faces draw it: from the accent over a capital, else from the
// top of an ascender, down to the foot of a descender, else to the baseline.
platform::Rect GlyphInkOf(const DrawnText& drawn);
// Whether a horizontal rule, as thick as it is drawn, crosses the ink or comes closer to it than
// `clearance`.
bool Touches(const platform::Rect& ink, const DrawnLine& rule, int clearance = 0);

// A DeviceContext that remembers what was drawn where, in the order of drawing.
class RecordedPage : public platform::DeviceContext {
public:
    explicit RecordedPage(platform::Size size = kLetter) : size_(size) {}

    platform::Size PageSize() const override { return size_; }
    int TextWidth(std::string_view text) const override;
    int LineHeight() const override;
    void DrawText(int x, int y, std::string_view text) override;
    void DrawLine(platform::Point from, platform::Point to, int width) override;
    void FillRectangle(const platform::Rect& rect, platform::Color color) override;

    // Empty texts are not recorded.
    std::vector<std::string> Strings() const;
    // The first text that is exactly this, or null.
    const DrawnText* Find(std::string_view text) const;
    std::vector<DrawnText> Containing(std::string_view part) const;
    // The page as it reads: texts whose tops are level, from left to right with a blank between.
    std::vector<std::string> Rows() const;

    // These describe each fault that they find.
    std::vector<std::string> OutsideThePage() const;
    std::vector<std::string> OverlappingTexts() const;
    std::vector<std::string> TextsOnRules(int clearance = 0) const;
    // Texts on one row that stand closer than `clearance` side by side, or overlap. A text of one
    // character that is not a digit is a piece of a label (its letter, its colon) and is let be.
    std::vector<std::string> CrowdedTexts(int clearance) const;

    bool SameAs(const RecordedPage& other) const;

    std::vector<DrawnText> texts;
    std::vector<DrawnLine> lines;
    std::vector<DrawnFill> fills;

private:
    platform::Size size_;
};

}  // namespace test
