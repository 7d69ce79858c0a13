/*
 * Computes the coordinates of a pedigree chart from tables made for a page of full size. Both
 * factory functions start from fixed values, move the form left on a narrower page and then scale
 * the rows on a shorter one. LineOf and NumberOf work out any position from the finished columns,
 * so they follow those changes without knowing the page. Y falls from 0 at the top, which is why
 * rows and steps are negative.
 */
#include "reports/charts/pedigree_chart_layout.h"

#include <algorithm>

namespace marrowfen {
namespace {

constexpr int kLeftMargin = 450;
constexpr int kRightEdge = 7950;
constexpr int kRootIndent = 100;
constexpr int kRootRow = -4950;
constexpr int kSpouseRow = -6790;
constexpr int kBottomMargin = 350;
constexpr int kNumberRise = 140;
// Any higher, the numbers of the sixth generation would touch the lines of the fifth, and that of
// the fourth the rule under the chart number of the "same as" line.
constexpr int kCrowdedNumberRise = 110;
constexpr int kNumberLead = 100;
constexpr int kDigitWidth = 60;

// Bracket and columns together reach the right edge: with four generations, 930 + 3 * 2340 = 7950.
struct ChartWidths {
    int rootBracket;
    int column;
    int boxLeft;
    int boxWidth;
    int boxDivider;
    int dateIndent;
};

// For four, five and six generations.
constexpr ChartWidths kChartWidths[] = {
    {930, 2340, 450, 2500, 1520, 160},
    {580, 1842, 225, 2140, 1330, 100},
    {580, 1474, 225, 1770, 975, 100},
};

NameLine SpouseLine(const PedigreeChartLayout& layout) {
    return {layout.rootBracket + 70, layout.parentsEnd - 120, kSpouseRow};
}

void FitToHeight(PedigreeChartLayout& layout, int neededHeight, platform::Size page) {
    if (page.height >= neededHeight) return;
    // Multiplying before dividing keeps the precision of whole numbers. With 10500 needed and a
    // page of 10000, the root row goes from -4950 to -4950 * 9650 / 10150 = -4706. The rows of the
    // "same as" line and the chart number stay as they are.
    const auto compress = [&](auto&... rows) {
        ((rows = rows * (page.height - kBottomMargin) / (neededHeight - kBottomMargin)), ...);
    };
    auto& box = layout.submitter;
    compress(layout.root.y, layout.spouse.y, layout.dateRow);
    compress(box.frame.top, box.frame.bottom, box.rule, box.firstLine, box.lineStep);
    for (auto& column : layout.columns) compress(column.father, column.mother, column.step);
}

}  // namespace

// With 7970 needed and a page of 7800, the form moves 170. It stops at 450, when the left margin
// is used up.
int LeftShift(int neededWidth, platform::Size page) {
    return std::clamp(neededWidth - page.width, 0, kLeftMargin);
}

// Generations must be from 4 to 6, as they index the table of widths unchecked.
PedigreeChartLayout PedigreeChartLayout::ForChart(int generations, platform::Size page) {
    const ChartWidths& widths = kChartWidths[generations - kFewestGensPerPage];
    const int shift = LeftShift(7970, page);
    // The box may begin nearer the page's edge than the rest of the form, so it stops at 0 while
    // the rest can move on.
    const int boxLeft = std::max(widths.boxLeft - shift, 0);
    PedigreeChartLayout layout = {
        .generations = generations,
        .left = kLeftMargin - shift,
        .right = kRightEdge - shift,
        .rootBracket = widths.rootBracket - shift,
        .parentsEnd = widths.rootBracket + widths.column - shift,
        .columnWidth = widths.column,
        .columns = {{{-2620, -7580, -9920},
                     {-1380, -3860, -4960},
                     {-620, -2140, -2480},
                     {-460, -1162, -1240},
                     {-350, -663, -620}}},
        .submitter = {.frame = {boxLeft, -8900, boxLeft + widths.boxWidth, -10400},
                      .rule = -10050,
                      .divider = boxLeft + widths.boxDivider,
                      .dateIndent = widths.dateIndent,
                      .firstLine = -9100,
                      .lineStep = -140},
        .sameAsRow = -360,
        .chartNumberRow = 0,
        .dateRow = -10340,
    };
    // Root and spouse need the shifted edges, and must be set before FitToHeight so that their
    // rows are scaled too.
    layout.root = {layout.left + kRootIndent, layout.parentsEnd, kRootRow};
    layout.spouse = SpouseLine(layout);
    FitToHeight(layout, 10500, page);
    return layout;
}

PedigreeChartLayout PedigreeChartLayout::ForBlankForm(platform::Size page) {
    const int shift = LeftShift(8000, page);
    const int left = kLeftMargin - shift;
    // Values not named here are 0, among them the last two columns, which a form of four
    // generations does not reach.
    PedigreeChartLayout layout = {
        .generations = kFewestGensPerPage,
        .left = left,
        .right = kRightEdge - shift,
        .rootBracket = 930 - shift,
        .parentsEnd = 3350 - shift,
        .columnWidth = 2300,
        .root = {left + kRootIndent, left + 2700, kRootRow},
        .columns = {{{-2440, -7540, 0}, {-1165, -3715, -5100}, {-490, -1840, -2550}}},
        .submitter = {.frame = {left, -8800, left + 2500, -10300},
                      .rule = -9950,
                      .divider = left + 1520},
        .sameAsRow = -440,
        .chartNumberRow = -50,
    };
    layout.spouse = SpouseLine(layout);
    FitToHeight(layout, 10400, page);
    return layout;
}

NameLine PedigreeChartLayout::LineOf(int position) const {
    if (position == 1) return root;
    const int generation = GenerationOf(position);
    const Column& column = columns[generation - 2];
    // Counts the couples above this one in its generation. Position 11 is the mother of couple (11
    // - 8) / 2 = 1 in generation 4, so on an unscaled chart her row is -2140 - 2480 = -4620.
    const int couple = (position - (1 << (generation - 1))) / 2;
    const int end = parentsEnd + (generation - 2) * columnWidth;
    // Generation 2 begins at the bracket because its width can differ from columnWidth: on the
    // blank form it is 2420 against 2300.
    return {generation == 2 ? rootBracket : end - columnWidth, end,
            (IsMothersPosition(position) ? column.mother : column.father) + couple * column.step};
}

platform::Point PedigreeChartLayout::NumberOf(int position) const {
    if (position == 1) return {left, root.y + kNumberRise};
    const NameLine line = LineOf(position);
    // A second digit moves the number further left, so that it does not run into the line: 9
    // stands 100 before it and 10 stands 160. Six generations end at 63, so two digits are enough.
    const int lead = kNumberLead + (position >= 10 ? kDigitWidth : 0);
    return {line.left - lead,
            line.y + (generations == kMostGensPerPage ? kCrowdedNumberRise : kNumberRise)};
}

}  // namespace marrowfen
