#pragma once

#include <string>

#include "platform/paged_document.h"

namespace platform {

enum class PaperSize { Letter, A4 };

// Lays the document out and writes it to a PDF file, without a question; at most `pageLimit` pages
// of it, unless that is 0. Returns the number of pages written; with 0, the user has been told
// why. It needs a QGuiApplication, which may be an offscreen one.
int PrintToPdf(PagedDocument& document, const std::string& path, PaperSize size = PaperSize::Letter,
               int pageLimit = 0);

}  // namespace platform
