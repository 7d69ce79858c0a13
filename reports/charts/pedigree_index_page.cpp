/*
 * Draws one page of the alphabetical index to the pedigree charts: headings, a run of entries
 * starting at a given one, and the footer. The columns are worked out once from the options and
 * the page size, and headings, rows and footer all take their positions from them. The row font is
 * selected before the entries because their names are fitted to widths measured on the device
 * context.
 */
#include "app/model/name.h"
#include "reports/charts/pedigree_chart_layout.h"
#include "reports/charts/pedigree_fonts.h"
#include "reports/charts/pedigree_pages.h"
#include "reports/job/report_job.h"
#include "reports/job/report_text.h"
#include "reports/job/squeezed_text.h"
#include "res/strings/charts.h"

namespace marrowfen {
namespace {

namespace font = pedigree_font;
using platform::DeviceContext;

constexpr int kFirstRow = -1000;
// Rows go down the page, so the step is subtracted: the third row is at -1000 - 2 * 162 = -1324.
constexpr int kRowStep = 162;
constexpr int kGap = 60;

// With no number to show the width is 0, and the name starts at the left edge of the table.
int NumberColumnWidth(int suffix) {
    if (suffix == APPEND_ID) return 1000;
    return suffix == APPEND_RIN ? 500 : 0;
}

// The number and the name begin at their x, and the other columns end at theirs.
struct Columns {
    Columns(const AppOptions& options, platform::Size page)
        : suffix(NameSuffixOf(options, options.PedSuppressRIN)),
          left(450 - LeftShift(7850, page)),
          name(left + NumberColumnWidth(suffix)) {}

    // Members are initialised in the order declared here: name needs suffix and left, and the
    // columns below need left. Keep those first.
    int suffix;
    int left;
    int name;
    int born = left + 4600;
    int died = left + 5850;
    int chart = left + 6600;
    int right = left + 7350;
};

void DrawHeading(DeviceContext& dc, const Columns& columns) {
    constexpr int kUpper = -590;
    constexpr int kLower = -750;
    dc.SelectFont(font::kTitle);
    dc.DrawText(columns.left, 0, text::kPedigreeChart);
    dc.SelectFont(font::kIndexTitle);
    dc.DrawText(columns.left, -250, text::kAlphabeticalIndex);

    dc.SelectFont(font::kIndexHeading);
    dc.DrawText(columns.born - 500, kUpper, "Born");
    dc.DrawText(columns.died - 500, kUpper, "Died");
    dc.DrawText(columns.chart - 170, kUpper, "Found on");
    if (columns.suffix == APPEND_ID) dc.DrawText(columns.left + 220, kLower, "ID");
    if (columns.suffix == APPEND_RIN) dc.DrawText(columns.left + 100, kLower, "RIN");
    dc.DrawText(columns.name, kLower, "Name");
    dc.DrawText(columns.born - 470, kLower, "/Chr");
    dc.DrawText(columns.died - 470, kLower, "/Bur");
    dc.DrawTextRight(columns.chart, kLower, "Chart");
    dc.DrawTextRight(columns.right, kLower, "Position");
    // The double rule has to fit between the lower headings at -750 and the first row at -1000.
    dc.DrawHorizontal(columns.left, columns.right, -910);
    dc.DrawHorizontal(columns.left, columns.right, -950);
}

void DrawEntry(DeviceContext& dc, const AppOptions& options, const Columns& columns,
               const PedIndexRec& entry, int y) {
    const IndividualPtr person = LoadIndividual(entry.rin, Level::Full);
    // The row keeps its place and stays blank, since y depends on the row number and not on what
    // was drawn.
    if (!person) return;
    if (columns.suffix == APPEND_ID) {
        DrawSqueezed(dc, columns.left, columns.name - kGap, y, person->id);
    } else if (columns.suffix == APPEND_RIN) {
        // Ends 120 before the name, so numbers of different lengths line up on the right.
        DrawSqueezed(dc, 0, columns.name - 2 * kGap, y,
                     std::to_string(options.DisplayedRin(entry.rin)), Align::Right);
    }

    const std::string born = FormatDate(BeginningOf(*person).date);
    // The birth date ends at its column and reaches back towards the name, so its width decides
    // the room left. With no number column and a date 900 wide, the name gets 4600 - 900 - 60 =
    // 3640.
    const int nameRoom = columns.born - dc.TextWidth(born) - kGap - columns.name;
    dc.DrawText(columns.name, y, ShortenName(*person, options, FitWidth(dc, nameRoom)));
    dc.DrawTextRight(columns.born, y, born);
    DrawSqueezed(dc, columns.born + kGap, columns.died, y, FormatDate(EndOf(*person).date),
                 Align::Right);
    dc.DrawTextRight(columns.chart, y, std::to_string(entry.chart));
    // Position 0 stands for the spouse, who has no number in the tree.
    dc.DrawTextRight(columns.right, y,
                     entry.position == 0 ? text::kChartSpouse : std::to_string(entry.position));
}

}  // namespace

void DrawPedigreeIndex(DeviceContext& dc, const CReportJob& job, int32_t firstEntry) {
    const Columns columns(job.Options(), dc.PageSize());
    DrawHeading(dc, columns);
    dc.SelectFont(font::kIndexRow);
    for (int row = 0; row < PEDINDEX_ROWS; ++row) {
        const PedIndexRec* entry = GETINDEXREC(firstEntry + row);
        // Running out of entries ends a last page that is not full.
        if (!entry) break;
        DrawEntry(dc, job.Options(), columns, *entry, kFirstRow - row * kRowStep);
    }
    // Turns the first entry into a page number: entry 0 gives 1, and entry PEDINDEX_ROWS gives 2.
    job.DrawFooter(dc, columns.left, columns.right, firstEntry / PEDINDEX_ROWS + 1);
}

}  // namespace marrowfen
