/*
 * Runs a page computation under a progress dialog and returns its result. Each exported function
 * only supplies a title and a first count to Paginate, which sets up the dialog and calls the work
 * with the dialog and the caller's context, passed on untouched. They share one signature, so a
 * computation can hand the one it wants to RunUnder, as DETERMINEINDIVPAGES does with
 * CALCINDIVPAGEDLGPROC.
 */
#include "corestore/pages/paginator.h"

namespace {

int32_t Paginate(const char* title, int startCount, ProgressWork work, void* context) {
    return korveld::Guarded(0, [&] {
        // The dialog is a local object and lasts just as long as the work, which must not keep the
        // pointer. Its single label belongs to row 0, the row that ShowPageCount sets.
        platform::Progress progress({title, "PAGINATING!  Please Wait...", {"# Pages:"}});
        korveld::ShowPageCount(progress, startCount);
        return work(&progress, context);
    });
}

}  // namespace

int32_t PAGINATEDLGPROC(ProgressWork work, void* context) {
    return Paginate("Possible Problems Report", 0, work, context);
}

int32_t CALCPEDPAGEDLGPROC(ProgressWork work, void* context) {
    // The pedigree chart shows 1 before its work begins, where the other reports show 0.
    return Paginate("Pedigree Chart", 1, work, context);
}

int32_t CALCFGRPAGEDLGPROC(ProgressWork work, void* context) {
    return Paginate("Family Group Record", 0, work, context);
}

int32_t CALCANCPAGEDLGPROC(ProgressWork work, void* context) {
    return Paginate("Ancestry Chart", 0, work, context);
}

int32_t CALCDESCPAGEDLGPROC(ProgressWork work, void* context) {
    return Paginate("Descendancy Chart", 0, work, context);
}

int32_t CALCINDIVPAGEDLGPROC(ProgressWork work, void* context) {
    return Paginate("Individual Summary", 0, work, context);
}

int32_t CALCDUPPAGEDLGPROC(ProgressWork work, void* context) {
    return Paginate("Duplicates List", 0, work, context);
}

int32_t CALCRINLISTDLGPROC(ProgressWork work, void* context) {
    return Paginate("Sorted RIN List", 0, work, context);
}

int32_t CALCALPHALISTDLGPROC(ProgressWork work, void* context) {
    return Paginate("Alpha List", 0, work, context);
}

int32_t CALCUNL1PAGEDLGPROC(ProgressWork work, void* context) {
    return Paginate("Unlinked Individuals List", 0, work, context);
}

int32_t CALCMISSORDPAGEDLGPROC(ProgressWork work, void* context) {
    return Paginate("Missing Vesk Ordinances List", 0, work, context);
}

int32_t CALCMISSSEALPAGEDLGPROC(ProgressWork work, void* context) {
    return Paginate("Missing Vesk Sealings List", 0, work, context);
}

int32_t CALCAHNENPAGEDLGPROC(ProgressWork work, void* context) {
    return Paginate("Ahnentafel Chart", 0, work, context);
}

int32_t CALCMODREGPAGEDLGPROC(ProgressWork work, void* context) {
    return Paginate("Modified Register", 0, work, context);
}
