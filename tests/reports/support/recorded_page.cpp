/*
 * Keeps what is drawn on a page as lists of texts, lines and fills, and answers questions about
 * them. DrawText, DrawLine and FillRectangle append in drawing order; the queries and checks only
 * read the lists. Heights are 0 at the top edge and negative below it, so the top of a text's box
 * is greater than its bottom. The checks that return strings give one description per fault, and
 * an empty list when there is none.
 */
#include "tests/reports/support/recorded_page.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

#include "platform/text.h"
#include "tests/reports/support/font_metrics.h"

namespace test {
namespace {

using platform::Rect;

std::string Describe(const Rect& rect) {
    return platform::Format("(%d, %d)-(%d, %d)", rect.left, rect.top, rect.right, rect.bottom);
}

std::string Describe(const DrawnText& drawn) {
    return '"' + drawn.text + "\" at " + Describe(drawn.box);
}

// The smaller and the larger of each pair are taken because a line's span may run either way. The
// edges themselves still count as on the page.
bool IsOnPage(const Rect& rect, platform::Size page) {
    return std::min(rect.left, rect.right) >= 0 && std::max(rect.left, rect.right) <= page.width &&
           std::max(rect.top, rect.bottom) <= 0 && std::min(rect.top, rect.bottom) >= -page.height;
}

// From the top of the capitals to the baseline, without blanks at the ends.
Rect TrimmedOf(const DrawnText& drawn) {
    const std::string_view text = drawn.text;
    // A text of blanks alone gets a rectangle of no width behind them, which intersects nothing.
    const size_t first = std::min(text.find_first_not_of(' '), text.size());
    const int left = drawn.box.left + TextWidth(drawn.font, text.substr(0, first));
    const int right = left + TextWidth(drawn.font, platform::Trim(text));
    const int em = drawn.font.height;
    return {left, drawn.box.top - em / 5, right, drawn.box.top - em * 9 / 10};
}

// The same without side bearings.
Rect InkOf(const DrawnText& drawn) {
    Rect ink = TrimmedOf(drawn);
    // With a twentieth of the font height off either side, letters whose boxes barely overlap
    // don't count as colliding.
    ink.left += drawn.font.height / 20;
    ink.right -= drawn.font.height / 20;
    return ink;
}

bool Intersect(const Rect& a, const Rect& b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.bottom, b.bottom) < std::min(a.top, b.top);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const DrawnText& drawn) {
    return out << Describe(drawn);
}

// Estimates the ink from the kinds of characters; a byte from 0x80 up is taken to have both an
// accent and a descender. At a font height of 240, "Reed" spans 40 to 225 below the top, while the
// "g" of "Page" takes the ink down to the bottom of the box.
platform::Rect GlyphInkOf(const DrawnText& drawn) {
    const auto has = [&](auto isWhat) { return std::ranges::any_of(drawn.text, isWhat); };
    const bool accented = has([](unsigned char c) { return c >= 0x80; });
    const bool descends =
        has([](unsigned char c) { return c >= 0x80 || std::strchr("gjpqyQ,;()", c); });
    const int em = drawn.font.height;
    const int top = drawn.box.top - (accented ? AccentDrop(drawn.font) : em / 6);
    return {drawn.box.left, top, drawn.box.right,
            descends ? drawn.box.bottom : drawn.box.top - em * 15 / 16};
}

// Only horizontal rules count. A rule 10 wide at -1000 with a clearance of 5 covers -990 to -1010,
// and a text whose ink ends at -990 doesn't touch it.
bool Touches(const platform::Rect& ink, const DrawnLine& rule, int clearance) {
    const int halfPen = rule.width / 2 + clearance;
    return rule.from.y == rule.to.y && std::min(rule.from.x, rule.to.x) < ink.right &&
           std::max(rule.from.x, rule.to.x) > ink.left && rule.from.y - halfPen < ink.top &&
           rule.from.y + halfPen > ink.bottom;
}

int RecordedPage::TextWidth(std::string_view text) const {
    // Without test:: the name would find this member, which takes no font.
    return test::TextWidth(SelectedFont(), text);
}

int RecordedPage::LineHeight() const {
    return test::LineHeight(SelectedFont());
}

void RecordedPage::DrawText(int x, int y, std::string_view text) {
    // Empty texts leave no trace, so tests that go through the texts never meet one.
    if (text.empty()) return;
    const Rect box = {x, y, x + TextWidth(text), y - LineHeight()};
    texts.push_back({std::string(text), SelectedFont(), box});
}

void RecordedPage::DrawLine(platform::Point from, platform::Point to, int width) {
    lines.push_back({from, to, width});
}

void RecordedPage::FillRectangle(const Rect& rect, platform::Color color) {
    fills.push_back({rect, color});
}

std::vector<std::string> RecordedPage::Strings() const {
    std::vector<std::string> strings;
    for (const DrawnText& drawn : texts) strings.push_back(drawn.text);
    return strings;
}

// Matches the whole text and gives the first in drawing order. The pointer leads into this page's
// own list, so the page must outlive it.
const DrawnText* RecordedPage::Find(std::string_view text) const {
    const auto found = std::ranges::find(texts, text, &DrawnText::text);
    return found == texts.end() ? nullptr : &*found;
}

std::vector<DrawnText> RecordedPage::Containing(std::string_view part) const {
    std::vector<DrawnText> found;
    for (const DrawnText& drawn : texts) {
        if (drawn.text.find(part) != std::string::npos) found.push_back(drawn);
    }
    return found;
}

std::vector<std::string> RecordedPage::Rows() const {
    // Only texts with exactly the same top share a row. The highest row comes first, and the
    // multimap keeps texts that start at the same place.
    std::map<int, std::multimap<int, std::string_view>, std::greater<>> levels;
    for (const DrawnText& drawn : texts) levels[drawn.box.top].emplace(drawn.box.left, drawn.text);

    std::vector<std::string> rows;
    for (const auto& [top, level] : levels) {
        std::string& row = rows.emplace_back();
        for (const auto& [left, text] : level) row.append(row.empty() ? "" : " ").append(text);
    }
    return rows;
}

std::vector<std::string> RecordedPage::OutsideThePage() const {
    std::vector<std::string> faults;
    for (const DrawnText& drawn : texts) {
        if (!IsOnPage(drawn.box, size_)) faults.push_back(Describe(drawn));
    }
    for (const DrawnLine& line : lines) {
        const Rect span = {line.from.x, line.from.y, line.to.x, line.to.y};
        if (!IsOnPage(span, size_)) faults.push_back("line " + Describe(span));
    }
    for (const DrawnFill& fill : fills) {
        if (!IsOnPage(fill.rect, size_)) faults.push_back("fill " + Describe(fill.rect));
    }
    return faults;
}

std::vector<std::string> RecordedPage::OverlappingTexts() const {
    std::vector<Rect> inks;
    for (const DrawnText& drawn : texts) inks.push_back(InkOf(drawn));

    std::vector<std::string> faults;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Each pair is met once, and the text drawn earlier is named first.
        for (size_t j = 0; j < i; ++j) {
            if (Intersect(inks[i], inks[j])) {
                faults.push_back(Describe(texts[j]) + " and " + Describe(texts[i]));
            }
        }
    }
    return faults;
}

std::vector<std::string> RecordedPage::TextsOnRules(int clearance) const {
    std::vector<std::string> faults;
    for (const DrawnText& drawn : texts) {
        const Rect ink = GlyphInkOf(drawn);
        for (const DrawnLine& rule : lines) {
            if (Touches(ink, rule, clearance)) {
                faults.push_back(Describe(drawn) +
                                 platform::Format(" and the rule at %d", rule.from.y));
            }
        }
    }
    return faults;
}

std::vector<std::string> RecordedPage::CrowdedTexts(int clearance) const {
    // A single character other than a digit is taken for part of a label and may stand close to
    // other texts.
    const auto isLabelPiece = [](const std::string& text) {
        return text.size() == 1 && !std::isdigit(static_cast<unsigned char>(text[0]));
    };
    std::vector<std::string> faults;
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (isLabelPiece(texts[i].text) || isLabelPiece(texts[j].text)) continue;
            const Rect a = TrimmedOf(texts[i]);
            const Rect b = TrimmedOf(texts[j]);
            const bool sameRow = std::max(a.bottom, b.bottom) < std::min(a.top, b.top);
            // Negative when the two overlap. With a clearance of 40, a gap of 30 is reported and
            // one of 40 is not.
            const int gap = std::max(a.left, b.left) - std::min(a.right, b.right);
            if (sameRow && gap < clearance) {
                faults.push_back(Describe(texts[j]) + " and " + Describe(texts[i]));
            }
        }
    }
    return faults;
}

bool RecordedPage::SameAs(const RecordedPage& other) const {
    // Order counts: the same texts drawn in another order make a different page. The page size
    // isn't compared.
    return texts == other.texts && lines == other.lines && fills == other.fills;
}

}  // namespace test
