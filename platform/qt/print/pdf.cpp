#include "platform/qt/print/pdf.h"

#include <algorithm>

#include "platform/qt/print/print_loop.h"

namespace platform {

int PrintToPdf(PagedDocument& document, const std::string& path, PaperSize size, int pageLimit) {
    const Paper paper = Paper::Of(size == PaperSize::A4 ? QPageSize::A4 : QPageSize::Letter);
    int count = Paginate(document, paper);
    if (pageLimit > 0) count = std::min(count, pageLimit);
    return count > 0 && WritePdf(document, paper, AllPages(count), path) ? count : 0;
}

}  // namespace platform
