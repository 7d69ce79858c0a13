/*
 * Draws the list of possible problems, where one person may have several lines and these may run
 * over from one page to the next. The page record gives the first row and the line within it at
 * which to start; the texts are then asked for anew, person by person, until the page is full.
 * Counting and drawing build their options from the same settings, and these must not change in
 * between, or the stored starting points no longer match the texts.
 */
#include "reports/lists/problems_painter.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "corestore/korveld/list_pages.h"
#include "platform/text.h"
#include "reports/job/report_job.h"
#include "reports/lists/list_frame.h"
#include "res/strings/lists.h"

namespace marrowfen {
namespace {

constexpr int kNameEnd = 3200;
constexpr int kProblemColumn = 3600;
constexpr Heading kHeadings[] = {{"", text::list::kProblem, kProblemColumn}};
constexpr ListForm kForm = {text::list::kProblemsTitle, 8000, true, kHeadings};

ProblemOptions ProblemOptionsOf(const AppOptions& options) {
    const auto word = [](int value) { return static_cast<int16_t>(value); };
    return {word(options.PrMoLowest),  word(options.PrMoHighest), word(options.PrFaLowest),
            word(options.PrFaHighest), word(options.PrHWSpan),    word(options.PrSort),
            options.PrCheckVesk,       options.PrCheckMCOrder};
}

std::vector<ProblemTextNode> ProblemsOf(int32_t rin, const ProblemOptions& options, int startLine,
                                        int count) {
    // The nodes are linked by address, so the vector gets its full size at once and must not grow
    // afterwards. Returning it keeps the elements where they are.
    std::vector<ProblemTextNode> chain(count);
    for (int i = 1; i < count; ++i) chain[i - 1].next = &chain[i];
    GETPOSSIBLEPROB(rin, &options, chain.data(), nullptr, startLine);
    return chain;
}

// The record store lists marriages by their stored numbers.
std::string WithDisplayedMrins(std::string_view line, const FamilySettings& settings) {
    std::string shown;
    for (const char* at = line.begin(); at != line.end();) {
        int32_t mrin = 0;
        // A number is replaced whole; where none begins, one character is copied, so each turn
        // moves on. In "12, 15" both numbers are converted, and the comma and blank stay.
        if (const auto [end, error] = std::from_chars(at, line.end(), mrin); error == std::errc()) {
            shown += std::to_string(settings.DisplayedMrin(mrin));
            at = end;
        } else {
            shown += *at++;
        }
    }
    return shown;
}

void DrawLine(ListFrame& frame, const IndividualPtr& person, std::string_view text) {
    // A line with this label has no person's cells; the other lines repeat the number and name.
    if (text.starts_with(PROBLEM_MRIN_LABEL)) {
        frame.Cell(kProblemColumn, kForm.right, WithDisplayedMrins(text, frame.Options()));
        return;
    }
    if (person) frame.PersonCells(*person, kNameEnd);
    frame.Cell(kProblemColumn, kForm.right, text);
}

}  // namespace

int CProblemsPainter::CountPages(platform::DeviceContext&) {
    const ProblemOptions options = ProblemOptionsOf(job_.Options());
    return DETERMINEPROBLISTPAGES(job_.Params().startRin, job_.Params().endRin, &options);
}

void CProblemsPainter::DrawPage(platform::DeviceContext& dc, int page) {
    // Pages count from 1, the index from 0.
    const ProblemPage* record = GETPROBINDEX(page - 1);
    if (!record) return;
    const ProblemOptions options = ProblemOptionsOf(job_.Options());
    ListFrame frame(dc, job_, kForm);

    int line = 0;
    for (int32_t n = record->firstRow; line < LIST_LINES_PER_PAGE; ++n) {
        const DupRow* row = GETDUPREC(n);
        if (!row) break;
        const IndividualPtr person = LoadIndividual(row->rin, Level::Names);
        const int startLine = n == record->firstRow ? record->startLine : 1;
        // In this list `kind` holds the person's number of lines. With 5 lines, a start at 3 and 2
        // lines left on the page, min(5 - 2, 2) = 2 are drawn.
        const int count = std::min(row->kind - (startLine - 1), LIST_LINES_PER_PAGE - line);
        for (const ProblemTextNode& node : ProblemsOf(row->rin, options, startLine, count)) {
            frame.BeginLine(line++);
            DrawLine(frame, person, platform::FieldText(node.text));
        }
    }
    frame.DrawFooter(page);
}

void CProblemsPainter::ReleasePages() {
    RELEASEPROBLIST();
}

}  // namespace marrowfen
