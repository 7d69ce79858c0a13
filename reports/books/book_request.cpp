/*
 * Turns report options into one parameter record and passes it on to the record store. The same
 * record later guides typesetting, so the store and the typesetter work from equal settings.
 */
#include "reports/books/book_request.h"

#include "corestore/korveld/sheet_pages.h"
#include "reports/job/control_notes.h"
#include "reports/job/report_text.h"

namespace marrowfen {

using korveld::BookKind;

korveld::BookParams BookParamsFor(ReportKind kind, int32_t startRin, const AppOptions& options,
                                  int textWidth, int linesPerPage) {
    // Every kind but RPT_AHNENTAFEL becomes a Modified Register. Control tags are asked for only
    // when other notes are printed and their suppression is on.
    return {.kind = kind == RPT_AHNENTAFEL ? BookKind::Ahnentafel : BookKind::ModifiedRegister,
            .countOnly = false,
            .startRin = startRin,
            .sourceNotes = options.BkSourceNotes,
            .otherNotes = options.BkOtherNotes,
            .embedNotes = options.BkEmbedNotes,
            .controlTags = ControlNoteTags(options.BkOtherNotes && options.BkSuppressCtrl),
            .index = options.BkIndex,
            .newPage = options.BkNewPg,
            .suffixKind = static_cast<int16_t>(NameSuffixOf(options, options.SuppressRINBk)),
            .suppressMrin = options.SuppressMRINBk,
            .capitalSurname = options.CapSurname,
            .generations = static_cast<int16_t>(options.BkGens),
            .repeatMode = static_cast<int16_t>(options.BkRepeat),
            .textWidth = textWidth,
            .linesPerPage = linesPerPage,
            .notesFont = {platform::Face::TimesNewRoman, 141}};
}

int DetermineBookPages(const korveld::BookParams& params, platform::DeviceContext& dc) {
    // Both functions take the same arguments, so a single call below serves either kind.
    const auto determine =
        params.kind == BookKind::Ahnentafel ? DETERMINEAHNENPAGES : DETERMINEMODREGPAGES;
    // The order has to match the store's parameter list; neighbouring flags could be swapped
    // without a compile error.
    return determine(params.countOnly, params.startRin, params.sourceNotes, params.otherNotes,
                     params.embedNotes, params.controlTags, params.index, params.newPage,
                     params.suffixKind, params.suppressMrin, params.capitalSurname,
                     params.generations, params.repeatMode, &dc, params.textWidth,
                     params.linesPerPage, &params.notesFont);
}

const BookPage* FindBookPage(int page) {
    // The cast keeps a null pointer null, so callers can test the result for a missing page.
    return static_cast<const BookPage*>(GETFGRSTACK(page));
}

}  // namespace marrowfen
