/*
 * Works out the pages of an individual summary and keeps them in one shared list, which
 * GETINDIVSTACK reads by page number until it is refilled or released.
 */
#include "corestore/korveld/records.h"
#include "corestore/korveld/sheet_pages.h"
#include "corestore/layout/summary_layout.h"
#include "corestore/pages/paginator.h"

using namespace korveld;

namespace {

ReportPageList<IndivPage> summaryPages;

int32_t PaginateSummary(const SummaryLayout& layout, platform::Progress& progress) {
    std::optional<IndivPage> page = IndivPage{1, INDIVPAGE_FIRST, 0};
    // Each page's layout tells where the next one starts; an empty next ends the chain.
    for (; page; page = layout.ContentOf(*page).next) {
        ShowPageCount(progress, summaryPages.Add(*page));
    }
    return summaryPages.Count();
}

}  // namespace

int32_t DETERMINEINDIVPAGES(int32_t rin, int16_t notes, DeviceContextHandle dc,
                            const NoteTagNode* tags) {
    // Clearing first means that a result of 0 leaves no pages of an earlier person behind.
    RELEASEINDIVPAGES();
    return RunUnder(CALCINDIVPAGEDLGPROC, [&](platform::Progress& progress) {
        if (!dc || DLLGETRIN(rin, FILE_INDIV, NAV_EXACT) == 0) return 0;
        return PaginateSummary(SummaryLayout(rin, notes != 0, tags, *dc), progress);
    });
}

const IndivPage* GETINDIVSTACK(int32_t page) {
    return FindPage(summaryPages, page);
}

void RELEASEINDIVPAGES() {
    summaryPages.Clear();
}
