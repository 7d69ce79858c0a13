/*
 * Turns the rows and columns of FormMetrics into rules, labels, boxes and fitted text on one page.
 * Larger y is higher up, so a max between two positions picks the upper one. The y given to a text
 * is the top of its line, and baselines are worked out from there. The Expanded layout puts data
 * under its labels and the others put it beside them, which is why so many methods branch on it.
 * Drawing a text leaves its font selected in the shared device, so measuring has to follow the
 * right selection.
 */
#include "reports/sheets/form_canvas.h"

#include <algorithm>

#include "corestore/shared/queries.h"
#include "res/strings/sheets.h"

namespace marrowfen {
namespace {

namespace sheet = text::sheet;

constexpr platform::Color kShade = {240, 240, 240};
constexpr int kBoxSize = 70;
constexpr int kBoxDrop = 25;
constexpr int kBoxLabelGap = 25;
constexpr int kLabelLineHeight = 100;
constexpr int kOrdinanceHeadingIndent = 120;
// Where labels and data share a line.
constexpr int kPlaceLabelWidth = 300;
constexpr int kOneLineBoxShift = 500;

// From the top of a line down to its baseline: 90 for a font of height 100. Subtract it from a
// text's y to find the baseline, add it to a baseline to find the y.
int BaselineOf(const platform::Font& font) {
    return font.height * 9 / 10;
}

std::string Joined(std::string_view first, std::string_view second) {
    return std::string(first).append(" ").append(second);
}

}  // namespace

// The device, metrics and options are kept as references, so they have to outlive the canvas.
// DrawPage does this by declaring its metrics before the canvas.
FormCanvas::FormCanvas(platform::DeviceContext& context, const FormMetrics& formMetrics,
                       const AppOptions& appOptions, bool blankForm)
    : dc(context),
      metrics(formMetrics),
      options(appOptions),
      names(context, appOptions, appOptions.FgrSuppressRIN),
      blank(blankForm) {}

// Rules, dividers, frames and shading all lie lineGap above the row edges they are given, so that
// they meet. Callers pass plain tops and bottoms; adding the gap themselves would shift the line
// twice.
void FormCanvas::Rule(int left, int right, int y, int pen) const {
    dc.DrawHorizontal(left, right, y + metrics.lineGap, pen);
}

void FormCanvas::Divider(int x, int top, int bottom, int pen) const {
    dc.DrawVertical(x, top + metrics.lineGap, bottom + metrics.lineGap, pen);
}

void FormCanvas::Frame(int top, int bottom, int pen) const {
    dc.DrawRectangle({metrics.left, top + metrics.lineGap, metrics.right, bottom + metrics.lineGap},
                     pen);
}

void FormCanvas::Shade(int x, const FormRow& row) const {
    if (!options.Shading) return;
    dc.FillRectangle({x, row.top + metrics.lineGap, metrics.right, row.Bottom() + metrics.lineGap},
                     kShade);
}

void FormCanvas::CheckBox(const platform::Rect& box, bool checked) const {
    dc.DrawRectangle(box, kThinPen);
    if (!checked) return;
    dc.SelectFont(kFormBodyFont);
    // This puts the baseline of the mark one thin pen above the bottom of the box. A checked box
    // also leaves the body font selected, so a caller has to select its own font afterwards.
    dc.DrawTextCentered(box.left, box.right, box.bottom + kThinPen + BaselineOf(kFormBodyFont),
                        "x");
}

void FormCanvas::Text(const platform::Font& font, int x, int y, std::string_view text) const {
    dc.SelectFont(font);
    dc.DrawText(x, y, text);
}

void FormCanvas::Label(int column, const FormRow& row, std::string_view text) const {
    Text(kFormLabelFont, column + kLabelIndent, LabelY(row), text);
}

void FormCanvas::Label(int column, const FormRow& row, std::string_view first,
                       std::string_view second) const {
    if (!metrics.IsExpanded()) return Label(column, row, Joined(first, second));
    Label(column, row, first);
    // A row with nothing but a top is enough, because LabelY reads only the top in the Expanded
    // layout. The other layouts also need the height and pens, and they have returned above.
    Label(column, {row.top - kLabelLineHeight}, second);
}

int FormCanvas::BeginText(const platform::Font& font, const FormRow& row) const {
    dc.SelectFont(font);
    if (!metrics.IsExpanded()) return CentredY(font, row);
    // The foot of its descenders stays clear of the rule under it.
    const int lowest = row.Bottom() + metrics.lineGap + row.penBelow / 2 + kRuleClearance;
    // LineHeight is that of the font selected above. With a top of -1000 and a textDrop of 105 the
    // text starts at -1105; if lowest plus the line comes to -1090, it moves up to -1090.
    return std::max(row.top - metrics.textDrop, lowest + dc.LineHeight());
}

void FormCanvas::NameRow(const FormRow& row, int x, const CIndividual& person) const {
    int end = metrics.templeColumn;
    if (options.FgrOtherMarr) {
        // In the one-line layouts both halves of the label follow the box on one line, so the box
        // moves 500 to the left to make room.
        const int column = metrics.templeColumn - (metrics.IsExpanded() ? 0 : kOneLineBoxShift);
        const platform::Rect box = BoxBefore(column, row);
        // The count includes the marriage on this form, so the box is checked from the second one
        // on.
        CheckBox(box, korveld::MarriagesOf(person.rin).size() > 1);
        if (metrics.IsExpanded()) {
            Text(kFormLabelFont, column + kBoxLabelGap, row.top - kThinPen, sheet::kSeeOther);
            LabelBeside(box, sheet::kSeeMarriages);
        } else {
            LabelBeside(box, Joined(sheet::kSeeOther, sheet::kSeeMarriages));
        }
        // The name now has to end before the box instead of at the temple column.
        end = box.left;
    }
    Name(row, x, end, person);
}

void FormCanvas::Name(const FormRow& row, int x, int end, const CIndividual& person) const {
    const platform::Font font = metrics.NameFont(row);
    dc.SelectFont(font);
    // The name's font is selected first because names measures on the same device. CentredY
    // selects a font only for its own scope, so it does not matter which argument is evaluated
    // first.
    dc.DrawText(x, CentredY(font, row), names.Of(person, end - kLabelIndent - x));
}

void FormCanvas::SurnameCell(const FormRow& row, std::string_view whichName) const {
    Divider(metrics.nameSplit, row.top, row.Bottom());
    Label(metrics.nameSplit, row, whichName, sheet::kName);
}

void FormCanvas::DeceasedBox(const FormRow& row, bool checked) const {
    const platform::Rect box = BoxBefore(metrics.templeColumn, row);
    CheckBox(box, checked);
    LabelBeside(box, sheet::kDeceased);
}

void FormCanvas::EventCells(const FormRow& row, std::string_view label, const CEvent& event) const {
    // DateCell also draws the divider at the place column, so none is drawn here.
    DateCell(row, metrics.sexColumn, metrics.placeColumn, label, event.date);
    Label(metrics.placeColumn, row, sheet::kPlace);
    const int x =
        metrics.placeColumn + kLabelIndent + (metrics.IsExpanded() ? 0 : kPlaceLabelWidth);
    // Without ordinances the place may run on to the right edge of the form.
    const int end = (options.ShowVesk ? metrics.ordColumn : metrics.right) - 2 * kLabelIndent;
    // BeginText comes after the label, which selected the label font, and before FitWidth, which
    // has to work with the font of the facts.
    const int y = BeginText(metrics.FactFont(row), row);
    dc.DrawText(x, y, FitDatePlace(event, FitWidth(dc, end - x)));
}

void FormCanvas::OrdinanceCells(const FormRow& row, const COrdinance& ordinance) const {
    if (!options.ShowVesk) return;
    Divider(metrics.ordColumn, row.top, row.Bottom());
    // The divider at the temple column comes from DateCell too.
    DateCell(row, metrics.ordColumn, metrics.templeColumn, OrdinanceLabel(ordinance.kind),
             ordinance.date);
    const int x = metrics.templeColumn + kLabelIndent;
    const int y = BeginText(metrics.FactFont(row), row);
    DrawWithin(dc, x, metrics.right - kThickPen, x, y, ordinance.temple);
}

void FormCanvas::OrdinanceHeadings(const FormRow& row) const {
    if (!options.ShowVesk) return;
    for (const auto& [column, heading] : {std::pair{metrics.ordColumn, sheet::kOrdinanceDates},
                                          std::pair{metrics.templeColumn, sheet::kTemple}}) {
        Divider(column, row.top, row.Bottom());
        Text(kFormLabelFont, column + kOrdinanceHeadingIndent, CentredY(kFormLabelFont, row),
             heading);
    }
}

std::string_view FormCanvas::BirthLabel(bool toBeFilledIn) const {
    return toBeFilledIn ? sheet::kBornWithHint : sheet::kBorn;
}

std::string_view FormCanvas::ChristeningLabel() const {
    return metrics.IsExpanded() ? sheet::kChristened : sheet::kChristenedShort;
}

std::string FormCanvas::MrinText(int32_t mrin, std::string_view separator) const {
    // Zero is tested on the stored number, before DisplayedMrin gives the one to print.
    if (mrin == 0 || options.FgrSuppressMRIN) return {};
    return sheet::kMrin + std::string(separator) + std::to_string(options.DisplayedMrin(mrin));
}

// The Expanded layout has the date under the label, and the others beside it.
void FormCanvas::DateCell(const FormRow& row, int column, int nextColumn, std::string_view label,
                          const DateValue& date) const {
    Divider(nextColumn, row.top, row.Bottom());
    Label(column, row, label);
    // The label's width is taken while the label font is still selected, so this has to stay
    // between Label and BeginText.
    const int labelWidth = metrics.IsExpanded() ? 0 : dc.TextWidth(label) + kLabelIndent;
    const int end = nextColumn - (metrics.IsExpanded() ? 2 : 1) * kLabelIndent;
    const int y = BeginText(metrics.FactFont(row), row);
    DrawWithin(dc, column + kLabelIndent + labelWidth, end, end, y, FormatDate(date));
}

int FormCanvas::CentredY(const platform::Font& font, const FormRow& row) const {
    // The line reaches from an accent over a capital to the foot of a descender.
    const int over = row.top + metrics.lineGap - row.penAbove / 2;
    const int under = row.Bottom() + metrics.lineGap + row.penBelow / 2;
    const platform::FontSelection selection(dc, font);
    // Half a line above the middle of the gap. With over -100, under -300 and a line of 120 the
    // result is -140: the line reaches down to -260 and leaves 40 free on either side.
    return (over + under + dc.LineHeight()) / 2;
}

int FormCanvas::LabelY(const FormRow& row) const {
    // Its capitals begin just clear of the rule, even of a thick one, which leaves the most room
    // for the text under it. They stand a sixth of the font below its top.
    if (metrics.IsExpanded()) {
        return row.top + metrics.lineGap - kThickPen / 2 - kRuleClearance +
               kFormLabelFont.height / 6;
    }
    // On the baseline of the facts; a label larger than they are keeps its descenders as clear of
    // the rule under it.
    const platform::Font facts = metrics.FactFont(row);
    // From the top of the facts down to their baseline, then up by the label's own. Facts of
    // height 100 at -140 have their baseline at -230; a label of height 80 would then start at
    // -158.
    const int onBaseline = CentredY(facts, row) - BaselineOf(facts) + BaselineOf(kFormLabelFont);
    const int lowest = row.Bottom() + metrics.lineGap + row.penBelow / 2 + kRuleClearance;
    const platform::FontSelection selection(dc, kFormLabelFont);
    return std::max(onBaseline, lowest + dc.LineHeight());
}

platform::Rect FormCanvas::BoxBefore(int column, const FormRow& row) const {
    if (!metrics.IsExpanded()) {
        // The bottom of the box lies on the label baseline of the row, so LabelBeside, which adds
        // the same distance back, arrives at LabelY again and the text lines up with the row's
        // other labels.
        const int top = LabelY(row) - BaselineOf(kFormLabelFont) + kBoxSize;
        return {column - kBoxSize, top, column, top - kBoxSize};
    }
    // The label beside it stands on its bottom, and the label's descenders, of two ninths of its
    // size, keep clear of the rule under the row, which may be thick.
    const int lowest = row.Bottom() + metrics.lineGap + kThickPen / 2 + kRuleClearance +
                       kFormLabelFont.height * 2 / 9;
    // With a top of -1000 and a textDrop of 105 the bottom falls at -1200. If lowest is -1190 the
    // whole box moves up by 10, since its top is measured from the bottom.
    const int bottom = std::max(row.top - metrics.textDrop - kBoxDrop - kBoxSize, lowest);
    return {column - kBoxSize, bottom + kBoxSize, column, bottom};
}

void FormCanvas::LabelBeside(const platform::Rect& box, std::string_view text) const {
    Text(kFormLabelFont, box.right + kBoxLabelGap, box.bottom + BaselineOf(kFormLabelFont), text);
}

std::string_view FormCanvas::OrdinanceLabel(Ordinance kind) const {
    switch (kind) {
        case Ordinance::Baptism:
            return sheet::kBaptized;
        case Ordinance::Endowment:
            return sheet::kEndowed;
        case Ordinance::SealingToParents:
            return metrics.IsExpanded() ? sheet::kSealedToParents : sheet::kSealedToParentsShort;
        case Ordinance::SealingToSpouse:
            // Leaves the switch for the return below, which also serves a value outside the
            // enumerators, so every path gives a label.
            break;
    }
    return metrics.IsExpanded() ? sheet::kSealedToSpouse : sheet::kSealedToSpouseShort;
}

}  // namespace marrowfen
