#include "reports/sheets/form_metrics.h"

#include <algorithm>

namespace marrowfen {
namespace {

constexpr int kLeftMargin = 550;
constexpr int kWidthNeeded = 8000;
// Some margin has to stay, for the children's numbers.
constexpr int kLargestShift = 410;
constexpr int kExpandedTextDrop = 105;
// The line of both faces, from the top of their accents to the foot of their descenders, in
// hundredths of their size.
constexpr int kLinePercent = 112;

// The font, or a smaller one where its line and a clearance over and under it do not fit between
// the rules.
platform::Font FittedToRow(platform::Font font, const FormRow& row) {
    const int inside = row.height - row.penAbove / 2 - row.penBelow / 2 - 2 * kRuleClearance;
    font.height = std::min(font.height, inside * 100 / kLinePercent);
    return font;
}

}  // namespace

FormMetrics::FormMetrics(int fgrLayout, bool withSubmitter, platform::Size page)
    : layout(static_cast<FormLayout>(fgrLayout)),
      pageHeight(page.height),
      left(kLeftMargin - std::clamp(kWidthNeeded - page.width, 0, kLargestShift)) {
    const auto fitted = [&](int height) { return korveld::FitToPageHeight(height, page.height); };
    rowUnit = fitted(ByLayout(250, 170, 130));
    parentsHeight = fitted(ByLayout(4000, 2950, 2460));
    headerHeight = fitted(ByLayout(750, 590, 570));
    childRowHeight = fitted(ByLayout(1500, 1180, 946));
    firstPageRows = ByLayout(3, 5, 7) + (withSubmitter ? 0 : 1);
    nextPageRows = ByLayout(6, 8, 10);
    lineGap = ByLayout(8, 8, 3);
    labelDrop = ByLayout(20, 11, 10);
    textDrop = fitted(kExpandedTextDrop);
}

platform::Font FormMetrics::NameFont(const FormRow& row) const {
    const platform::Font largest = {platform::Face::TimesNewRoman, ByLayout(160, 150, 120), 600};
    return IsExpanded() ? largest : FittedToRow(largest, row);
}

platform::Font FormMetrics::FactFont(const FormRow& row) const {
    // A Condensed row has its facts between two rules; a low Expanded row has them between its
    // labels and the rule under them, with a clearance over each rule.
    constexpr platform::Font kCondensedFactFont = {kFormBodyFont.face, 100, kFormBodyFont.weight};
    if (IsCondensed()) return FittedToRow(kCondensedFactFont, row);
    if (!IsExpanded()) return FittedToRow(kFormBodyFont, row);
    if (row.height >= rowUnit) return kFormBodyFont;
    // From the rule over the row: half a thick pen, the clearance, and the label's capitals; under
    // them the facts, from an accent over a capital to the foot of a descender, which take 1.076
    // of their size; the clearance, and half the pen under them.
    constexpr int kLargest = 92;
    constexpr int kAboveFacts = kThickPen / 2 + kRuleClearance + kFormLabelFont.height * 37 / 48;
    const int belowFacts = kRuleClearance + row.penBelow / 2;
    const int fits = (row.height - kAboveFacts - belowFacts) * 1000 / 1076;
    return {kFormBodyFont.face, std::clamp(fits, kLargest * 3 / 4, kLargest), kFormBodyFont.weight};
}

korveld::SectionRoom FormMetrics::SectionRoom() const {
    return {pageHeight, headerHeight, childRowHeight, nextPageRows};
}

FormRow FormMetrics::FirstPageRow(int index) const {
    return FormRow{top - parentsHeight, childRowHeight}.Lower(index);
}

FormRow FormMetrics::NextPageRow(int index) const {
    return FormRow{top - headerHeight, childRowHeight}.Lower(index);
}

}  // namespace marrowfen
