/*
 * Draws book pages that the record store has laid out. Counting must come first: it derives the
 * layout parameters from the paper size and has the store determine the pages, and drawing reuses
 * those parameters. For each page a short-lived drawing object sets the footer, then either the
 * typeset lines or a stretch of the index. Heights are negative and grow downwards in steps of a
 * fixed unit.
 */
#include "reports/books/book_painter.h"

#include <algorithm>
#include <string>

#include "reports/books/book_request.h"
#include "reports/books/book_wording.h"
#include "reports/books/index_rows.h"
#include "reports/job/report_job.h"
#include "res/strings/books.h"
#include "res/strings/reports.h"

namespace marrowfen {
namespace {

using platform::Face;
using platform::FontSelection;

constexpr platform::Font kHeadingFont = {Face::Arial, 220, 700};
constexpr platform::Font kSubheadingFont = {Face::Arial, 190, 700};
constexpr platform::Font kBodyFont = {Face::TimesNewRoman, 150};
constexpr platform::Font kFooterFont = {Face::TimesNewRoman, 100};

constexpr int kLeft = 1000;
constexpr int kRightMargin = 500;
constexpr int kMargin = 750;  // Above and below the text.
constexpr int kUnitHeight = 83;

constexpr int kFooterDrop = 50;
constexpr int kFooterCorners = 1000;  // For the date and the page number together.

constexpr int kChildMarkLeft = 1100;
constexpr int kChildNumberRight = 1700;
constexpr int kChildSexLeft = 1750;
constexpr int kChildOrdinalRight = 2300;
constexpr int kChildColumnGap = 50;  // The least room between two of them.

constexpr int kIndexColumnGap = 100;
constexpr int kLeaderDrop = 132;
constexpr int kLeaderStep = 100;
constexpr int kLeaderDotWidth = 6;
constexpr int kLeaderPen = 10;

// An index column: where its heading ends, and where its numbers do.
struct IndexColumn {
    int headingRight;
    int right;
};

// Worked out from the right edge to the left. With notes and a right edge of 8000, the headings
// end at 8000, 7500, 7000 and 6050, the numbers at 7950, 7460, 6800 and 6100. Without notes the
// other three columns move 500 to the right.
struct IndexColumns {
    IndexColumns(int right, bool hasNotes)
        : notes{right, right - 50},
          page(Before(hasNotes ? right - 500 : right, 40)),
          generation(Before(page.headingRight - 500, 200)),
          id(Before(generation.headingRight - 950, -50)) {}

    // A negative inset lets the numbers end to the right of their heading, as in the ID column.
    static IndexColumn Before(int edge, int inset) { return {edge, edge - inset}; }

    // Keep this order: members are initialized as declared, and `generation` reads `page` just as
    // `id` reads `generation`.
    IndexColumn notes;
    IndexColumn page;
    IndexColumn generation;
    IndexColumn id;
};

// Unit 0 is at -750 and unit 10 at -1580.
int TopOf(int unit) {
    return -kMargin - kUnitHeight * unit;
}

// One page, while it is drawn.
class PageDrawing {
public:
    PageDrawing(platform::DeviceContext& dc, const korveld::BookParams& params,
                const CReportJob& job)
        : dc_(dc),
          params_(params),
          job_(job),
          wording_(params, job.Options(), dc, BookWording::References::ByNumberAndPage),
          right_(kLeft + params.textWidth),
          columns_(right_, !params.embedNotes) {}

    void Draw(const BookPage& page) {
        const FontSelection font(dc_, kBodyFont);
        DrawFooter(page.page);
        if (page.section == BOOKSECTION_INDEX) return DrawIndex(page);
        korveld::BookTypesetter(params_, page).SetPage(dc_, [&](const korveld::BookLine& line) {
            DrawLine(line);
        });
    }

private:
    void DrawFooter(int page) {
        const FontSelection font(dc_, kFooterFont);
        // On a page 11000 high the rule is at -10250 and the text starts at -10300.
        const int rule = kMargin - dc_.PageSize().height;
        const int y = rule - kFooterDrop;
        dc_.DrawHorizontal(kLeft, right_, rule);
        dc_.DrawText(kLeft, y, job_.DateStamp());
        dc_.DrawTextRight(right_, y, text::kPage + (" " + std::to_string(page)));
        if (page == 1) return;
        const char* lead =
            job_.Kind() == RPT_AHNENTAFEL ? text::kAncestorsOf : text::kDescendantsOf;
        // A text width of 7000 leaves 6000 for the name, so 500 stay free on either side of it.
        const int width = params_.textWidth - kFooterCorners;
        dc_.DrawTextCentered(kLeft, right_, y, wording_.Naming(lead, params_.startRin, "", width));
    }

    void DrawLine(const korveld::BookLine& line) {
        const korveld::Passage& passage = line.passage;
        const int y = TopOf(line.unit);
        if (IsCentered(passage)) {
            const bool isTitle = passage.kind == korveld::Passage::Kind::Title;
            // Has to be selected before TextOf is called, because names are shortened to fit the
            // selected font.
            const FontSelection font(dc_, isTitle ? kHeadingFont : kSubheadingFont);
            return dc_.DrawTextCentered(kLeft, right_, y, wording_.TextOf(line));
        }
        if (line.isFirst && passage.label)
            DrawChildColumns(ChildColumnsOf(passage.rin, *passage.label), y);
        dc_.DrawText(kLeft + line.indent, y, wording_.TextOf(line));
    }

    // A numeral too long for its column moves the columns before it to the left, as far as it must.
    void DrawChildColumns(const ChildColumns& child, int y) {
        // Goes from right to left, since each column depends on where the next one starts. An
        // ordinal 700 wide starts at 1600, so a sex letter 100 wide starts at 1450 instead of 1750
        // and the number ends at 1400 instead of 1700. If the number is 300 wide and the mark 80,
        // the mark starts at 970. An ordinal 200 wide starts at 2100 and leaves the sex letter at
        // 1750.
        const int ordinalLeft = kChildOrdinalRight - dc_.TextWidth(child.ordinal);
        const int sexLeft =
            std::min(kChildSexLeft, ordinalLeft - kChildColumnGap - dc_.TextWidth(child.sex));
        const int numberRight = std::min(kChildNumberRight, sexLeft - kChildColumnGap);
        const int numberLeft = numberRight - dc_.TextWidth(child.number);
        const int markLeft =
            std::min(kChildMarkLeft, numberLeft - kChildColumnGap - dc_.TextWidth(child.mark));
        dc_.DrawText(markLeft, y, child.mark);
        dc_.DrawTextRight(numberRight, y, child.number);
        dc_.DrawText(sexLeft, y, child.sex);
        dc_.DrawTextRight(kChildOrdinalRight, y, child.ordinal);
    }

    void DrawIndex(const BookPage& page) {
        int unit = 0;
        if (page.part == BOOKPART_HEADING) {
            const FontSelection font(dc_, kSubheadingFont);
            dc_.DrawTextCentered(kLeft, right_, TopOf(unit), text::kBookIndex);
            unit += korveld::kIndexTitleUnits;
        }
        DrawIndexHeadings(unit);
        unit += korveld::kIndexHeadingUnits;
        // On an index page `unit` is the index entry of the first row, not a height.
        for (const IndexRow& row : IndexRowsFrom(page.unit, IndexRowsOn(page, params_))) {
            DrawIndexRow(row, TopOf(unit));
            unit += korveld::kUnitsPerLine;
        }
    }

    void DrawIndexHeadings(int unit) {
        const int y = TopOf(unit);
        dc_.DrawText(kLeft, y, text::kBookIndexName);
        dc_.DrawTextRight(columns_.id.headingRight, y, text::kBookIndexId);
        dc_.DrawTextRight(columns_.generation.headingRight, y, text::kBookGeneration);
        dc_.DrawTextRight(columns_.page.headingRight, y, text::kPage);
        if (!params_.embedNotes)
            dc_.DrawTextRight(columns_.notes.headingRight, y, text::kBookIndexNotes);
        for (const int drop : {10, 35}) {
            dc_.DrawHorizontal(kLeft, right_, TopOf(unit + korveld::kUnitsPerLine) - drop);
        }
    }

    void DrawIndexRow(const IndexRow& row, int y) {
        const korveld::BookMention& mention = row.mention;
        const std::string number = std::to_string(mention.number);
        if (row.showsName) {
            // A row that shows its name shows its number too, so the leader must stop short of the
            // number's first digit.
            DrawLeadingName(row.rin,
                            columns_.id.headingRight - dc_.TextWidth(number) - kIndexColumnGap, y);
        }
        if (row.showsNumber) {
            dc_.DrawTextRight(columns_.id.right, y, number);
            // The mark starts where the number ends, so the digits stay aligned with or without
            // it.
            if (mention.isSpouse) dc_.DrawText(columns_.id.right, y, text::kSpouseMark);
        }
        dc_.DrawTextRight(columns_.generation.right, y, std::to_string(mention.generation));
        dc_.DrawTextRight(columns_.page.right, y, std::to_string(mention.pages.text));
        if (mention.pages.notes != 0) {
            dc_.DrawTextRight(columns_.notes.right, y, std::to_string(mention.pages.notes));
        }
    }

    // The dots of all rows stand under each other.
    void DrawLeadingName(int32_t rin, int end, int y) {
        const std::string name = wording_.Naming("", rin, "", end - kLeft);
        dc_.DrawText(kLeft, y, name);
        // Rounding to a multiple of 100 aligns the rows, and the added 2 keeps the first dot at
        // least 101 away from the name. A name ending at 2234 gets its first dot at (22 + 2) * 100
        // = 2400.
        const int firstDot = ((kLeft + dc_.TextWidth(name)) / kLeaderStep + 2) * kLeaderStep;
        for (int x = firstDot; x < end; x += kLeaderStep) {
            dc_.DrawHorizontal(x, x + kLeaderDotWidth, y - kLeaderDrop, kLeaderPen);
        }
    }

    platform::DeviceContext& dc_;
    const korveld::BookParams& params_;
    const CReportJob& job_;
    const BookWording wording_;
    // Must stay declared before columns_, whose initializer reads it.
    const int right_;
    const IndexColumns columns_;
};

}  // namespace

int CBookPainter::CountPages(platform::DeviceContext& dc) {
    const platform::Size size = dc.PageSize();
    // Paper of 8500 by 11000 gives a column 7000 wide and 9500 / 83 = 114 whole units.
    params_ =
        BookParamsFor(job_.Kind(), job_.Params().startRin, job_.Options(),
                      size.width - kLeft - kRightMargin, (size.height - 2 * kMargin) / kUnitHeight);
    // The same font that Draw selects for the text; with another one the measured line breaks
    // would not suit the drawn lines.
    const FontSelection font(dc, kBodyFont);
    return DetermineBookPages(params_, dc);
}

void CBookPainter::DrawPage(platform::DeviceContext& dc, int page) {
    if (const BookPage* record = FindBookPage(page)) {
        PageDrawing(dc, params_, job_).Draw(*record);
    } else {
        CReportJob::DrawPageError(dc, ":  ");
    }
}

void CBookPainter::ReleasePages() {
    // This one call releases a Modified Register as well.
    RELEASEAHNENPAGES();
}

}  // namespace marrowfen
