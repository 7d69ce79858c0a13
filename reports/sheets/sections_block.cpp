/*
 * Prints the other marriages and the notes of a family group record, either from lines laid out
 * beforehand or as two headings over empty space. DrawSections walks the lines from the top down,
 * and DrawLine picks the drawing function by the kind of line. A larger y is higher on the page,
 * so each step down lowers it. The x constants share one set of columns, so moving one can make
 * its neighbours overlap.
 */
#include "reports/sheets/sections_block.h"

#include "platform/text.h"
#include "res/strings/sheets.h"

namespace marrowfen {
namespace {

namespace sheet = text::sheet;
using korveld::SectionLine;

// From the form's left edge.
constexpr int kMarriagesHintX = 1050;
constexpr int kSourcesHintX = 1550;
constexpr int kBlankSourcesHintX = 1400;
constexpr int kDashX = 800;
constexpr int kPersonX = 950;
constexpr int kDateEndX = 1600;
constexpr int kSpouseX = 1900;
constexpr int kMrinX = 6100;
constexpr int kNoteX = 350;

// Stands between a name and its remark, and is also held back from the width of the name.
constexpr int kContinuedGap = 200;
constexpr int kFootPadding = 50;

void DrawHeading(const FormCanvas& form, int y, std::string_view heading, int hintX,
                 std::string_view hint) {
    const FormMetrics& metrics = form.metrics;
    form.Rule(metrics.left, metrics.right, y);
    form.Text(kFormSmallBoldFont, metrics.left + kLabelIndent, y, heading);
    form.Text(kFormLabelFont, metrics.left + hintX, y - metrics.labelDrop, hint);
}

void DrawMarriagesHeading(const FormCanvas& form, int y) {
    DrawHeading(form, y, sheet::kOtherMarriages, kMarriagesHintX, sheet::kOtherMarriagesHint);
}

// Children count from FGRWHO_OLDESTCHILD, so that value itself gives number 1 and the next gives
// 2. Below it, whoever is not the husband is labelled as the wife.
std::string PersonLabel(int32_t who) {
    if (who >= FGRWHO_OLDESTCHILD) {
        return platform::Format(sheet::kChildNumber, who - FGRWHO_OLDESTCHILD + 1);
    }
    return platform::AsciiUpper(who == FGRWHO_HUSBAND ? sheet::kHusband : sheet::kWife);
}

void DrawPerson(const FormCanvas& form, int y, const SectionLine& line) {
    platform::DeviceContext& dc = form.dc;
    const int left = form.metrics.left;
    dc.DrawText(left + 2 * kLabelIndent, y, PersonLabel(line.who));
    dc.DrawText(left + kDashX, y, "-");
    const std::string_view remark = line.continued ? sheet::kContinued : "";
    const int x = left + kPersonX;
    // The remark is set aside before the name is fitted, so a long name cannot push it over the
    // edge. With the right edge at left + 7400 and a remark 600 wide, the name gets 7400 - 40 -
    // 200 - 600 - 950 = 5610.
    const int end = form.metrics.right - kLabelIndent - kContinuedGap - dc.TextWidth(remark);
    const std::string name = form.names.Of(line.rin, end - x);
    dc.DrawText(x, y, name);
    dc.DrawText(x + dc.TextWidth(name) + kContinuedGap, y, remark);
}

void DrawMarriage(const FormCanvas& form, int y, const SectionLine& line) {
    const int left = form.metrics.left;
    const CMarriage marriage = SheetMarriage(line.mrin);
    form.dc.DrawTextRight(left + kDateEndX, y, GetEventDateText(marriage.marriage));
    // The partner is sought from the side of line.rin, and the name may take 6100 - 1900 - 40 =
    // 4160.
    form.dc.DrawText(left + kSpouseX, y,
                     form.names.OfPartner(marriage, line.rin, kMrinX - kSpouseX - kLabelIndent));
    form.dc.DrawText(left + kMrinX, y, form.MrinText(line.mrin, ":  "));
}

void DrawLine(const FormCanvas& form, int y, const SectionLine& line) {
    // Selected anew for each line, because headings use fonts of their own and DrawPerson measures
    // in the selected one.
    form.dc.SelectFont(kFormBodyFont);
    switch (line.kind) {
        // Draws nothing, yet takes up a row, since DrawSections steps down after every line.
        case SectionLine::Kind::Blank:
            return;
        case SectionLine::Kind::MarriagesHeading:
            return DrawMarriagesHeading(form, y);
        case SectionLine::Kind::NotesHeading:
            return DrawHeading(form, y, sheet::kSources, kSourcesHintX, sheet::kSourcesHint);
        case SectionLine::Kind::Person:
            return DrawPerson(form, y, line);
        case SectionLine::Kind::Marriage:
            return DrawMarriage(form, y, line);
        case SectionLine::Kind::Note:
            return form.dc.DrawText(form.metrics.left + kNoteX, y, line.text);
    }
}

}  // namespace

void DrawSections(const FormCanvas& form, int top, const std::vector<SectionLine>& lines) {
    if (lines.empty()) return;
    FormRow row = {top, form.metrics.SectionRoom().LineHeight()};
    for (const SectionLine& line : lines) {
        DrawLine(form, row.top, line);
        row = row.Lower();
    }
    // Here row.top is the foot of the last line. Two lines of 150 from a top of -1000 end at
    // -1300, and the frame closes at -1350.
    form.Frame(top, row.top - kFootPadding, kThinPen);
}

void DrawBlankSections(const FormCanvas& form, const FormRow& place) {
    form.Frame(place.top, place.Bottom(), kThickPen);
    DrawMarriagesHeading(form, place.top);
    DrawHeading(form, place.top - place.height / 2, sheet::kSources, kBlankSourcesHintX,
                sheet::kSourcesHint);
}

}  // namespace marrowfen
