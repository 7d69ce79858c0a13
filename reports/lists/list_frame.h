// What the pages of all lists share: the title, the headings, the lines and the footer.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "app/model/family.h"
#include "app/model/options.h"
#include "platform/device_context.h"
#include "reports/job/squeezed_text.h"

namespace marrowfen {

class CReportJob;

// Of two lines, of which the upper may be empty. x is the left edge, the middle or the right edge.
struct Heading {
    std::string_view upper;
    std::string_view lower;
    int x;
    Align align = Align::Left;
    int lowerIndent = 0;
};

struct ListForm {
    std::string_view title;
    int right;
    bool isOfIndividuals;  // Then it begins with the columns of RIN or ID, and name.
    std::span<const Heading> headings;
};

// One page. Positions across it are those on wide paper; on narrow paper the frame moves them left.
class ListFrame {
public:
    static constexpr int kLeft = 450;
    // Between the end of one cell and the beginning of the next.
    static constexpr int kGap = 120;
    // The top of the lower row of column headings, high enough that the tails of g, p and y
    // stay clear of the rules beneath it.
    static constexpr int kLowerHeadingY = -430;

    // Draws the head of the page, and selects the font of the rows for as long as it lives.
    ListFrame(platform::DeviceContext& dc, const CReportJob& job, const ListForm& form);

    void DrawFooter(int page);
    // A thin line through the points.
    void DrawPath(std::initializer_list<platform::Point> points);

    // Lines count from 0. This one shades them in runs of three.
    void BeginLine(int line);
    // These are for a list that is shaded otherwise. Line n is the half lines 2n and 2n + 1.
    void MoveTo(int line) { line_ = line; }
    void Shade(int firstHalfLine, int halfLines);

    // The cells of the current line. A text too wide for its room is drawn in smaller type.
    // Returns the text's width.
    int Cell(int left, int right, std::string_view text, Align align = Align::Left);
    // Ends at `right`, and has all the room before it.
    int NumberCell(int right, int32_t number);
    // The RIN or the ID, and the name with the surname first, which is shortened to end by `right`.
    void PersonCells(const CIndividual& person, int right);
    // The display name; nothing for RIN 0.
    void RelativeCell(int left, int right, int32_t rin);

    const AppOptions& Options() const;

private:
    bool ShowsIds() const { return Options().AppendVal == APPEND_ID; }
    int NameColumn() const;
    void DrawText(int x, int y, std::string_view text, Align align = Align::Left);
    void DrawHead();

    platform::DeviceContext& dc_;
    const CReportJob& job_;
    const ListForm& form_;
    const platform::FontSelection rowFont_;
    const int shift_;
    int line_ = 0;
};

}  // namespace marrowfen
