/*
 * Fills the foot block of the form, with instructions and tick boxes to the left of nameSplit and
 * the submitter's details to the right. DrawSubmissionBlock draws the frame and the divider, calls
 * DrawOptions when ShowVesk is set, and then works down six equal rows, with nextRow moving the
 * current one. The left side is driven by the kOptionTexts table, which gives a text's line in the
 * three layouts. Answers on the right go through DrawAnswer, which sets its start by the layout.
 */
#include "reports/sheets/submission_block.h"

#include <algorithm>

#include "res/strings/sheets.h"

namespace marrowfen {
namespace {

namespace sheet = text::sheet;

// Stands for a line number where a layout omits the text; real lines count from 0.
constexpr int kLeftOut = -1;

enum class Style { Plain, Bold, Option, Proxy };

struct OptionText {
    Style style;
    int x;  // From the form's left edge.
    int expandedLine;
    int mediumLine;
    int condensedLine;
    const char* text;
};

// The highest line in each layout's column, plus one, must equal the line count in DrawOptions:
// 10, 7 and 6 here against 11, 8 and 7 there. Texts that share a line need x values far enough
// apart for the largest type.
constexpr OptionText kOptionTexts[] = {
    {Style::Plain, 80, 0, 0, 0, sheet::kSelect},
    {Style::Bold, 420, 0, 0, 0, sheet::kOnlyOne},
    {Style::Plain, 920, 0, 0, 0, sheet::kOfTheOptions},
    {Style::Plain, 80, 1, 1, 1, sheet::kToAllNames},
    {Style::Option, 200, 2, 2, 2, sheet::kFamilyFileOption},
    {Style::Plain, 1500, 2, 2, 2, sheet::kSendToFamilyFile},
    {Style::Plain, 2870, 3, 3, 3, sheet::kTempleEnding},
    {Style::Plain, 200, 4, 4, 4, sheet::kProvideProxies},
    {Style::Proxy, 1680, 4, 4, 4, sheet::kBaptism},
    {Style::Proxy, 2315, 4, 4, 4, sheet::kEndowment},
    {Style::Proxy, 3150, 4, 4, 4, sheet::kSealing},
    {Style::Plain, 200, 5, 5, kLeftOut, sheet::kTempleAssigns},
    {Style::Option, 200, 6, 6, 5, sheet::kTempleFileOption},
    {Style::Plain, 1540, 6, kLeftOut, kLeftOut, sheet::kSendToAnyTemple},
    {Style::Plain, 200, 7, kLeftOut, kLeftOut, sheet::kProxiesForAll},
    {Style::Option, 200, 8, 7, 6, sheet::kGrennockOption},
    {Style::Plain, 1650, 8, kLeftOut, kLeftOut, sheet::kSendToGrennock},
    {Style::Plain, 200, 9, kLeftOut, kLeftOut, sheet::kForResearchOnly},
    {Style::Plain, 200, 10, kLeftOut, kLeftOut, sheet::kIncludingChart},
};

// A little smaller than the small font, and smaller still when the lines are close: the first
// line's capitals and the last line's descenders keep clear of the frame. From the top of its
// capitals to the foot of a descender, type takes 0.95 of its size, and 0.96 with rounding.
constexpr int kLargestOptionSize = 108;
constexpr int kFrameRoom = kThickPen / 2 + kRuleClearance;

int OptionSize(int lineStep) {
    return std::min(kLargestOptionSize, (lineStep - 2 * kFrameRoom) * 25 / 24);
}

// The line on which the temple's name is written in.
constexpr int kTempleLine = 3;
// The write-in rule ends 70 short of kTempleEnding, which stands at 2870 on the same line.
constexpr int kTempleRuleLeft = 200;
constexpr int kTempleRuleRight = 2800;

// An option's box, from the top left corner of its text.
constexpr platform::Rect kOptionBox = {-120, -23, -40, -103};

// Where a label and its answer share a line.
constexpr int kNameLabelWidth = 450;
constexpr int kShortLabelWidth = 300;
constexpr int kAreaCodeWidth = 400;
constexpr int kWifeLabelIndent = -200;

void DrawOptions(const FormCanvas& form, const FormRow& place) {
    const FormMetrics& metrics = form.metrics;
    // The division rounds down, so up to one unit less than the line count is left over at the
    // foot.
    const int step = place.height / metrics.ByLayout(11, 8, 7);
    const int size = OptionSize(step);
    const platform::Font plain = {kFormSmallFont.face, size, kFormSmallFont.weight};
    const platform::Font bold = {kFormSmallBoldFont.face, size, kFormSmallBoldFont.weight};
    // The capitals stand a sixth of the size below the top of the type.
    const FormRow firstLine = {place.top + metrics.lineGap - kFrameRoom + size / 6, step};
    for (const OptionText& option : kOptionTexts) {
        const int line =
            metrics.ByLayout(option.expandedLine, option.mediumLine, option.condensedLine);
        if (line == kLeftOut) continue;
        const int x = metrics.left + option.x;
        const int y = firstLine.Lower(line).top;
        const bool isBold = option.style == Style::Bold || option.style == Style::Option;
        form.Text(isBold ? bold : plain, x, y, option.text);
        if (option.style == Style::Option || option.style == Style::Proxy) {
            // Boxes are 80 square and end 40 before the text. For a text at 200 the box runs from
            // 80 to 160, in line with the plain texts that start at 80.
            form.CheckBox({x + kOptionBox.left, y + kOptionBox.top, x + kOptionBox.right,
                           y + kOptionBox.bottom});
        }
    }
    form.Rule(metrics.left + kTempleRuleLeft, metrics.left + kTempleRuleRight,
              firstLine.Lower(kTempleLine).top - size);
}

void DrawAnswer(const FormCanvas& form, const FormRow& row, int end, std::string_view answer) {
    const FormMetrics& metrics = form.metrics;
    // In Expanded the answer starts 120 from nameSplit. In the other layouts the label shares the
    // line, so the start moves on by 450 to 570.
    const int x =
        metrics.nameSplit + 3 * kLabelIndent + (metrics.IsExpanded() ? 0 : kNameLabelWidth);
    const int y = form.BeginText(form.metrics.FactFont(row), row);
    DrawWithin(form.dc, x, end - kLabelIndent, x, y, answer);
}

void DrawPhoneRow(const FormCanvas& form, const FormRow& row, std::string_view phone,
                  std::string_view datePrepared) {
    const FormMetrics& metrics = form.metrics;
    const int labelWidth = metrics.IsExpanded() ? 0 : kShortLabelWidth;
    form.Label(metrics.nameSplit, row, sheet::kPhone);
    DrawAnswer(form, row, metrics.ordColumn, phone);
    // Without a number, a pair of brackets 400 apart leaves room for an area code.
    if (phone.empty()) {
        const int x = metrics.nameSplit + 2 * kLabelIndent + labelWidth;
        const int y = form.BeginText(kFormLabelFont, row);
        form.dc.DrawText(x, y, "(");
        form.dc.DrawText(x + kAreaCodeWidth, y, ")");
    }
    form.Divider(metrics.ordColumn, row.top, row.Bottom());
    form.Label(metrics.ordColumn, row, sheet::kDatePrepared);
    const int y = form.BeginText(form.metrics.FactFont(row), row);
    form.dc.DrawTextCentered(metrics.ordColumn + labelWidth, metrics.right + labelWidth, y,
                             datePrepared);
}

void DrawRelationshipRow(const FormCanvas& form, const FormRow& row) {
    const FormMetrics& metrics = form.metrics;
    form.Label(metrics.nameSplit, row, sheet::kYourRelationship);
    // The lower layouts have no room for a second line of labels, so they stop at the question
    // itself.
    if (!metrics.IsExpanded()) return;
    const FormRow answers = {row.top - row.height / 2};
    form.Label(metrics.nameSplit, answers, sheet::kHusband);
    form.Label(metrics.ordColumn + kWifeLabelIndent, answers, sheet::kWife);
}

}  // namespace

void DrawSubmissionBlock(const FormCanvas& form, const FormRow& place, const Submitter& submitter,
                         std::string_view datePrepared) {
    const FormMetrics& metrics = form.metrics;
    form.Frame(place.top, place.Bottom(), kThickPen);
    form.Divider(metrics.nameSplit, place.top, place.Bottom());
    if (form.options.ShowVesk) DrawOptions(form, place);

    // Six rows are the name, three address lines, the phone and the relationship. The address must
    // therefore have three entries for the rows to fill the place; another count would shift the
    // last two.
    FormRow row = {place.top, place.height / 6};
    // Moves first and rules afterwards, so the rule lies over the row that is about to be filled.
    // The name row needs none, as the frame is above it.
    const auto nextRow = [&] {
        row = row.Lower();
        form.Rule(metrics.nameSplit, metrics.right, row.top);
    };
    form.Label(metrics.nameSplit, row, sheet::kYourName);
    DrawAnswer(form, row, metrics.right, submitter.name);
    // Drawn once, before the loop, for the row that the first address line will take.
    form.Label(metrics.nameSplit, row.Lower(), sheet::kAddress);
    for (const std::string& line : submitter.address) {
        nextRow();
        DrawAnswer(form, row, metrics.right, line);
    }
    nextRow();
    DrawPhoneRow(form, row, submitter.phone, datePrepared);
    nextRow();
    DrawRelationshipRow(form, row);
}

}  // namespace marrowfen
