/*
 * Counts and draws the pages of the family group record, on a y axis that falls from 0 at the top
 * of the page. DrawPage branches on the job's type: the blank form goes through a fixed table of
 * three page drawers, while a real record is looked up by page number and drawn as a first or a
 * later page. CountPages passes on the metrics, section choice and note font that the drawing
 * builds again for itself, so a change to one side has to reach the other. DrawPage uses its
 * record through a pointer, so ReleasePages belongs after the drawing.
 */
#include "reports/sheets/family_group_painter.h"

#include <algorithm>

#include "corestore/shared/queries.h"
#include "platform/text.h"
#include "reports/job/control_notes.h"
#include "reports/job/report_job.h"
#include "reports/sheets/child_block.h"
#include "reports/sheets/couple_block.h"
#include "reports/sheets/sections_block.h"
#include "reports/sheets/submission_block.h"
#include "res/strings/reports.h"
#include "res/strings/sheets.h"

namespace marrowfen {
namespace {

constexpr int kTitleY = -40;
constexpr int kPageCountY = -150;
// From the form's left edge.
constexpr int kMrinX = 5000;
// The two words stand 700 apart, and no number is printed between or after them on the blank form.
constexpr int kBlankPageX = 6250;
constexpr int kBlankOfX = 6950;

// The blank form is the same in every layout.
constexpr int kBlankFirstPageRows = 3;
constexpr int kBlankNextPageRows = 6;
constexpr int kBlankSectionsDepth = 40;  // In row units.
constexpr int kFooterGap = 50;

// The Expanded layout's children end higher than its notes may.
constexpr int kExpandedStampDrop = 150;

void DrawTitle(const FormCanvas& form) {
    form.dc.SelectFont(kFormTitleFont);
    form.dc.DrawTextCentered(form.metrics.left, form.metrics.right, kTitleY, text::sheet::kTitle);
}

void DrawPageHead(const FormCanvas& form, const FgrPage& page) {
    DrawTitle(form);
    if (!form.options.FgrSuppressMRIN) {
        form.Text(kFormTitleFont, form.metrics.left + kMrinX, kTitleY,
                  platform::Format("- %d", form.options.DisplayedMrin(page.mrin)));
    }
    // These numbers come from the record and count within one family, so they can differ from the
    // page number given to DrawPage.
    form.dc.SelectFont(kFormLabelFont);
    form.dc.DrawTextRight(
        form.metrics.right, kPageCountY,
        platform::Format("%s %d of %d", text::kPage, page.familyPage, page.familyPages));
}

// Up to `rows` children from number `first`. Returns how many there were.
int DrawChildren(const FormCanvas& form, const FgrPage& page, const FormRow& firstRow, int first,
                 int rows) {
    const std::vector<int32_t> children = korveld::ChildrenOf(page.mrin);
    // With 8 children, first 6 and 8 rows, 8 - 6 + 1 gives 3 rows, numbered 6 to 8 and read from
    // indexes 5 to 7. A first beyond the last child gives zero or less, which the clamp turns into
    // no rows.
    const int count = std::clamp(static_cast<int>(children.size()) - first + 1, 0, rows);
    for (int row = 0; row < count; ++row) {
        const int number = first + row;
        // The marker is a child's number here; on a page of sections alone, DrawLaterPage reads
        // the same field as part of the place to resume from.
        const bool directLine = form.options.FgrMarkDirect && page.marker == number;
        DrawChildBlock(form, firstRow.Lower(row), {number, children[number - 1], directLine});
    }
    return count;
}

// These three return the y at which the page ends.
int DrawBlankFirstPage(const FormCanvas& form, const CMarriage& nobody) {
    DrawCoupleBlock(form, nobody);
    for (int row = 0; row < kBlankFirstPageRows; ++row) {
        DrawChildBlock(form, form.metrics.FirstPageRow(row), {row + 1});
    }
    const FormRow foot = form.metrics.FirstPageRow(kBlankFirstPageRows);
    DrawSubmissionBlock(form, foot, {}, {});
    return foot.Bottom();
}

int DrawBlankChildrenPage(const FormCanvas& form, const CMarriage& nobody) {
    DrawContinuationHeader(form, nobody, true);
    for (int row = 0; row < kBlankNextPageRows; ++row) {
        // Numbering runs on from the first page's 3 rows, so these are children 4 to 9.
        DrawChildBlock(form, form.metrics.NextPageRow(row), {kBlankFirstPageRows + row + 1});
    }
    return form.metrics.NextPageRow(kBlankNextPageRows).top;
}

int DrawBlankSectionsPage(const FormCanvas& form, const CMarriage& nobody) {
    DrawContinuationHeader(form, nobody, false);
    const int top = form.metrics.HeaderRow().Lower(2).top;
    // Subtracting goes down the page, so top - bottom below is a positive height.
    const int bottom = form.metrics.top - kBlankSectionsDepth * form.metrics.rowUnit;
    DrawBlankSections(form, {top, top - bottom});
    return bottom;
}

void DrawBlankPage(const FormCanvas& form, int page) {
    // The order is the page order: page 1 is entry 0. All three need the same signature to share
    // the array.
    constexpr std::array kPages = {DrawBlankFirstPage, DrawBlankChildrenPage,
                                   DrawBlankSectionsPage};
    // Page 0 or 4 draws nothing, not even the title.
    if (page < 1 || page > std::ssize(kPages)) return;
    const int left = form.metrics.left;
    DrawTitle(form);
    form.Text(kFormLabelFont, left + kBlankPageX, kPageCountY, text::kPage);
    form.Text(kFormLabelFont, left + kBlankOfX, kPageCountY, text::sheet::kOf);
    // The temporary family lives until the whole call has returned, so the drawers may use the
    // reference but must not keep it.
    const int bottom = kPages[page - 1](form, CMarriage(EmptyMarrRecord()));
    CReportJob::DrawPrintedBy(form.dc, left, bottom - kFooterGap);
}

}  // namespace

int CFgrPainter::CountPages(platform::DeviceContext& dc) {
    const ReportParams& params = job_.Params();
    const FormMetrics metrics = MetricsFor(dc);
    const korveld::SectionChoice sections = ChosenSections();
    // The device goes along to be measured with, so the note font is selected for the length of
    // the call. DrawLaterPage selects the same font before it fills a page; with another one
    // there, lines could break differently from the count.
    const platform::FontSelection measuring(dc, korveld::kNoteFont);
    return DETERMINEFGRPAGES(params.type, sections.notes, sections.otherMarriages,
                             params.generations, params.member, params.startRin, params.mrin, &dc,
                             metrics.parentsHeight, metrics.headerHeight, metrics.childRowHeight,
                             metrics.firstPageRows, metrics.nextPageRows, sections.hiddenTags);
}

void CFgrPainter::DrawPage(platform::DeviceContext& dc, int page) {
    const FormMetrics metrics = MetricsFor(dc);
    const FormCanvas form(dc, metrics, job_.Options(), IsBlankForm());
    if (IsBlankForm()) return DrawBlankPage(form, page);
    // The blank form has returned by now and never needs a record. A page number without one draws
    // nothing.
    const auto* record = static_cast<const FgrPage*>(GETFGRSTACK(page));
    if (!record) return;
    DrawPageHead(form, *record);
    if (record->kind == FGRPAGE_FIRST) {
        DrawFirstPage(form, *record);
    } else {
        DrawLaterPage(form, *record);
    }
}

void CFgrPainter::ReleasePages() {
    if (!IsBlankForm()) RELEASEFGRPAGES();
}

bool CFgrPainter::IsBlankForm() const {
    return job_.Params().type == FGRTYPE_BLANK;
}

FormMetrics CFgrPainter::MetricsFor(const platform::DeviceContext& dc) const {
    return {job_.Options().FgrLayout, job_.Options().FgrIncludeSubmit, dc.PageSize()};
}

korveld::SectionChoice CFgrPainter::ChosenSections() const {
    const ReportParams& params = job_.Params();
    // The option to suppress control notes counts only when all notes are wanted; with any other
    // choice of notes it has no effect here.
    const bool hidden = params.notes == FGRNOTES_ALL && job_.Options().FgrSuppressCtrl;
    return {params.otherMarriages, params.notes, ControlNoteTags(hidden)};
}

void CFgrPainter::DrawFirstPage(const FormCanvas& form, const FgrPage& page) const {
    const FormMetrics& metrics = form.metrics;
    DrawCoupleBlock(form, SheetMarriage(page.mrin));
    // A family without children still gets one child block, which carries the number 1 and no
    // person.
    if (DrawChildren(form, page, metrics.FirstPageRow(0), 1, metrics.firstPageRows) == 0) {
        DrawChildBlock(form, metrics.FirstPageRow(0), {1});
    }
    // The row after the last one is the foot. FormMetrics allows one child row more when there is
    // no submitter, so the date stamp then goes straight under that extra row.
    const FormRow foot = metrics.FirstPageRow(metrics.firstPageRows);
    if (form.options.FgrIncludeSubmit) {
        DrawSubmissionBlock(form, foot, form.options.submitter, job_.DateStamp());
    } else {
        form.Text(kFormBodyFont, metrics.left, foot.top - metrics.labelDrop, job_.DateStamp());
    }
}

void CFgrPainter::DrawLaterPage(const FormCanvas& form, const FgrPage& page) const {
    const FormMetrics& metrics = form.metrics;
    const auto drawSections = [&](int top, const korveld::SectionPlace& from, int budget) {
        // Drawing the children leaves other fonts selected, so the note font is set here, before
        // FamilySections is given the device.
        form.dc.SelectFont(korveld::kNoteFont);
        korveld::FamilySections sections(page.mrin, ChosenSections(), form.dc);
        DrawSections(form, top, sections.Fill(from, budget).lines);
    };
    DrawContinuationHeader(form, SheetMarriage(page.mrin), page.kind == FGRPAGE_CHILDREN);
    if (page.kind == FGRPAGE_CHILDREN) {
        const int rows =
            DrawChildren(form, page, metrics.NextPageRow(0), page.subject, metrics.nextPageRows);
        // Sections start from their beginning, right under the last child drawn. With 3 children
        // in 8 rows they begin at the top of row 3, and the line budget is worked out from the
        // same 3.
        drawSections(metrics.NextPageRow(rows).top, {},
                     metrics.SectionRoom().LinesBelowChildren(rows));
    } else {
        // A page of sections alone resumes where marker, subject and resume point. On a children's
        // page subject is the number of the first child instead.
        drawSections(metrics.HeaderRow().Lower(2).top, {page.marker, page.subject, page.resume},
                     metrics.SectionRoom().LinesOnExtraPage());
    }
    // The stamp is placed from the foot of the full grid of rows, however few children were drawn.
    const int drop = metrics.labelDrop + (metrics.IsExpanded() ? kExpandedStampDrop : 0);
    form.Text(kFormBodyFont, metrics.left, metrics.NextPageRow(metrics.nextPageRows).top - drop,
              job_.DateStamp());
}

}  // namespace marrowfen
