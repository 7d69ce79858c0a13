/*
 * Breaks stored text into rows of a fixed-width font and draws them a page at a time. Paginate
 * fills rows_ and rowsPerPage_ for the paper of its device and PrintPage only reads them, so it
 * must run first, and again when the paper changes. Tabs go before a line is broken, since
 * breaking counts characters as columns.
 */
#include "platform/qt/print/text_document.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "platform/text.h"

namespace platform {
namespace {

// Lines of 80 columns fit between the margins of the narrowest page.
constexpr Font kFont = {Face::CourierNew, 135};
constexpr int kRowHeight = 160;
constexpr int kMargin = 450;
constexpr size_t kTabColumns = 8;

std::string WithoutTabs(std::string line) {
    for (size_t at = line.find('\t'); at != line.npos; at = line.find('\t', at)) {
        // A tab at column 3 becomes 5 blanks and one at column 8 becomes 8, so what follows starts
        // at a multiple of 8.
        line.replace(at, 1, kTabColumns - at % kTabColumns, ' ');
    }
    return line;
}

}  // namespace

TextDocument::TextDocument(std::string title, std::string text)
    : title_(std::move(title)), text_(std::move(text)) {}

int TextDocument::Paginate(DeviceContext& dc) {
    const FontSelection font(dc, kFont);
    const Size page = dc.PageSize();
    const int columns = (page.width - 2 * kMargin) / std::max(dc.TextWidth("M"), 1);
    rowsPerPage_ = (page.height - 2 * kMargin) / kRowHeight;

    rows_.clear();
    std::istringstream lines(text_);
    for (std::string line; std::getline(lines, line);) AddLine(WithoutTabs(line), columns);
    // Rounds up: 61 rows at 60 to a page make 2 pages. Empty text still gets one page.
    return std::max<int>((std::ssize(rows_) + rowsPerPage_ - 1) / rowsPerPage_, 1);
}

// It is broken after a blank where there is one.
void TextDocument::AddLine(std::string_view line, size_t columns) {
    while (line.size() > columns) {
        // The search includes index `columns`, so a word that just fills the row keeps its blank,
        // which then hangs over the edge unseen.
        const size_t blank = line.rfind(' ', columns);
        const size_t length = blank == line.npos ? columns : blank + 1;
        rows_.emplace_back(line.substr(0, length));
        line.remove_prefix(length);
    }
    rows_.emplace_back(line);
}

void TextDocument::PrintPage(DeviceContext& dc, int page, Medium) {
    const FontSelection font(dc, kFont);
    const int first = (page - 1) * rowsPerPage_;
    for (int row = 0; row < rowsPerPage_ && first + row < std::ssize(rows_); ++row) {
        dc.DrawText(kMargin, -kMargin - row * kRowHeight, rows_[first + row]);
    }
    const Size size = dc.PageSize();
    // This is 290 units above the bottom edge, inside the margin of 450 that the rows leave free.
    dc.DrawTextCentered(0, size.width, kMargin - kRowHeight - size.height, Format("Page %d", page));
}

}  // namespace platform
