/*
 * Paginates the whole document for Letter paper, cuts the count to a positive limit, and has
 * WritePdf write pages 1 to that count.
 */
#include "platform/qt/print/pdf.h"

#include <algorithm>

#include "platform/qt/print/print_loop.h"

namespace platform {

int PrintToPdf(PagedDocument& document, const std::string& path, int pageLimit) {
    const Paper paper = Paper::Of(QPageSize::Letter);
    int count = Paginate(document, paper);
    if (pageLimit > 0) count = std::min(count, pageLimit);
    return count > 0 && WritePdf(document, paper, AllPages(count), path) ? count : 0;
}

}  // namespace platform
