// A surface that measures and draws stored (Windows-1252) text and lines.
//
// On a page the unit is a thousandth of an inch. The origin is the top left corner of the
// printable area, x grows to the right and y grows upward, so all of the page has y <= 0.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Rect&) const = default;
};

struct Color {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const Color&) const = default;
};

enum class Face { Arial, TimesNewRoman, CourierNew };

struct Font {
    Face face = Face::Arial;
    int height = 100;  // Of the characters (the em), without leading.
    int weight = 400;  // 600 and more is bold.
    bool italic = false;
    bool underline = false;
    auto operator<=>(const Font&) const = default;
};

// The width of the thinnest line that prints well.
inline constexpr int kHairline = 0;

// All that fitting a name or a place into a width needs.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    virtual int TextWidth(std::string_view text) const = 0;
};

class DeviceContext : public TextMeasurer {
public:
    // The printable area.
    virtual Size PageSize() const = 0;

    // The selected font serves TextWidth, LineHeight and DrawText.
    void SelectFont(const Font& font) { font_ = font; }
    const Font& SelectedFont() const { return font_; }
    virtual int LineHeight() const = 0;

    // (x, y) is the top left corner of the text's line. What lies behind the text stays.
    virtual void DrawText(int x, int y, std::string_view text) = 0;
    virtual void DrawLine(Point from, Point to, int width) = 0;
    virtual void FillRectangle(const Rect& rect, Color color) = 0;

    void DrawTextRight(int right, int y, std::string_view text);
    void DrawTextCentered(int left, int right, int y, std::string_view text);
    void DrawHorizontal(int left, int right, int y, int width = kHairline);
    void DrawVertical(int x, int top, int bottom, int width = kHairline);
    // The outline only.
    void DrawRectangle(const Rect& rect, int width = kHairline);

private:
    Font font_;
};

// Selects a font for the length of a scope.
class FontSelection {
public:
    FontSelection(DeviceContext& dc, const Font& font) : dc_(dc), previous_(dc.SelectedFont()) {
        dc_.SelectFont(font);
    }
    FontSelection(const FontSelection&) = delete;
    FontSelection& operator=(const FontSelection&) = delete;
    ~FontSelection() { dc_.SelectFont(previous_); }

private:
    DeviceContext& dc_;
    Font previous_;
};

}  // namespace platform
