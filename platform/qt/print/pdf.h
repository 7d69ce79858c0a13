#pragma once

#include <string>

#include "platform/paged_document.h"

namespace platform {

// Lays the document out for Letter paper and writes it to a PDF file, without a question; at most
// `pageLimit` pages of it, unless that is 0. Returns the number of pages written; with 0, the user
// has been told why. It needs a QGuiApplication, which may be an offscreen one.
int PrintToPdf(PagedDocument& document, const std::string& path, int pageLimit = 0);

}  // namespace platform
