/*
 * Keeps one byte for each record number of individuals and marriages, and counts the records that
 * have gained a mark. Begin sizes and clears both tables; before it runs, Mark fails and MarkOf
 * gives 0.
 */
#include "gedcom/writing/selection_marks.h"

#include <algorithm>
#include <utility>

#include "gedcom/trelox.h"

namespace trelox {
namespace {

std::vector<uint8_t> NoMarksUpTo(int32_t highest) {
    // Record numbers index the table directly, so a highest number of 5 needs 6 bytes.
    return std::vector<uint8_t>(static_cast<size_t>(std::max(highest, 0)) + 1);
}

}  // namespace

void SelectionMarks::Begin(int32_t highestRin, int32_t highestMrin) {
    dialog_.ShowStatus("Initializing...");
    individuals_ = {NoMarksUpTo(highestRin)};
    marriages_ = {NoMarksUpTo(highestMrin)};
    selecting_ = true;
    dialog_.ShowStatus("Selecting data for export...");
}

bool SelectionMarks::End() {
    return std::exchange(selecting_, false);
}

bool SelectionMarks::Mark(int16_t which, int32_t number, uint8_t mark) {
    Marks& marks = which == TMPREC_MARR ? marriages_ : individuals_;
    if (!marks.Holds(number)) return false;
    // Marking a record with 1 and then 2 counts once; setting 0 leaves the count as it was.
    if (std::exchange(marks.byNumber[number], mark) != 0 || mark == 0) return true;

    ++marks.count;
    which == TMPREC_MARR ? dialog_.ShowMarriages(marks.count)
                         : dialog_.ShowIndividuals(marks.count);
    return true;
}

uint8_t SelectionMarks::MarkOf(int16_t which, int32_t number) const {
    const Marks& marks = which == TMPREC_MARR ? marriages_ : individuals_;
    return marks.Holds(number) ? marks.byNumber[number] : 0;
}

}  // namespace trelox
