/*
 * Lays out and draws one page of an indented chart, in which each generation begins further right
 * than the one before. The constructor settles margins, line height and indent from the page size
 * and the chart's depth, and the drawing methods turn a generation and the current line into
 * coordinates. Y is 0 at the top and falls down the page, so a lower line has a smaller y. Drawing
 * does not move on to the next line; the caller does that with NextLine, so a name, stems and a
 * branch can share one line.
 */
#include "reports/charts/indented_page.h"

#include <algorithm>

#include "app/model/name.h"
#include "corestore/layout/chart_walks.h"
#include "platform/text.h"
#include "reports/job/report_job.h"
#include "reports/job/report_text.h"
#include "reports/job/squeezed_text.h"
#include "res/strings/charts.h"
#include "res/strings/common.h"

namespace marrowfen {
namespace {

using platform::Face;

constexpr platform::Font kTitleFont = {Face::Arial, 180, 600};
constexpr platform::Font kBodyFont = {Face::Arial, 105, 500};
constexpr platform::Font kStartFont = {Face::Arial, 115, 700};
constexpr platform::Color kShade = {246, 246, 246};

constexpr int kLeft = 350;
constexpr int kRight = 7950;
constexpr int kEdge = 50;
constexpr int kTitlesHeight = 500;
constexpr int kLineStep = 200;
constexpr int kShadeInset = 30;
// Rather than cut a name down to less than this, the whole line is set in smaller type.
constexpr int kLeastNameRoom = 1200;

// " (b.1820 m.1843 d.1891)", or empty when no year is known.
std::string LifeDates(const CIndividual* person, int weddingYear) {
    std::string dates;
    // The first year added opens the bracket and a year of 0 is skipped, so a wedding in 1843 with
    // no other year known gives " (m.1843)".
    const auto add = [&dates](const char* label, int year) {
        if (year != 0) dates += platform::Format("%s%s%d", dates.empty() ? " (" : " ", label, year);
    };
    if (person) {
        add(HasDate(person->detail->birth.date) ? "b." : "c.", BeginningOf(*person).date.year);
    }
    add("m.", weddingYear);
    if (person) add(HasDate(person->detail->death.date) ? "d." : "bu.", EndOf(*person).date.year);
    return dates.empty() ? dates : dates + ")";
}

}  // namespace

IndentedPage::IndentedPage(platform::DeviceContext& dc, const CReportJob& job,
                           const IndentedStyle& style, int number, int deepestGeneration,
                           int deepestCut)
    : dc_(dc),
      job_(job),
      style_(style),
      number_(number),
      hasTitles_(korveld::HasChartTitles(job.Params().index, number)),
      capacity_(korveld::ChartLinesOnPage(hasTitles_)),
      firstTop_(hasTitles_ ? -kTitlesHeight : 0) {
    const platform::Size page = dc.PageSize();
    // A narrow page first takes up to 350 from the right edge, and then the left margin gives way.
    // At a width of 7500 the right edge moves from 7950 to 7600 and the left one from 350 to 200,
    // so right_ must be set first.
    right_ = kRight - std::clamp(kRight + kEdge - page.width, 0, kLeft);
    left_ = kLeft - std::clamp(right_ + kEdge - page.width, 0, kLeft);
    // firstTop_ is negative under titles, which takes their height off the room. Rounding down
    // keeps capacity_ lines on the page: 9950 for 52 lines gives a step of 191.
    step_ = std::min(kLineStep, (page.height + firstTop_ - kEdge) / capacity_);
    indent_ = std::min(style.indent, (right_ - style.lineRoom) / std::max(deepestGeneration, 1));
    if (deepestCut > 0) indent_ = std::min(indent_, (right_ - style.referenceRoom) / deepestCut);
}

void IndentedPage::DrawTitles() const {
    constexpr int kDateRow = -350;
    if (!hasTitles_) return;
    const AppOptions& options = job_.Options();
    std::string title(style_.title);
    dc_.SelectFont(kTitleFont);
    if (const IndividualPtr start = LoadIndividual(job_.Params().startRin, Level::Names)) {
        title += FormatIndividualName(*start, options, FitWidth(dc_, style_.titleNameWidth),
                                      NameSuffixOf(options, style_.suppressRins));
    }
    dc_.DrawTextCentered(left_, right_, 0, title);

    dc_.SelectFont(kBodyFont);
    dc_.DrawTextCentered(left_, right_, kDateRow, job_.DateStamp());
    dc_.DrawTextRight(right_, kDateRow, PageLabel(number_));
    dc_.DrawHorizontal(left_, right_, -475);
    dc_.DrawHorizontal(left_, right_, -495);
}

void IndentedPage::DrawPerson(int generation, int32_t rin, int printedOn) const {
    dc_.SelectFont(generation == 1 ? kStartFont : kBodyFont);
    DrawLine(IndentOf(generation),
             {{}, rin, 0, printedOn ? platform::Format(text::kPrintedOnPage, printedOn) : ""});
}

// With an indent of 300, the children's stem stands 100 to the right of the descendant's name, the
// spouse at 200 and the children's names at 300.
void IndentedPage::DrawSpouse(int generation, int32_t mrin, int32_t descendantRin) const {
    const MarriagePtr marriage = LoadMarriage(mrin);
    if (!marriage) return;
    const int32_t spouse =
        marriage->husbandRin == descendantRin ? marriage->wifeRin : marriage->husbandRin;
    dc_.SelectFont(kBodyFont);
    // Between the children's stem and their names.
    DrawLine(StemOf(generation + 1) + indent_ / 3,
             {text::kSpousePrefix, spouse, marriage->marriage.date.year, {}});
}

void IndentedPage::DrawLine(int x, const LineText& text) const {
    const AppOptions& options = job_.Options();
    const IndividualPtr person = LoadIndividual(text.rin, Level::Full);
    const std::string dates = LifeDates(person.get(), text.weddingYear);
    std::string line(text.prefix);
    // The name gets what the prefix, dates and reference leave, measured in the font the caller
    // has selected. With x at 4000, the right edge at 7950 and 3000 for the rest, 950 remain, so
    // the name is fitted to 1200 and DrawSqueezed deals with the excess.
    const int nameRoom = right_ - x - dc_.TextWidth(line + dates + text.reference);
    line += person ? FormatIndividualName(*person, options,
                                          FitWidth(dc_, std::max(nameRoom, kLeastNameRoom)),
                                          NameSuffixOf(options, style_.suppressRins))
                   : text::kUnknown;
    line += dates;

    // The shading must come before the text, or it would cover it. Its width leaves out the
    // reference, which is added afterwards.
    Shade(x, dc_.TextWidth(line));
    DrawSqueezed(dc_, x, right_, Top() - (step_ - kBodyFont.height) / 2, line + text.reference);
}

void IndentedPage::Shade(int x, int width) const {
    if (job_.IsPreview() || !job_.Options().Shading) return;
    const int margin = indent_ / 4;
    dc_.FillRectangle({x - margin, Top() - kShadeInset, std::min(x + width + margin, right_),
                       Bottom() + kShadeInset},
                      kShade);
}

// Bottom of one line is Top of the next, so stems drawn on consecutive lines join up.
void IndentedPage::DrawStem(int generation) const {
    dc_.DrawVertical(StemOf(generation), Top(), Bottom());
}

// For generation 2 and later, since a stem stands in the indent of the generation before. The
// branch stops a quarter of an indent short of the name, where the shading begins.
void IndentedPage::DrawBranch(int generation, Toward toward) const {
    const int stem = StemOf(generation);
    dc_.DrawHorizontal(stem, IndentOf(generation) - indent_ / 4, Middle());
    dc_.DrawVertical(stem, Middle(), toward == Toward::Top ? Top() : Bottom());
}

}  // namespace marrowfen
