#pragma once

#include <string>
#include <vector>

namespace test {

// The text of each page of a PDF file as pdftotext reads it, in UTF-8 and without the blanks and
// line ends around it. No pages when it cannot be read.
std::vector<std::string> PdfPages(const std::string& path);

}  // namespace test
