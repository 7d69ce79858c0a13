/*
 * Fills pages with the lines of passages and remembers the node, the passage and the offset in its
 * text at which the next page goes on. The constructor rebuilds that place from a page record,
 * SetPage sets one page from it, and NextPage describes it for the following page's record. After
 * the last person, the nodes are gone through once more for the appendix, if there is one.
 */
#include "corestore/layout/book_typesetter.h"

#include <algorithm>

#include "corestore/korveld/note_lines.h"
#include "corestore/korveld/sheet_pages.h"
#include "corestore/layout/book_records.h"

namespace korveld {
namespace {

constexpr int kAverageCharacterWidth = 85;

// The line that begins at `offset`, which moves on to the next one.
std::string_view TakeLine(const std::string& text, size_t& offset, platform::DeviceContext& dc,
                          int width) {
    const char* begin = text.c_str() + std::min(offset, text.size());
    const char* end = EXTRACTNOTELINE(begin, &dc, width, width / kAverageCharacterWidth);
    // Spaces at the break are skipped, but just one line break is: the second of two in a row
    // stays for the next call.
    offset = std::min(text.find_first_not_of(' ', end - text.c_str()), text.size());
    if (text.compare(offset, 2, "\r\n") == 0) offset += 2;
    const std::string_view line(begin, end);
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

// "They" would be unclear at the top of a page.
bool BeginsPosterityHeading(const BookPage& page) {
    return page.section == BOOKSECTION_PERSONS && page.part == BOOKPART_POSTERITY &&
           page.offset == 0;
}

// Whether one of the pages that the entry of `start` filled before it began with such a heading.
bool NamesAgainBefore(const BookPage& start) {
    for (int32_t page = start.page - 1;; --page) {
        const auto* earlier = static_cast<const BookPage*>(GETFGRSTACK(page));
        if (!earlier || earlier->unit != start.unit || earlier->section != start.section) {
            return false;
        }
        if (BeginsPosterityHeading(*earlier)) return true;
    }
}

}  // namespace

int IndexRowsOn(const BookPage& page, const BookParams& params) {
    const int title = page.part == BOOKPART_HEADING ? kIndexTitleUnits : 0;
    // Of 100 units, the index's first page leaves 90 for rows and a later one 97; a rest too small
    // for a row is dropped.
    return (params.linesPerPage - title - kIndexHeadingUnits) / kUnitsPerLine;
}

BookTypesetter::BookTypesetter(const BookParams& params, const BookPage& start)
    : params_(params),
      page_(start.page),
      section_(start.section),
      node_(start.unit),
      appendixIsOpen_(start.section == BOOKSECTION_NOTES && start.part != BOOKPART_HEADING) {
    GatherPassages();
    const size_t offset = start.offset;
    const auto resumed = std::ranges::find_if(passages_, [&](const Passage& passage) {
        // Several passages can share the notes part. With 100 characters each, starting at 0 and
        // 102, an offset of 102 passes over the first, as 0 + 100 <= 102.
        const bool isEarlierNote =
            passage.part == BOOKPART_NOTES && passage.start + passage.text.size() <= offset;
        return passage.item == start.item && passage.part == start.part && !isEarlierNote;
    });
    next_ = resumed - passages_.begin();
    // The record counts from the start of the part and offset_ from that of the passage: 150
    // becomes 48 in a passage that starts at 102.
    if (!AtEnd()) offset_ = offset - resumed->start;
    // Comes after GatherPassages, which clears it.
    namesAgain_ = NamesAgainBefore(start);
}

BookPage BookTypesetter::NextPage() const {
    const Passage& passage = passages_[next_];
    return {.unit = node_,
            .page = page_,
            .section = section_,
            .item = passage.item,
            .part = passage.part,
            .offset = static_cast<int32_t>(passage.start + offset_)};
}

void BookTypesetter::SetPage(platform::DeviceContext& dc, const LineHandler& handle) {
    int unit = 0;
    while (!AtEnd() && SetPassage(dc, handle, unit)) SkipToNextPassage();
    ++page_;
}

// False when the page is full before the passage has ended.
bool BookTypesetter::SetPassage(platform::DeviceContext& dc, const LineHandler& handle, int& unit) {
    const Passage& passage = passages_[next_];
    const bool atTop = unit == 0;
    // At the top neither startsPage nor roomNeeded is asked, or such a passage would be turned
    // away from every page.
    if (!atTop) {
        unit += passage.gapBefore;
        if (passage.startsPage || unit + passage.roomNeeded > params_.linesPerPage) return false;
    }
    if (atTop && offset_ == 0 && passage.part == BOOKPART_POSTERITY) namesAgain_ = true;
    // A heading that goes on over a page keeps the words that it began with.
    const std::string& text =
        namesAgain_ && !passage.namesAgainText.empty() ? passage.namesAgainText : passage.text;
    const platform::FontSelection font(dc,
                                       passage.inNotesFont ? params_.notesFont : dc.SelectedFont());
    // Runs at least once, so that a passage without text still takes its line.
    do {
        if (unit + kUnitsPerLine > params_.linesPerPage) return false;
        const bool isFirst = offset_ == 0;
        const int indent = isFirst ? passage.firstIndent : passage.indent;
        const std::string_view line = TakeLine(text, offset_, dc, params_.textWidth - indent);
        // The handler gets references into passages_, which the next GatherPassages replaces, so
        // it must not keep them.
        handle({passage, line, isFirst, unit, indent});
        unit += kUnitsPerLine;
    } while (offset_ < text.size());
    return true;
}

void BookTypesetter::SkipToNextPassage() {
    offset_ = 0;
    ++next_;
    // A node can add nothing to the appendix, hence the loop: it stops at the first node with
    // passages or when the nodes run out.
    while (AtEnd()) {
        if (GETAHNENMODNODE(node_ + 1)) {
            ++node_;
        } else if (section_ == BOOKSECTION_PERSONS && params_.HasAppendix()) {
            section_ = BOOKSECTION_NOTES;
            node_ = 0;
        } else {
            return;
        }
        GatherPassages();
    }
}

void BookTypesetter::GatherPassages() {
    next_ = 0;
    namesAgain_ = false;
    if (section_ == BOOKSECTION_PERSONS) {
        passages_ = EntryPassages(node_, params_);
    } else {
        passages_ = AppendixPassages(node_, params_, !appendixIsOpen_);
        appendixIsOpen_ |= !passages_.empty();
    }
}

}  // namespace korveld
