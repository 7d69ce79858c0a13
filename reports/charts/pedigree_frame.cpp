/*
 * Draws the fixed parts of a pedigree page: title, same-as line, legend, name lines with brackets
 * and numbers, and the submitter box with its captions. Positions come from the layout, and y
 * grows up the page, so a smaller value is lower down. The methods select fonts on the shared
 * device context and do not restore the previous one, so a caller has to select its own font again
 * afterwards.
 */
#include "reports/charts/pedigree_frame.h"

#include <string>

#include "platform/text.h"
#include "reports/charts/pedigree_fonts.h"
#include "reports/job/squeezed_text.h"

namespace marrowfen {
namespace {

namespace font = pedigree_font;

// Makes the root's line heavier than the others, which are drawn without a pen argument.
constexpr int kRootPen = 20;
// The root's bracket leaves this much open above the line, for the name to pass through.
constexpr int kRootOpening = 480;
constexpr int kCaptionDrop = 20;

}  // namespace

// Centres the number over its rule. It leaves kBold selected, so callers draw their own text first
// or select a font again.
void PedigreeFrame::DrawFillIn(int left, int right, int y, int rule,
                               std::string_view number) const {
    dc_.SelectFont(font::kBold);
    DrawSqueezed(dc_, left, right, y, number, Align::Center);
    dc_.DrawHorizontal(left, right, rule);
}

void PedigreeFrame::DrawTitle(std::string_view chartNumber) const {
    const int y = layout_.chartNumberRow;
    dc_.SelectFont(font::kTitle);
    dc_.DrawText(layout_.left, 0, text::kPedigreeChart);
    dc_.SelectFont(font::kChartNumber);
    dc_.DrawText(layout_.right - 940, y, text::kChartNo);
    DrawFillIn(layout_.right - 400, layout_.right, y, y - 140, chartNumber);
}

void PedigreeFrame::DrawSameAs(std::string_view position, std::string_view chart) const {
    const int left = layout_.left;
    const int y = layout_.sameAsRow;
    dc_.SelectFont(font::kSameAs);
    // Squeezed to end at 1780, short of the first blank, which runs from 1800 to 2110. The second
    // blank, from 2750 to 3000, ends just before the full stop at 3025.
    DrawSqueezed(dc_, left, left + 1780, y, text::kRootIsSameAs);
    dc_.DrawText(left + 2140, y, text::kOnChartNo);
    dc_.DrawText(left + 3025, y, ".");
    // The blanks come last because they change the font, and the words around them need kSameAs.
    DrawFillIn(left + 1800, left + 2110, y + 5, y - 125, position);
    DrawFillIn(left + 2750, left + 3000, y + 5, y - 125, chart);
}

void PedigreeFrame::DrawLegend(std::string_view heading, std::span<const OrdinanceCode> codes,
                               const LegendRows& rows) const {
    dc_.SelectFont(font::kPlain);
    dc_.DrawText(layout_.left, rows.heading, heading);
    int y = rows.first;
    for (const OrdinanceCode& code : codes) {
        dc_.SelectFont(font::kBold);
        dc_.DrawText(layout_.left, y, code.letter);
        dc_.SelectFont(font::kPlain);
        dc_.DrawText(layout_.left + rows.indent, y - 6, code.meaning);
        // The step is signed: a negative one moves down the page, as from -800 to -940 with -140.
        y += rows.step;
    }
}

void PedigreeFrame::DrawTree() const {
    const NameLine& root = layout_.root;
    dc_.DrawHorizontal(root.left, root.right, root.y, kRootPen);
    dc_.DrawHorizontal(layout_.spouse.left, layout_.spouse.right, layout_.spouse.y);
    // The caption hangs from the bracket, not from the start of the spouse's line, so a line is
    // made up with that left end.
    DrawRelationCaption({layout_.rootBracket, layout_.spouse.right, layout_.spouse.y},
                        text::kChartSpouse, 1);

    // Selected after the caption, which uses another font; DrawCouple prints its numbers in
    // whatever font is current and relies on this one.
    dc_.SelectFont(font::kBold);
    const platform::Point one = layout_.NumberOf(1);
    dc_.DrawText(one.x, one.y, "1");
    for (int father = 2; father < layout_.PositionCount(); father += 2) DrawCouple(father);
}

void PedigreeFrame::DrawCouple(int fatherPosition) const {
    const NameLine father = layout_.LineOf(fatherPosition);
    const NameLine mother = layout_.LineOf(fatherPosition + 1);
    // The root's line meets the bracket of the first couple, so that bracket is drawn in two
    // pieces: from the father down to 480 above the root's line, and from that line down to the
    // mother. Later brackets are unbroken.
    if (fatherPosition == 2) {
        dc_.DrawVertical(father.left, father.y, layout_.root.y + kRootOpening);
        dc_.DrawVertical(father.left, layout_.root.y, mother.y);
    } else {
        dc_.DrawVertical(father.left, father.y, mother.y);
    }

    for (int position : {fatherPosition, fatherPosition + 1}) {
        const NameLine& line = position == fatherPosition ? father : mother;
        const platform::Point number = layout_.NumberOf(position);
        dc_.DrawHorizontal(line.left, line.right, line.y);
        dc_.DrawText(number.x, number.y, std::to_string(position));
    }
}

// Uses just the left end and the height of the line; its right end has no effect.
void PedigreeFrame::DrawRelationCaption(const NameLine& line, const char* relation,
                                        int ofPosition) const {
    dc_.SelectFont(font::kCaption);
    dc_.DrawText(line.left + 40, line.y - kCaptionDrop,
                 platform::Format(text::kRelativeOfPosition, relation, ofPosition));
}

void PedigreeFrame::DrawSubmitterBox() const {
    const PedigreeChartLayout::SubmitterBox& box = layout_.submitter;
    dc_.DrawRectangle(box.frame);
    dc_.DrawHorizontal(box.frame.left, box.frame.right, box.rule);
    // The divider starts at the rule, so the upper part stays one wide cell for name and address,
    // and the lower part splits into telephone and date.
    dc_.DrawVertical(box.divider, box.rule, box.frame.bottom);

    const int x = box.frame.left + kSubmitterInset;
    dc_.SelectFont(font::kCaption);
    dc_.DrawText(x, box.frame.top - kCaptionDrop, text::kChartSubmitter);
    dc_.DrawText(x, box.rule - kCaptionDrop, text::kChartTelephone);
    dc_.DrawText(box.divider + kSubmitterInset, box.rule - kCaptionDrop, text::kChartDatePrepared);
}

}  // namespace marrowfen
