/*
 * Draws the part of a family group sheet that is about the couple, and the band that heads the
 * children. On a first page CoupleBlock stacks the husband, the wife and the children's band, each
 * starting at the bottom the one before has returned. On later pages DrawContinuationHeader gives
 * just the two names, with the band if children follow. Role holds what differs between husband
 * and wife, so that one set of functions serves both.
 */
#include "reports/sheets/couple_block.h"

#include "corestore/shared/queries.h"
#include "res/strings/sheets.h"

namespace marrowfen {
namespace {

namespace sheet = text::sheet;

constexpr int kParentNameIndent = 900;
constexpr int kChildrenHintIndent = 660;

struct Role {
    const char* heading;
    const char* whichName;
    const char* father;
    const char* mother;
    bool hasMarriedRow;
};

// Only the husband's block has the row for the marriage, which the couple share; it is therefore
// one row higher than the wife's.
constexpr Role kHusband = {sheet::kHusband, sheet::kLast, sheet::kHusbandsFather,
                           sheet::kHusbandsMother, true};
constexpr Role kWife = {sheet::kWife, sheet::kMaiden, sheet::kWifesFather, sheet::kWifesMother,
                        false};

void DrawHeading(const FormCanvas& form, const FormRow& row, std::string_view heading) {
    form.Text(kFormHeadingFont, form.metrics.left + kLabelIndent,
              form.CentredY(kFormHeadingFont, row), heading);
}

void DrawNameLabels(const FormCanvas& form, const FormRow& row, int givenNamesX,
                    std::string_view whichName) {
    form.Label(givenNamesX - kLabelIndent, row, sheet::kGivenNames);
    form.SurnameCell(row, whichName);
}

void DrawChildrenBand(const FormCanvas& form, const FormRow& band) {
    const FormMetrics& metrics = form.metrics;
    // The shade comes first, as it would cover the frame and the texts if it were drawn after
    // them.
    form.Shade(metrics.left, band);
    form.Frame(band.top, band.Bottom(), band.penBelow);
    DrawHeading(form, band, sheet::kChildren);
    form.Text(kFormSmallFont, metrics.left + kChildrenHintIndent,
              form.CentredY(kFormSmallFont, band), sheet::kChildrenHint);
    form.OrdinanceHeadings(band);
}

class CoupleBlock {
public:
    CoupleBlock(const FormCanvas& form, const CMarriage& family)
        : form_(form),
          metrics_(form.metrics),
          family_(family),
          pen_(metrics_.IsCondensed() ? kThinPen : kThickPen),
          bandHeight_(metrics_.parentsHeight / metrics_.ByLayout(16, 15, 12)),
          rowHeight_(metrics_.IsCondensed() ? (metrics_.parentsHeight - 3 * bandHeight_) / 11
                                            : (metrics_.parentsHeight - bandHeight_) / 15) {}

    void Draw() const {
        const int wifeTop = DrawSpouse(metrics_.top, kHusband, SheetPerson(family_.husbandRin));
        const int bandTop = DrawSpouse(wifeTop, kWife, SheetPerson(family_.wifeRin));
        // The height is not bandHeight_ but the distance to the first child's row, so the band
        // takes up the rounding of all the rows above it and leaves no gap.
        DrawChildrenBand(form_, {bandTop, bandTop - metrics_.FirstPageRow(0).top, pen_, pen_});
    }

private:
    // Returns the block's bottom.
    int DrawSpouse(int top, const Role& role, const CIndividual& person) const {
        const FormRow band = {top, bandHeight_, pen_, pen_};
        DrawHeading(form_, band, role.heading);
        form_.NameRow(band, metrics_.midColumn, person);
        // An empty name gets its labels in the Expanded layout too, whereas the parents' labels
        // further down need a blank form.
        if (person.rin == 0 && (metrics_.IsExpanded() || form_.blank)) {
            DrawNameLabels(form_, band, metrics_.midColumn, role.whichName);
        }
        const FormRow born = band.Following(rowHeight_).Between(pen_, kThinPen);
        // Has to agree with the rows that DrawEvents fills, as the parents are placed right after
        // them.
        const int eventRows = role.hasMarriedRow ? 5 : 4;
        DrawEvents(born, role, person);
        DrawEventRules(born, eventRows);
        const int bottom = DrawParents(born.Lower(eventRows), role, korveld::ParentsOf(person.rin));
        form_.Divider(metrics_.sexColumn, born.top, bottom);
        // Rules and frame come after the events, because DrawEvents may shade part of the first
        // row and would paint over them.
        form_.Rule(metrics_.left, metrics_.right, born.top, pen_);
        form_.Frame(top, bottom, pen_);
        return bottom;
    }

    void DrawEvents(const FormRow& born, const Role& role, const CIndividual& person) const {
        const IndivFullDetails& full = person.Full();
        if (form_.options.ShowVesk) form_.Shade(metrics_.ordColumn, born);
        form_.EventCells(born, form_.BirthLabel(form_.blank), person.detail->birth);
        // The headings of the ordinances take the place beside the birth, so the ordinances start
        // a row lower than in a child's block: baptism by christening, endowment by death, sealing
        // to parents by burial.
        form_.OrdinanceHeadings(born);
        form_.EventCells(born.Lower(1), form_.ChristeningLabel(), full.christening);
        form_.OrdinanceCells(born.Lower(1), full.baptism);
        form_.EventCells(born.Lower(2), sheet::kDied, person.detail->death);
        form_.OrdinanceCells(born.Lower(2), full.endowment);
        form_.EventCells(born.Lower(3), sheet::kBuried, full.burial);
        form_.OrdinanceCells(born.Lower(3), full.sealingToParents);
        if (!role.hasMarriedRow) return;
        form_.EventCells(born.Lower(4), sheet::kMarried, family_.marriage);
        form_.OrdinanceCells(born.Lower(4), family_.sealing);
    }

    // The Condensed layout rules off pairs of events, and leaves the ordinances in one cell.
    void DrawEventRules(const FormRow& born, int eventRows) const {
        const int step = metrics_.IsCondensed() ? 2 : 1;
        const bool toOrdinances = metrics_.IsCondensed() && form_.options.ShowVesk;
        // Starts at `step` because the rule over the first row is drawn by DrawSpouse. Condensed
        // rules above rows 2 and 4 for the husband and above row 2 for the wife; the other layouts
        // rule above each row from 1. The rule below the last event comes with the parents.
        for (int row = step; row < eventRows; row += step) {
            form_.Rule(metrics_.sexColumn, toOrdinances ? metrics_.ordColumn : metrics_.right,
                       born.Lower(row).top);
        }
    }

    // Returns the bottom of their rows.
    int DrawParents(const FormRow& row, const Role& role, const korveld::Parents& parents) const {
        // Drawn before the names, since its left edge is where they have to stop.
        const int mrinLeft = DrawParentsMrin(row, parents.mrin);
        if (metrics_.IsCondensed()) {
            const int middle = (metrics_.left + metrics_.right) / 2;
            form_.Rule(metrics_.sexColumn, metrics_.right, row.top);
            const FormRow onFrame = row.Between(kThinPen, pen_);
            // In one row the father's name ends at the middle of the sheet, and only the mother's
            // has to make way for the MRIN.
            DrawParent(onFrame, metrics_.sexColumn, middle, role.father, parents.father);
            DrawParent(onFrame, middle, mrinLeft, role.mother, parents.mother);
            return row.Bottom();
        }
        DrawParentRow(row, mrinLeft, role.father, parents.father, sheet::kLast);
        // The mother's name stops at the same place as the father's, though the MRIN stands in his
        // row only.
        DrawParentRow(row.Lower().Between(kThinPen, pen_), mrinLeft, role.mother, parents.mother,
                      sheet::kMaiden);
        return row.Lower().Bottom();
    }

    // Returns where the names have to end.
    int DrawParentsMrin(const FormRow& row, int32_t mrin) const {
        const std::string text = form_.MrinText(mrin);
        // Has to come before the width is measured, which depends on the font it selects.
        const int y = form_.BeginText(metrics_.FactFont(row), row);
        const int width = form_.dc.TextWidth(text);
        // One layout starts the number at a fixed column. The other two subtract its width, so
        // that it ends at a fixed place and a longer number takes room from the names.
        const int x =
            metrics_.ByLayout(metrics_.ordColumn, metrics_.templeColumn - 4 * kLabelIndent - width,
                              metrics_.right - 2 * kLabelIndent - width);
        form_.dc.DrawText(x, y, text);
        return x;
    }

    // The rule under the mother's row is the block's frame.
    void DrawParentRow(const FormRow& row, int end, std::string_view label, int32_t rin,
                       std::string_view whichName) const {
        form_.Rule(metrics_.sexColumn, metrics_.right, row.top);
        DrawParent(row, metrics_.sexColumn, end, label, rin);
        // The parent's record is loaded just to see whether it has a date of death.
        form_.DeceasedBox(row, HasDate(SheetPerson(rin).detail->death.date));
        if (form_.blank)
            DrawNameLabels(form_, row, metrics_.sexColumn + kParentNameIndent, whichName);
    }

    void DrawParent(const FormRow& row, int column, int end, std::string_view label,
                    int32_t rin) const {
        form_.Label(column, row, label);
        const int x = column + kParentNameIndent;
        const int y = form_.BeginText(metrics_.FactFont(row), row);
        // The room is counted from where the name starts, with one indent kept free before `end`.
        form_.dc.DrawText(x, y, form_.names.Of(rin, end - kLabelIndent - x));
    }

    const FormCanvas& form_;
    const FormMetrics& metrics_;
    const CMarriage& family_;
    int pen_;
    // Must stay declared before rowHeight_, whose initial value is worked out from it.
    int bandHeight_;
    int rowHeight_;
};

void DrawHeaderRow(const FormCanvas& form, const FormRow& row, const Role& role, int32_t rin) {
    const FormMetrics& metrics = form.metrics;
    form.Frame(row.top, row.Bottom(), kThickPen);
    DrawHeading(form, row, role.heading);
    // Here a missing spouse is enough for the labels, whatever the layout and whether or not the
    // form is blank.
    if (rin == 0) DrawNameLabels(form, row, metrics.midColumn, role.whichName);
    form.Name(row, metrics.midColumn, metrics.right, SheetPerson(rin));
}

}  // namespace

void DrawCoupleBlock(const FormCanvas& form, const CMarriage& family) {
    CoupleBlock(form, family).Draw();
}

void DrawContinuationHeader(const FormCanvas& form, const CMarriage& family, bool childrenFollow) {
    const FormRow row = form.metrics.HeaderRow();
    DrawHeaderRow(form, row.Between(kThickPen, kThickPen), kHusband, family.husbandRin);
    DrawHeaderRow(form, row.Lower().Between(kThickPen, kThickPen), kWife, family.wifeRin);
    if (!childrenFollow) return;
    // The band starts where a third header row would, and reaches down to the first child's row of
    // a later page.
    const int bandTop = row.Lower(2).top;
    DrawChildrenBand(form,
                     {bandTop, bandTop - form.metrics.NextPageRow(0).top, kThickPen, kThickPen});
}

}  // namespace marrowfen
