/*
 * Draws the summary of one individual over as many pages as the marriages and notes need.
 * CountPages has DETERMINEINDIVPAGES work out the pages. DrawPage then fetches a page's record
 * with GETINDIVSTACK, asks SummaryLayout for the marriages and notes that belong on it, and hands
 * both to a SummaryPage made for that page, which reads the person afresh. The font selected in
 * the device context is shared state: names, dates and places are measured in it, so the order of
 * the drawing calls matters.
 */
#include "reports/sheets/summary_painter.h"

#include <algorithm>

#include "corestore/layout/summary_layout.h"
#include "corestore/shared/queries.h"
#include "platform/text.h"
#include "reports/job/control_notes.h"
#include "reports/job/report_job.h"
#include "reports/job/report_text.h"
#include "reports/sheets/sheet_text.h"
#include "res/strings/reports.h"
#include "res/strings/sheets.h"

namespace marrowfen {
namespace {

namespace sheet = text::sheet;
using korveld::kSummaryRowHeight;

constexpr platform::Font kTitleFont = {platform::Face::Arial, 180, 600};
constexpr platform::Font kHeadingFont = {platform::Face::Arial, 150, 600};
constexpr platform::Font kTextFont = {platform::Face::Arial, 130, 500};

constexpr int kWidthNeeded = 8000;
constexpr int kLeftMargin = 350;
constexpr int kTitleNameWidth = 6000;
constexpr int kEventPlaceWidth = 2250;
constexpr int kGap = 70;

constexpr int kDateY = -470;
constexpr int kPageNumberY = -450;
constexpr int kHeaderRuleY = -625;
constexpr int kEventsY = -700;
constexpr int kParentsY = -1465;
constexpr int kParentsRuleY = -1700;
constexpr int kDoubleRuleGap = 20;

// Below a heading.
constexpr int kTitlesTopRule = 340;
// The column titles sit between two rules, at 340 and 637 below the heading's y.
constexpr int kTitlesDrop = 425;
constexpr int kTitlesBottomRule = 637;
constexpr int kNotesRule = 280;

// Years stand under each other; a status word or part of a date is centred in their stead.
struct DateColumn {
    int left;
    int right;
    // Left free to the right of a date whose span is 0; other full dates may run on into it.
    int secondYearWidth;
    // The stretch before the end of the column in which a status word or a partial date is
    // centred.
    int centringWidth;
};

struct Columns {
    // Everything below is reckoned from this. Members are initialised in the order they are
    // declared, so eventLabelEnd and ordinanceLabelEnd have to stand before the date columns that
    // use them.
    int left;
    int notes = left + 150;
    int eventLabelEnd = left + 810;
    DateColumn eventDate = {eventLabelEnd, left + 2110, 300, 1100};
    int eventPlace = left + 2290;
    int ordinanceLabelEnd = left + 5810;
    DateColumn ordinanceDate = {ordinanceLabelEnd, left + 6710, 0, 800};
    int temple = left + 6900;
    int sexLabel = left + 5570;
    int sex = left + 5860;
    int idLabel = left + 6520;
    int id = left + 6720;
    int father = left + 450;
    int motherLabel = left + 3800;
    int mother = left + 4270;
    int mrinEnd = left + 400;
    int spouse = left + 500;
    DateColumn marriageDate = {left + 2850, left + 4150, 300, 1100};
    int marriageTitle = left + 3270;
    DateColumn sealingDate = {left + 6200, left + 7100, 0, 800};
    int sealingTitle = left + 6330;
    int right = left + 7600;
};

class SummaryPage {
public:
    // A page narrower than 8000 gives up left margin, by 350 at most. At 7900 the columns run from
    // 250 to 7850, and at 7650 or less they start at 0; their widths do not change.
    SummaryPage(platform::DeviceContext& dc, const CReportJob& job)
        : dc_(dc),
          job_(job),
          options_(job.Options()),
          names_(dc, options_, options_.SuppressRINInd),
          person_(SheetPerson(job.Params().startRin)),
          at_{kLeftMargin - std::clamp(kWidthNeeded - dc.PageSize().width, 0, kLeftMargin)} {
        // Without MRINs the spouse moves into their column, and the name gets 2850 instead of
        // 2350.
        if (options_.SuppressMRINInd) at_.spouse = at_.left;
    }

    // DrawHeader leaves kTextFont selected, and the events, the sex and ID and the parents depend
    // on that. The marriages and the notes select their own fonts.
    void Draw(const IndivPage& page, const korveld::SummaryContent& content) const {
        DrawHeader(page.page);
        if (page.kind == INDIVPAGE_FIRST) {
            DrawEvents();
            DrawSexAndId();
            DrawParents();
        }
        if (!content.marriages.empty()) DrawMarriages(content, page.resume > 0);
        // A resume above 0 marks the marriages as continued, but the notes only on a page of kind
        // INDIVPAGE_NOTES. Notes that begin below carried-over marriages thus get the plain
        // heading.
        if (!content.notes.empty())
            DrawNotes(content, page.kind == INDIVPAGE_NOTES && page.resume > 0);
    }

private:
    static int EventRowY(int row) { return kEventsY - row * kSummaryRowHeight; }

    void DrawHeader(int page) const {
        dc_.SelectFont(kTitleFont);
        // The title font must already be selected, because the name is fitted to 6000 in it.
        const std::string name = names_.Of(person_, kTitleNameWidth);
        // The brackets make a std::string of the space and the name first, since two character
        // arrays cannot be added.
        dc_.DrawTextCentered(at_.left, at_.right, 0, sheet::kSummaryFor + (" " + name));
        dc_.SelectFont(kTextFont);
        dc_.DrawText(at_.left, kDateY, job_.DateStamp());
        dc_.DrawTextRight(at_.right, kPageNumberY, PageLabel(page));
        DrawDoubleRule(kHeaderRuleY);
    }

    void DrawEvents() const {
        // The full details need a person read at Level::Full, as SheetPerson does.
        const IndivFullDetails& full = person_.Full();
        DrawEvent(EventRowY(0), sheet::kBorn, person_.detail->birth);
        DrawEvent(EventRowY(1), sheet::kChristened, full.christening);
        DrawEvent(EventRowY(2), sheet::kDied, person_.detail->death);
        DrawEvent(EventRowY(3), sheet::kBuried, full.burial);
        if (!options_.ShowVesk) return;
        // Ordinances share rows 0 to 2 with the events on their left. The right half of row 3
        // belongs to DrawSexAndId, so a fourth ordinance would collide with it.
        DrawOrdinance(EventRowY(0), sheet::kSealedToParents, full.sealingToParents);
        DrawOrdinance(EventRowY(1), sheet::kBaptized, full.baptism);
        DrawOrdinance(EventRowY(2), sheet::kEndowed, full.endowment);
    }

    void DrawEvent(int y, const std::string& label, const CEvent& event) const {
        DrawLabelledDate(at_.eventDate, y, label, event.date);
        dc_.DrawText(at_.eventPlace, y, FitDatePlace(event, FitWidth(dc_, kEventPlaceWidth)));
    }

    void DrawOrdinance(int y, const std::string& label, const COrdinance& ordinance) const {
        DrawLabelledDate(at_.ordinanceDate, y, label, ordinance.date);
        DrawInLastColumn(at_.temple, y, ordinance.temple);
    }

    void DrawSexAndId() const {
        const int y = EventRowY(3);
        DrawLabel(at_.sexLabel, y, sheet::kSex);
        dc_.DrawText(at_.sex, y, korveld::SexLetter(person_.Full().sex));
        dc_.DrawText(at_.idLabel, y, sheet::kId);
        DrawInLastColumn(at_.id, y, person_.id);
    }

    void DrawParents() const {
        const korveld::Parents parents = korveld::ParentsOf(person_.rin);
        DrawLabel(at_.left, kParentsY, sheet::kFather);
        // The name stops 70 short of the mother's label: 3800 - 70 - 450 = 3280.
        dc_.DrawText(at_.father, kParentsY,
                     names_.Of(parents.father, at_.motherLabel - kGap - at_.father));
        DrawLabel(at_.motherLabel, kParentsY, sheet::kMother);
        dc_.DrawText(at_.mother, kParentsY, names_.Of(parents.mother, at_.right - at_.mother));
        DrawDoubleRule(kParentsRuleY);
    }

    void DrawMarriages(const korveld::SummaryContent& content, bool continued) const {
        const int top = content.marriagesTop;
        DrawHeading(top, sheet::kMarriages, continued);
        // DrawHeading leaves the heading font selected, so the text font has to be set again for
        // the titles and rows.
        dc_.SelectFont(kTextFont);
        DrawRule(top - kTitlesTopRule);
        DrawMarriageTitles(top - kTitlesDrop);
        DrawRule(top - kTitlesBottomRule);
        // The first row is placed by the layout's head height and not by the rules above, so
        // kTitlesBottomRule has to stay within that height.
        int y = top - korveld::kSummaryMarriagesHeadHeight;
        for (const int32_t mrin : content.marriages) {
            DrawMarriage(y, SheetMarriage(mrin));
            y -= kSummaryRowHeight;
        }
        // By now y has moved one row past the last marriage, which puts the closing rule beneath
        // it.
        DrawDoubleRule(y);
    }

    void DrawMarriageTitles(int y) const {
        if (!options_.SuppressMRINInd) dc_.DrawText(at_.left, y, sheet::kMrin);
        dc_.DrawText(at_.spouse, y, sheet::kSpouse);
        dc_.DrawText(at_.marriageTitle, y, sheet::kMarriageDatePlace);
        if (options_.ShowVesk) dc_.DrawText(at_.sealingTitle, y, sheet::kSealedDatePlace);
    }

    void DrawMarriage(int y, const CMarriage& marriage) const {
        if (!options_.SuppressMRINInd) {
            // Passing the right edge as x makes the number end there: one that is 150 wide starts
            // at left + 250. One wider than 400 starts at left and is squeezed.
            DrawWithin(dc_, at_.left, at_.mrinEnd, at_.mrinEnd, y,
                       std::to_string(options_.DisplayedMrin(marriage.mrin)));
        }
        dc_.DrawText(at_.spouse, y,
                     names_.OfPartner(marriage, person_.rin, at_.marriageDate.left - at_.spouse));
        DrawDate(at_.marriageDate, y, marriage.marriage.date);
        const int place = at_.marriageDate.right;
        // The place may run up to the sealing date, 6200 - 4150 = 2050, whether or not sealings
        // are shown.
        dc_.DrawText(place, y,
                     FitDatePlace(marriage.marriage, FitWidth(dc_, at_.sealingDate.left - place)));
        if (!options_.ShowVesk) return;
        DrawDate(at_.sealingDate, y, marriage.sealing.date);
        DrawInLastColumn(at_.sealingDate.right, y, marriage.sealing.temple);
    }

    void DrawNotes(const korveld::SummaryContent& content, bool continued) const {
        DrawHeading(content.notesTop, sheet::kNotes, continued);
        DrawRule(content.notesTop - kNotesRule);
        // The same font in which the layout measured the notes; in another, the lines would no
        // longer have the widths they were broken to.
        dc_.SelectFont(korveld::kNoteFont);
        int y = content.notesTop - korveld::kSummaryNotesHeadHeight;
        for (const korveld::PrintedNoteLine& line : content.notes) {
            dc_.DrawText(at_.notes, y, line.text);
            y -= korveld::kNoteLineHeight;
        }
    }

    void DrawLabelledDate(const DateColumn& column, int y, const std::string& label,
                          const DateValue& date) const {
        // The label ends where the date column begins, so labels of different lengths line up at
        // the date.
        dc_.DrawTextRight(column.left, y, label + sheet::kOn);
        DrawDate(column, y, date);
        dc_.DrawText(column.right, y, sheet::kAt);
    }

    void DrawDate(const DateColumn& column, int y, const DateValue& date) const {
        const std::string text = FormatDate(date);
        const int width = dc_.TextWidth(text);
        const int end = column.right - kGap;
        // In the event column the end is 2110 - 70 = 2040 from left. A status word 600 wide starts
        // at 2040 - (600 + 1100) / 2 = 1190. A full date of that width starts at 2040 - 600 - 300
        // = 1140 when its span is 0, and at 1440 otherwise.
        const int x = date.year < 100 || IsStatus(date)
                          ? end - (width + column.centringWidth) / 2
                          : end - width - (date.span == 0 ? column.secondYearWidth : 0);
        // A date too wide for its place moves left as far as 35 past the column's start, and is
        // squeezed after that.
        DrawWithin(dc_, column.left + kGap / 2, end, x, y, text);
    }

    void DrawLabel(int x, int y, const std::string& label) const {
        dc_.DrawText(x, y, label + ":");
    }

    void DrawInLastColumn(int x, int y, std::string_view text) const {
        DrawWithin(dc_, x, at_.right, x, y, text);
    }

    // Taken by value because the remark is appended to it. The heading font stays selected, so
    // callers choose their own before drawing text.
    void DrawHeading(int y, std::string heading, bool continued) const {
        if (continued) heading.append(" ").append(sheet::kContinued);
        dc_.SelectFont(kHeadingFont);
        dc_.DrawTextCentered(at_.left, at_.right, y, heading);
    }

    void DrawRule(int y) const { dc_.DrawHorizontal(at_.left, at_.right, y); }

    void DrawDoubleRule(int y) const {
        DrawRule(y);
        DrawRule(y - kDoubleRuleGap);
    }

    platform::DeviceContext& dc_;
    const CReportJob& job_;
    const AppOptions& options_;
    SheetNames names_;
    CIndividual person_;
    Columns at_;
};

}  // namespace

int CIndivSummaryPainter::CountPages(platform::DeviceContext& dc) {
    // DrawPage selects this font before its layout too, and passes the same person, notes setting
    // and hidden tags. If the two differed, the pages counted would not match the pages drawn.
    const platform::FontSelection measuring(dc, korveld::kNoteFont);
    return DETERMINEINDIVPAGES(job_.Params().startRin, job_.Params().notes, &dc, HiddenTags());
}

void CIndivSummaryPainter::DrawPage(platform::DeviceContext& dc, int page) {
    const IndivPage* record = GETINDIVSTACK(page);
    // A page without a record gets an error text in place of the summary.
    if (!record) {
        dc.SelectFont(kTextFont);
        return CReportJob::DrawPageError(dc, ":  ");
    }
    dc.SelectFont(korveld::kNoteFont);
    const korveld::SummaryLayout layout(job_.Params().startRin, job_.Params().notes != 0,
                                        HiddenTags(), dc);
    SummaryPage(dc, job_).Draw(*record, layout.ContentOf(*record));
}

void CIndivSummaryPainter::ReleasePages() {
    RELEASEINDIVPAGES();
}

// Used for counting and for drawing, so both leave out the same notes.
const NoteTagNode* CIndivSummaryPainter::HiddenTags() const {
    return ControlNoteTags(job_.Options().IndSuppressCtrl);
}

}  // namespace marrowfen
