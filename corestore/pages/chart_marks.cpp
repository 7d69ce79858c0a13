/*
 * Holds the one set of marks that the indented and the pedigree charts share, and lets callers
 * read and set marks by record number.
 */
#include "corestore/pages/chart_marks.h"

#include "corestore/shared/boundary.h"

namespace korveld {

// Someone without a mark gets a default one, and the lookup adds nothing to the map.
ChartMark ChartMarks::Of(int32_t rin) const {
    const auto found = marks_.find(rin);
    return found == marks_.end() ? ChartMark{} : found->second;
}

ChartMarks& CurrentChartMarks() {
    static ChartMarks marks;
    return marks;
}

}  // namespace korveld

using namespace korveld;

int64_t ISPEDDUP(int32_t rin) {
    return CurrentChartMarks().Of(rin).Packed();
}

// An existing mark wins, so a second call for the same person changes nothing.
void SETPEDDUP(int32_t rin, int32_t chart, int32_t position) {
    Guarded(false, [&] { return CurrentChartMarks().Place(rin, {chart, position}); });
}
