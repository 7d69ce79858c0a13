#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/paged_document.h"

namespace platform {

// Stored text on numbered pages, in type of a fixed width. A line that is too long for the page
// runs on in the next.
class TextDocument : public PagedDocument {
public:
    // Lines end with LF.
    TextDocument(std::string title, std::string text);

    std::string Title() const override { return title_; }
    int Paginate(DeviceContext& dc) override;
    void PrintPage(DeviceContext& dc, int page, Medium medium) override;

private:
    void AddLine(std::string_view line, size_t columns);

    const std::string title_;
    const std::string text_;
    std::vector<std::string> rows_;
    int rowsPerPage_ = 1;
};

}  // namespace platform
