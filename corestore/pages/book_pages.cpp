/*
 * Computes a book and keeps it for the calls that read it. Determine drops the previous book,
 * checks the request and hands over to Compute, which gathers the entries and then lays them out
 * as text pages followed by index pages. The pages are held as starting points in currentBook,
 * from which FindBookPage serves the page stack. The exported getters read the same book, so they
 * have entries to give from a successful determine call until the release or the next one.
 */
#include "corestore/korveld/book_pages.h"

#include <memory>
#include <new>

#include "corestore/korveld/records.h"
#include "corestore/layout/book_typesetter.h"
#include "corestore/pages/book.h"
#include "corestore/pages/book_sentences.h"
#include "corestore/pages/page_stack.h"
#include "corestore/records/library.h"

namespace korveld {
namespace {

// Room for the title, a generation heading and one line; and for a few words of a child's notes.
constexpr int kMinLinesPerPage = 14;
constexpr int kMinTextWidth = 2000;

// How a book is computed, and what its failures are called.
struct BookRecipe {
    // Fills the book's nodes and index before layout starts.
    void (*gather)(Book&);
    DialogProc dialog;
    const char* title;
    const char* personsTitle;
    const char* appendixTitle;
    const char* outOfMemory;
};

constexpr BookRecipe kAhnentafel = {
    .gather = GatherAncestors,
    .dialog = CALCAHNENPAGEDLGPROC,
    .title = kAhnentafelTitle,
    .personsTitle = kAhnentafelTitle,
    .appendixTitle = "Ahnentafel Report - Notes Appendix",
    .outOfMemory = "Insufficient memory to do full report",
};

constexpr BookRecipe kRegister = {
    .gather = GatherDescendants,
    .dialog = CALCMODREGPAGEDLGPROC,
    .title = "Modified Register Report",
    .personsTitle = "Modified Register Report - Paginating",
    .appendixTitle = "Modified Register Report - Notes Appendix",
    .outOfMemory = "Insufficient memory to do full report\nTry again with fewer generations",
};

// The one book in memory, null when there is none. Pointers given out by GETAHNENMODNODE and
// GETAHNENMODIDX lead into it and end with it.
std::unique_ptr<Book> currentBook;

const void* FindBookPage(int32_t page) {
    return currentBook ? FindPage(currentBook->pages, page) : nullptr;
}

void LayOutText(Book& book, const BookRecipe& recipe, platform::DeviceContext& dc,
                platform::Progress& progress) {
    BookTypesetter typesetter(book.params, kFirstBookPage);
    for (;;) {
        // The start of a page is added before the page is set, the first one by Compute, so the
        // count is the number of the page in hand.
        const int32_t page = book.pages.Count();
        ShowPageCount(progress, page);
        typesetter.SetPage(dc, [&](const BookLine& line) {
            // A passage that asks for its page number gets the page on which its first line falls.
            if (line.isFirst && line.passage.pageNumber) *line.passage.pageNumber = page;
        });
        if (typesetter.AtEnd()) return;
        const BookPage next = typesetter.NextPage();
        book.pages.Add(next);
        if (next.section == BOOKSECTION_PERSONS) {
            // Allows one page for 400 numbers: 2000 give 5. The Ahnentafel leaves nextIdNumber at
            // 1, which gives 0.
            book.CheckSize(recipe.personsTitle, book.nextIdNumber / 400);
        } else {
            book.CheckSize(recipe.appendixTitle);
        }
    }
}

void LayOutIndex(Book& book) {
    BookPage page = {.section = BOOKSECTION_INDEX, .part = BOOKPART_HEADING};
    // An empty index gets no page. The heading stands on the first page alone, and each page
    // begins at the row where the one before stopped.
    while (page.unit < book.index.Count()) {
        page.page = book.pages.Count() + 1;
        book.pages.Add(page);
        page.unit += IndexRowsOn(page, book.params);
        page.part = BOOKPART_TEXT;
    }
}

// A guess for a book that is not laid out: twenty entries fill a page, and so do their notes.
int32_t EstimatePages(const Book& book) {
    // 45 entries make 45 / 20 + 1 = 3 pages, or 6 with an appendix.
    const int32_t text = book.nodes.Count() / 20 + 1;
    const int32_t index = book.index.Count() / (book.params.linesPerPage / kUnitsPerLine) + 1;
    return text + (book.params.HasAppendix() ? text : 0) + (book.params.index ? index : 0);
}

void LayOut(Book& book, const BookRecipe& recipe, platform::DeviceContext& dc,
            platform::Progress& progress) {
    book.index.Sort();
    // The estimate goes to the progress display; no pages are added to the book.
    if (book.params.countOnly) return ShowPageCount(progress, EstimatePages(book));
    LayOutText(book, recipe, dc, progress);
    LayOutIndex(book);
    ShowPageCount(progress, book.pages.Count());
}

// False, and the user has been told, when the book grew too large during the step.
template <typename Step>
bool Attempt(const BookRecipe& recipe, Step step) {
    try {
        step();
        return true;
    } catch (const BookTooLarge& stop) {
        platform::Warn(
            "Insufficient memory to do full report\n"
            "Try again with fewer generations, or less complex options",
            stop.title);
    } catch (const std::bad_alloc&) {
        // Gives the book's memory back before the message is shown, so currentBook may be null
        // after a false result.
        currentBook.reset();
        platform::Warn(recipe.outOfMemory, recipe.title);
    }
    return false;
}

bool Compute(const BookParams& params, platform::DeviceContext& dc) {
    const BookRecipe& recipe = params.kind == BookKind::Ahnentafel ? kAhnentafel : kRegister;
    ReadBookNumbering(OpenDatabase().store.Directory());
    currentBook = std::make_unique<Book>(params);
    // The first page has to be there before gathering and layout, since CheckSize counts it and
    // LayOutText numbers from it.
    currentBook->pages.Add(kFirstBookPage);
    if (!Attempt(recipe, [&] { recipe.gather(*currentBook); })) return false;
    return RunUnder(recipe.dialog, [&](platform::Progress& progress) {
        return Attempt(recipe, [&] { LayOut(*currentBook, recipe, dc, progress); });
    });
}

int32_t Determine(BookParams params, platform::DeviceContext* dc, const platform::Font* notesFont) {
    // Done before the checks, so a refused request also leaves no book behind.
    RELEASEAHNENPAGES();
    ServePageStack(FindBookPage);
    // The least line count also keeps linesPerPage / 4, a divisor in the register's walk, at 3 or
    // more.
    if (!dc || params.linesPerPage < kMinLinesPerPage || params.textWidth < kMinTextWidth) return 0;
    if (DLLGETRIN(params.startRin, FILE_INDIV, NAV_EXACT) == 0) return 0;
    params.notesFont = notesFont ? *notesFont : dc->SelectedFont();
    if (Guarded(false, [&] { return Compute(params, *dc); })) return currentBook->pages.Count();
    RELEASEAHNENPAGES();
    return 0;
}

}  // namespace
}  // namespace korveld

using korveld::currentBook;

int32_t DETERMINEAHNENPAGES(int16_t countOnly, int32_t startRin, int16_t sourceNotes,
                            int16_t otherNotes, int16_t embedNotes, const NoteTagNode* tags,
                            int16_t index, int16_t newPage, int16_t suffixKind,
                            int16_t suppressMrin, int16_t capitalSurname, int16_t generations,
                            int16_t repeatMode, DeviceContextHandle dc, int32_t textWidth,
                            int32_t linesPerPage, FontHandle notesFont) {
    // Values go into BookParams by position, so their order must match its fields. The notes font
    // is filled in by Determine.
    return korveld::Determine(
        {korveld::BookKind::Ahnentafel, countOnly != 0, startRin, sourceNotes != 0, otherNotes != 0,
         embedNotes != 0, tags, index != 0, newPage != 0, suffixKind, suppressMrin != 0,
         capitalSurname != 0, generations, repeatMode, textWidth, linesPerPage},
        dc, notesFont);
}

int32_t DETERMINEMODREGPAGES(int16_t countOnly, int32_t startRin, int16_t sourceNotes,
                             int16_t otherNotes, int16_t embedNotes, const NoteTagNode* tags,
                             int16_t index, int16_t newPage, int16_t suffixKind,
                             int16_t suppressMrin, int16_t capitalSurname, int16_t generations,
                             int16_t repeatMode, DeviceContextHandle dc, int32_t textWidth,
                             int32_t linesPerPage, FontHandle notesFont) {
    return korveld::Determine(
        {korveld::BookKind::ModifiedRegister, countOnly != 0, startRin, sourceNotes != 0,
         otherNotes != 0, embedNotes != 0, tags, index != 0, newPage != 0, suffixKind,
         suppressMrin != 0, capitalSurname != 0, generations, repeatMode, textWidth, linesPerPage},
        dc, notesFont);
}

void RELEASEAHNENPAGES() {
    currentBook.reset();
}

BookNode* GETAHNENMODNODE(int32_t n) {
    if (!currentBook || n < 0 || n >= currentBook->nodes.Count()) return nullptr;
    return &currentBook->nodes[n];
}

const BookIndexRec* GETAHNENMODIDX(int32_t n) {
    return currentBook ? currentBook->index.Find(n) : nullptr;
}

BookDupRec* GETAHNENMODDUP(int32_t slot, BookDupRec* buffer) {
    // Without a book, or for an unknown slot, the buffer is overwritten with an empty record.
    if (buffer) *buffer = currentBook ? currentBook->DupRecOf(slot) : BookDupRec{};
    return buffer;
}
