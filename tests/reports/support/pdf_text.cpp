/*
 * Runs pdftotext on a PDF, waits for it to end and splits the text file written next to the PDF
 * into pages. If the program can't be started or ends with an error, the list is empty.
 */
#include "tests/reports/support/pdf_text.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "platform/file.h"
#include "platform/text.h"

namespace test {

std::vector<std::string> PdfPages(const std::string& path) {
    const std::string textPath = path + ".txt";
    const char* arguments[] = {"pdftotext", "-layout", path.c_str(), textPath.c_str(), nullptr};
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments),
                     environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        return {};
    }

    std::vector<std::string> pages;
    std::istringstream text(platform::ReadWholeFile(textPath).value_or(""));
    // pdftotext ends each page with a form feed, so an empty page still yields an entry.
    for (std::string page; std::getline(text, page, '\f');)
        pages.emplace_back(platform::Trim(page));
    return pages;
}

}  // namespace test
