/*
 * Fills one page of an individual summary at a time: marriages first, then notes in the room below
 * them. Each page's content names in `next` the page that carries on, and an empty `next` ends the
 * summary. Heights are negative y values that fall down the page. `resume` counts marriages on a
 * marriage page but is a place in the notes on a notes page.
 */
#include "corestore/layout/summary_layout.h"

#include <algorithm>

#include "corestore/shared/queries.h"

namespace korveld {
namespace {

constexpr int kFirstPageTop = -2060;
constexpr int kNextPageTop = -870;
constexpr int kTextHeight = 10000;
constexpr int kBottomMargin = 50;
constexpr int kGapAfterMarriages = 340;
constexpr int kLinesToStartNotes = 2;

}  // namespace

SummaryLayout::SummaryLayout(int32_t rin, bool withNotes, const NoteTagNode* hiddenTags,
                             platform::DeviceContext& dc)
    : dc_(dc),
      bottom_(-std::min(kTextHeight, dc.PageSize().height - kBottomMargin)),
      marriages_(MarriagesOf(rin)) {
    if (withNotes) notes_.emplace(rin, NoteFilter{.hiddenTags = hiddenTags});
}

SummaryContent SummaryLayout::ContentOf(const IndivPage& page) const {
    SummaryContent content;
    int top = page.kind == INDIVPAGE_FIRST ? kFirstPageTop : kNextPageTop;
    // The test also keeps at least one marriage remaining, which the clamp in PlaceMarriages needs
    // for its upper bound.
    if (page.kind != INDIVPAGE_NOTES && page.resume < std::ssize(marriages_)) {
        top = PlaceMarriages(page, top, content);
    }
    if (!content.next && notes_ && !notes_->IsEmpty()) PlaceNotes(page, top, content);
    return content;
}

// Here and for the notes, the smallest page still takes something, or the report would never end.
int SummaryLayout::PlaceMarriages(const IndivPage& page, int top, SummaryContent& content) const {
    const int firstRow = top - kSummaryMarriagesHeadHeight;
    const int remaining = static_cast<int>(marriages_.size()) - page.resume;
    // With bottom_ at -10000, a first page has its first row at -2740, so 7260 / 170 gives 42
    // rows; of 50 marriages, 8 go on to the next page with resume 42.
    const int rows = std::clamp((firstRow - bottom_) / kSummaryRowHeight, 1, remaining);
    const auto first = marriages_.begin() + page.resume;
    content.marriagesTop = top;
    content.marriages.assign(first, first + rows);
    if (rows < remaining) content.next = {page.page + 1, INDIVPAGE_MARRIAGES, page.resume + rows};
    return firstRow - rows * kSummaryRowHeight - kGapAfterMarriages;
}

void SummaryLayout::PlaceNotes(const IndivPage& page, int top, SummaryContent& content) const {
    const bool ownPage = page.kind == INDIVPAGE_NOTES;
    const int budget = (top - kSummaryNotesHeadHeight - bottom_) / kNoteLineHeight;
    // A notes page skips this test, since putting the notes off again would repeat without end.
    if (!ownPage && budget < kLinesToStartNotes) {
        content.next = {page.page + 1, INDIVPAGE_NOTES, 0};
        return;
    }
    TakenNoteLines taken =
        notes_->TakeNoteLines(ownPage ? page.resume : 0, std::max(budget, 1), dc_);
    content.notesTop = top;
    content.notes = std::move(taken.lines);
    if (taken.resume) content.next = {page.page + 1, INDIVPAGE_NOTES, *taken.resume};
}

}  // namespace korveld
