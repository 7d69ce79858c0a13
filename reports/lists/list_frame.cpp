/*
 * Lays out one page of a list and gives row drawers the cells to fill. The constructor selects the
 * row font, works out how far to move the page left on narrow paper, and draws the title and
 * headings. After that, BeginLine or MoveTo sets the current line, and the cell methods draw on
 * it. Heights are negative and fall from line to line. The device, the job and the form are held
 * by reference and have to outlive the frame.
 */
#include "reports/lists/list_frame.h"

#include <algorithm>

#include "app/model/name.h"
#include "reports/job/report_job.h"
#include "res/strings/common.h"
#include "res/strings/lists.h"

namespace marrowfen {
namespace {

using platform::Face;

constexpr platform::Font kTitleFont = {Face::Arial, 180, 600};
constexpr platform::Font kHeadingFont = {Face::Arial, 150, 600};
constexpr platform::Font kRowFont = {Face::Arial, 135, 500};
constexpr platform::Color kShade = {248, 248, 248};

constexpr int kUpperHeadingY = ListFrame::kLowerHeadingY + 160;
constexpr int kHeadRulesY[] = {-620, -650};
constexpr int kFirstLineY = -700;
constexpr int kLineHeight = 162;
constexpr int kPrintedByY = -10000;

constexpr int kRightMargin = 50;
constexpr int kRinHeadingX = ListFrame::kLeft + 100;
constexpr int kIdHeadingX = ListFrame::kLeft + 220;
constexpr int kNameAfterRin = 950;
constexpr int kNameAfterId = 1450;
constexpr int kGapAfterId = 30;
constexpr int kLongestName = 80;
constexpr int kLinesPerBand = 3;

}  // namespace

// On paper 7800 wide, a form that ends at 8000 is moved by 8000 + 50 - 7800 = 250. Wide paper
// gives 0, and the upper limit of kLeft keeps the left edge of the columns on the paper.
ListFrame::ListFrame(platform::DeviceContext& dc, const CReportJob& job, const ListForm& form)
    : dc_(dc),
      job_(job),
      form_(form),
      rowFont_(dc, kRowFont),
      shift_(std::clamp(form.right + kRightMargin - dc.PageSize().width, 0, kLeft)) {
    DrawHead();
}

const AppOptions& ListFrame::Options() const {
    return job_.Options();
}

int ListFrame::NameColumn() const {
    return ShowsIds() ? kNameAfterId : kNameAfterRin;
}

void ListFrame::DrawText(int x, int y, std::string_view text, Align align) {
    // The width is that of the font selected at this moment, so the font has to be chosen before
    // the call.
    const int width = align == Align::Left ? 0 : dc_.TextWidth(text);
    dc_.DrawText(x - shift_ - (align == Align::Center ? width / 2 : width), y, text);
}

void ListFrame::DrawPath(std::initializer_list<platform::Point> points) {
    for (const platform::Point* to = points.begin() + 1; to < points.end(); ++to) {
        const platform::Point& from = to[-1];
        dc_.DrawLine({from.x - shift_, from.y}, {to->x - shift_, to->y}, platform::kHairline);
    }
}

void ListFrame::DrawHead() {
    const platform::FontSelection font(dc_, kTitleFont);
    DrawText((kLeft + form_.right) / 2, 0, form_.title, Align::Center);

    dc_.SelectFont(kHeadingFont);
    if (form_.isOfIndividuals) {
        DrawText(ShowsIds() ? kIdHeadingX : kRinHeadingX, kLowerHeadingY,
                 ShowsIds() ? text::list::kId : text::kRin);
        DrawText(NameColumn(), kLowerHeadingY, text::list::kName);
    }
    for (const Heading& heading : form_.headings) {
        DrawText(heading.x, kUpperHeadingY, heading.upper, heading.align);
        DrawText(heading.x + heading.lowerIndent, kLowerHeadingY, heading.lower, heading.align);
    }
    for (const int y : kHeadRulesY) DrawPath({{kLeft, y}, {form_.right, y}});
}

void ListFrame::DrawFooter(int page) {
    // The job draws without the frame's help, so it gets positions from which the shift is already
    // taken.
    if (!job_.IsPreview()) CReportJob::DrawPrintedBy(dc_, kLeft - shift_, kPrintedByY);
    job_.DrawFooter(dc_, kLeft - shift_, form_.right - shift_, page);
}

void ListFrame::BeginLine(int line) {
    MoveTo(line);
    if (line / kLinesPerBand % 2 == 1) Shade(2 * line, 2);
}

void ListFrame::Shade(int firstHalfLine, int halfLines) {
    if (job_.IsPreview() || !Options().Shading) return;
    const int top = kFirstLineY - firstHalfLine * kLineHeight / 2;
    const int bottom = top - halfLines * kLineHeight / 2;
    dc_.FillRectangle({kLeft - shift_, top, form_.right - shift_, bottom}, kShade);
}

int ListFrame::Cell(int left, int right, std::string_view text, Align align) {
    const int y = kFirstLineY - line_ * kLineHeight;
    return DrawSqueezed(dc_, left - shift_, right - shift_, y, text, align);
}

int ListFrame::NumberCell(int right, int32_t number) {
    // Cell takes the shift off again, so the room begins at 0, the edge of the paper.
    return Cell(shift_, right, std::to_string(number), Align::Right);
}

void ListFrame::PersonCells(const CIndividual& person, int right) {
    const int left = NameColumn();
    if (ShowsIds()) {
        Cell(kLeft, left - kGapAfterId, person.id);
    } else {
        NumberCell(left - kGap, Options().DisplayedRin(person.rin));
    }
    Cell(left, right, ShortenName(person, Options(), {kLongestName, &dc_, right - left}));
}

void ListFrame::RelativeCell(int left, int right, int32_t rin) {
    if (const IndividualPtr person = LoadIndividual(rin, Level::Names)) {
        Cell(left, right, FormatIndividualName(*person, Options(), FitWidth(dc_, right - left)));
    }
}

}  // namespace marrowfen
