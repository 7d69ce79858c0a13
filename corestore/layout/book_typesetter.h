// Cuts a book's passages into lines and pages. The page computation sets every page with it and
// records where each begins; the painter sets one page again from that record.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "corestore/layout/book_passages.h"

namespace korveld {

inline constexpr BookPage kFirstBookPage = {.page = 1, .part = BOOKPART_HEADING};

// The units that the index's title takes on its first page, and its column headings on each.
inline constexpr int kIndexTitleUnits = 7;
inline constexpr int kIndexHeadingUnits = 3;

int IndexRowsOn(const BookPage& page, const BookParams& params);

struct BookLine {
    const Passage& passage;
    std::string_view text;  // Empty unless the passage is prose.
    bool isFirst;           // Of its passage.
    int unit;               // From the top of the page.
    int indent;
};

class BookTypesetter {
public:
    using LineHandler = std::function<void(const BookLine&)>;

    // Starts on a page of the persons or of the notes appendix.
    BookTypesetter(const BookParams& params, const BookPage& start);

    bool AtEnd() const { return next_ == passages_.size(); }
    // The page that comes next, unless the end is reached.
    BookPage NextPage() const;
    // Measures in the font selected on `dc`, or in the notes font. A line's font is selected while
    // the handler has it.
    void SetPage(platform::DeviceContext& dc, const LineHandler& handle);

private:
    void GatherPassages();
    void SkipToNextPassage();
    bool SetPassage(platform::DeviceContext& dc, const LineHandler& handle, int& unit);

    const BookParams& params_;
    int32_t page_;
    int32_t section_;
    int32_t node_;
    bool appendixIsOpen_;
    std::vector<Passage> passages_;  // Of the node.
    size_t next_ = 0;
    size_t offset_ = 0;  // In the text of the next passage.
    // Since a posterity heading of the node began a page, each of its headings names the couple.
    bool namesAgain_ = false;
};

}  // namespace korveld
