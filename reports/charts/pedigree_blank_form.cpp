/*
 * Draws a pedigree chart with empty lines and labels, to be filled in by hand. The layout for the
 * blank form gives the coordinates, PedigreeFrame draws the parts that surround the people, and a
 * loop over the positions adds the labels that belong below each name line. Y falls down the page,
 * so a drop is subtracted.
 */
#include <algorithm>

#include "app/model/options.h"
#include "reports/charts/pedigree_fonts.h"
#include "reports/charts/pedigree_frame.h"
#include "reports/charts/pedigree_pages.h"
#include "reports/job/report_job.h"

namespace marrowfen {
namespace {

namespace font = pedigree_font;
using platform::DeviceContext;

constexpr int kLabelIndent = 40;
constexpr int kFirstLabelDrop = 200;
constexpr int kRowStep = 167;
constexpr int kEventStep = 500;
constexpr int kLetterStep = 140;
constexpr size_t kMothersLetters = 4;
constexpr int kContinuationWidth = 400;
constexpr int kContinuationDrop = 350;
constexpr int kFooterDrop = 50;
constexpr int kFooterHeight = 100;

// The last generation has no room to spare between its events, nor a row for the wedding's place.
void DrawEventLabels(DeviceContext& dc, const NameLine& line, bool isMother, bool isCrowded) {
    // Offsets from the name line for a father are 200, 700 and 1200 with a place 167 below each.
    // In the last generation they close up to 200, 534 and 701, where the 534 of the wedding has
    // no place under it. A mother's box has no wedding, so her death moves up a step.
    int y = line.y - kFirstLabelDrop;
    const auto drawEvent = [&](const char* label, bool withPlace) {
        dc.DrawText(line.left + kLabelIndent, y, label);
        if (withPlace) dc.DrawText(line.left + kLabelIndent, y - kRowStep, text::kFormPlace);
        y -= isCrowded ? (withPlace ? 2 : 1) * kRowStep : kEventStep;
    };
    dc.SelectFont(font::kPlain);
    drawEvent(text::kFormBorn, true);
    if (!isMother) drawEvent(text::kFormMarried, !isCrowded);
    drawEvent(text::kFormDied, true);
}

void DrawLettersToCircle(DeviceContext& dc, const NameLine& line, bool isMother) {
    const std::span<const OrdinanceCode> codes = kOrdinanceLegend;
    // The start is reckoned from the full set of letters for mothers too, so that their shorter
    // row begins in the same column as a father's.
    int x = line.right - static_cast<int>(codes.size()) * kLetterStep;
    dc.SelectFont(font::kBold);
    for (const OrdinanceCode& code : isMother ? codes.first(kMothersLetters) : codes) {
        dc.DrawText(x, line.y - 20, code.letter);
        x += kLetterStep;
    }
}

void DrawContinuationBlank(DeviceContext& dc, const NameLine& line) {
    const int left = line.right - kContinuationWidth;
    const int rule = line.y - kContinuationDrop;
    dc.DrawHorizontal(left, line.right, rule);
    dc.SelectFont(font::kContinuation);
    dc.DrawText(left, rule - 10, text::kFormContinuedOn);
    dc.DrawText(left, rule - 10 - dc.LineHeight(), text::kFormChartNo);
}

}  // namespace

void DrawBlankPedigree(DeviceContext& dc, const CReportJob& job) {
    const PedigreeChartLayout layout = PedigreeChartLayout::ForBlankForm(dc.PageSize());
    const PedigreeFrame frame(dc, layout);
    const bool showVesk = job.Options().ShowVesk;
    frame.DrawTitle({});
    frame.DrawSameAs({}, {});
    if (showVesk)
        frame.DrawLegend(text::kCircleLetters, kOrdinanceLegend, {-870, -1084, -164, 160});
    frame.DrawTree();

    for (int position = 1; position <= layout.PositionCount(); ++position) {
        const bool isMother = IsMothersPosition(position);
        const bool isLast = GenerationOf(position) == layout.generations;
        NameLine line = layout.LineOf(position);
        // The root is nobody's father or mother here, so it gets no caption. For the others,
        // position / 2 is the child: 6 and 7 are the parents of 3.
        if (position == 1) {
            line.left = layout.rootBracket;
        } else {
            frame.DrawRelationCaption(line, isMother ? text::kChartMother : text::kChartFather,
                                      position / 2);
        }
        DrawEventLabels(dc, line, isMother, isLast);
        if (showVesk) DrawLettersToCircle(dc, line, isMother);
        if (isLast) DrawContinuationBlank(dc, line);
    }

    frame.DrawSubmitterBox();
    const int footer = layout.submitter.frame.bottom - kFooterDrop;
    // The footer stands 50 below the submitter box, but at least 100 above the bottom of the page.
    // With the box ending at -10300 on a page 10400 high, -10300 is used instead of -10350.
    job.DrawPrintedBy(dc, layout.left, std::max(footer, kFooterHeight - dc.PageSize().height));
}

}  // namespace marrowfen
