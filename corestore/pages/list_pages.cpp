/*
 * Builds the paged lists of people or marriages and answers lookups in the last one built. Each
 * list supplies a function that feeds numbers or groups to a builder, which adds a row for each
 * and starts a new page when the current one has no room. Pages refer to rows by index, so the two
 * belong together and are replaced as one. There is a single current list, and building any list
 * discards the one before.
 */
#include "corestore/korveld/list_pages.h"

#include <cstring>

#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "corestore/layout/list_layout.h"
#include "corestore/pages/list_duplicates.h"
#include "corestore/pages/list_problems.h"
#include "corestore/pages/paginator.h"
#include "corestore/records/library.h"
#include "corestore/records/ordinances.h"
#include "corestore/shared/record_ranges.h"
#include "platform/text.h"

using namespace korveld;

namespace {

using platform::Progress;

// The number in a row is a person's or a marriage's, depending on the list. Its kind marks
// primaries and duplicates, or holds the number of problem lines.
struct List {
    std::vector<DupRow> rows;
    ReportPageList<ListPage> pages;
    ReportPageList<ProblemPage> problemPages;  // The problems list has these instead.
};

List currentList;

// Sets rows on the pages of a list, and shows how many pages there are.
class ListBuilder {
public:
    ListBuilder(List& list, Progress& progress) : list_(list), progress_(progress) {}

    void AddAll(const std::vector<int32_t>& numbers) {
        for (const int32_t number : numbers) Add(number);
    }

    void AddGroup(const DuplicateGroup& group) {
        // The primary's row is announced as the opening of a group, so the line layout can take
        // that into account when it chooses between this page and a new one.
        Add(group.primary, DUPROW_PRIMARY, true);
        for (const int32_t rin : group.duplicates) Add(rin, DUPROW_DUPLICATE);
    }

    // A person's problems may run on from one page to the next.
    void AddProblems(int32_t rin, int lineCount) {
        for (int line = 1; line <= lineCount; ++line) {
            if (!TakeLine(false)) continue;
            const ProblemPage page = {static_cast<uint16_t>(list_.rows.size()),
                                      static_cast<uint16_t>(line)};
            ShowPageCount(progress_, list_.problemPages.Add(page));
        }
        AddRow(rin, lineCount);
    }

private:
    void Add(int32_t number, int kind = 0, bool opensGroup = false) {
        if (TakeLine(opensGroup)) {
            const ListPage page = {static_cast<uint16_t>(list_.pages.Count() + 1),
                                   static_cast<int32_t>(list_.rows.size())};
            ShowPageCount(progress_, list_.pages.Add(page));
        }
        AddRow(number, kind);
    }

    // True when the line is the first of a new page.
    bool TakeLine(bool opensGroup) {
        const std::optional<int> line = NextListLine(linesUsed_, opensGroup);
        linesUsed_ = line.value_or(0) + 1;
        return !line;
    }

    void AddRow(int32_t number, int kind) {
        list_.rows.push_back({static_cast<uint16_t>(number), static_cast<uint16_t>(kind)});
    }

    List& list_;
    Progress& progress_;
    // Starts as the count of a full page, so that the first row opens page 1.
    int linesUsed_ = LIST_LINES_PER_PAGE;
};

// Has `fill(ListBuilder&)` make the current list, which stays empty if that fails.
const List& Build(DialogProc dialog, auto fill) {
    // The old list goes first and the new one is made in a local, moved into place only after the
    // fill is complete. A fill that throws therefore never leaves half a list to look up.
    currentList = {};
    RunUnder(dialog, [&](Progress& progress) {
        List list;
        ListBuilder builder(list, progress);
        fill(builder);
        currentList = std::move(list);
        return 1;
    });
    return currentList;
}

int32_t RowCount(const List& list) {
    return static_cast<int32_t>(list.rows.size());
}

// Those for whom `isListed` holds, in name order or, failing that, in the order of their RINs.
std::vector<int32_t> Select(const char* listName, auto isListed) {
    std::vector<int32_t> rins = IndividualsByName();
    // No names at all can mean a failed sort or an empty database. The warning is given only when
    // there are people to list by number.
    if (rins.empty()) {
        rins = IndividualsByRin();
        if (!rins.empty()) platform::Warn("Unable to sort file", listName);
    }
    const auto& individuals = OpenDatabase().store.individuals;
    std::erase_if(rins, [&](int32_t rin) { return !isListed(individuals[rin]); });
    return rins;
}

bool IsUnlinked(const IndivFileRecord& person) {
    return person.firstMarriage == 0 && person.parents == 0;
}

DuplicateRules RulesOf(const DupOptions& options) {
    return {.includeUndated = options.MrgDOB != 0,
            .includeNoSurname = options.MrgSurname != 0,
            .considerIds = options.MrgIds != 0,
            .considerMiddleNames = options.MrgMiddles != 0,
            .considerParents = options.MrgParents != 0,
            .yearsApart = options.MrgYears};
}

std::string KeyText(const char* key) {
    // The length is bounded, so a key that fills its whole field needs no terminator. A null key
    // becomes an empty text.
    return key ? std::string(key, ::strnlen(key, NAME_KEY_LENGTH)) : std::string();
}

}  // namespace

// Null options still replace the current list, with an empty one, and the count is then 0.
int32_t DETERMINEDUPPAGES(const DupOptions* options) {
    const auto fill = [options](ListBuilder& list) {
        if (!options) return;
        FindDuplicates(RulesOf(*options),
                       [&list](const DuplicateGroup& group) { list.AddGroup(group); });
    };
    return Build(CALCDUPPAGEDLGPROC, fill).pages.Count();
}

int32_t DETERMINEUNL1PAGES() {
    const auto fill = [](ListBuilder& list) {
        list.AddAll(Select("Unlinked Individuals", IsUnlinked));
    };
    return Build(CALCUNL1PAGEDLGPROC, fill).pages.Count();
}

// Lists the people for whom the ordinance test fails, hence the negation.
int32_t DETERMINEMISSORDPAGES() {
    const auto fill = [](ListBuilder& list) {
        list.AddAll(Select("Incomplete Vesk Ordinances", std::not_fn(AreOwnOrdinancesDone)));
    };
    return Build(CALCMISSORDPAGEDLGPROC, fill).pages.Count();
}

// The rows hold marriage numbers here, so GETLISTREC returns a marriage for this list although the
// field is called rin.
int32_t DETERMINEMISSSEALPAGES() {
    const auto fill = [](ListBuilder& list) {
        std::vector<int32_t> mrins = AllMarriages();
        std::erase_if(mrins, [](int32_t mrin) { return DLLISMARSEALED(mrin, STORE_MARR); });
        list.AddAll(mrins);
    };
    return Build(CALCMISSSEALPAGEDLGPROC, fill).pages.Count();
}

// Returns the number of rows, not of pages, as does the alphabetical list below.
int32_t DETERMINERINLISTCNT(int32_t startRin, int32_t endRin) {
    const auto fill = [=](ListBuilder& list) { list.AddAll(IndividualsByRin(startRin, endRin)); };
    return RowCount(Build(CALCRINLISTDLGPROC, fill));
}

int32_t DETERMINEALPHALISTCNT(const char* startKey, const char* endKey) {
    const auto fill = [=](ListBuilder& list) {
        list.AddAll(IndividualsByName(PositionsOfNames(KeyText(startKey), KeyText(endKey))));
    };
    return RowCount(Build(CALCALPHALISTDLGPROC, fill));
}

// With PrSort set, the start and end are positions in the name order; otherwise they are record
// numbers. Only the number of lines is kept for each person, so the texts have to be worked out
// again with GETPOSSIBLEPROB, using the same options.
int32_t DETERMINEPROBLISTPAGES(int32_t start, int32_t end, const ProblemOptions* options) {
    const auto fill = [=](ListBuilder& list) {
        if (!options) return;
        const platform::BusyCursor busy;
        const ProblemFinder finder(*options);
        for (const int32_t rin :
             options->PrSort ? IndividualsByName({start, end}) : IndividualsByRin(start, end)) {
            const std::optional<IndivRecord> person = ReadIndividual(rin);
            const int lineCount = person ? static_cast<int>(finder.LinesFor(*person).size()) : 0;
            if (lineCount > 0) list.AddProblems(rin, lineCount);
        }
    };
    return Build(PAGINATEDLGPROC, fill).problemPages.Count();
}

int32_t GETPOSSIBLEPROB(int32_t rin, const ProblemOptions* options, ProblemTextNode* texts,
                        const IndivRecord* person, int32_t startLine) {
    return Guarded(0, [&] {
        // A record passed in is tested in place of the stored one, and takes the number given in
        // rin.
        std::optional<IndivRecord> tested = person ? *person : ReadIndividual(rin);
        if (rin <= 0 || !options || !tested) return 0;
        tested->rin = rin;
        const std::vector<std::string> lines = ProblemFinder(*options).LinesFor(*tested);
        // Lines count from 1, so a start line of 3 begins with the third text, and anything below
        // 1 begins with the first. Copying stops at the end of the nodes or of the lines, but the
        // result is the total either way; a null list of nodes just counts.
        for (size_t i = std::max(startLine, 1) - 1; texts && i < lines.size(); ++i) {
            platform::SetField(texts->text, lines[i]);
            texts = texts->next;
        }
        return static_cast<int32_t>(lines.size());
    });
}

const ListPage* GETLISTSTACK(int32_t page) {
    return FindPage(currentList.pages, page);
}

// Takes an index from 0, unlike GETLISTSTACK, which takes a page number.
const ProblemPage* GETPROBINDEX(int32_t n) {
    return n >= 0 && n < currentList.problemPages.Count() ? &currentList.problemPages[n] : nullptr;
}

// The row belongs to the current list, so the pointer ends when that list is released or another
// is built.
const DupRow* GETDUPREC(int32_t row) {
    return row >= 0 && row < RowCount(currentList) ? &currentList.rows[row] : nullptr;
}

int32_t GETLISTREC(int32_t row) {
    const DupRow* found = GETDUPREC(row);
    return found ? found->rin : 0;
}

// Since the lists share one store, this drops whichever was built last, and so do the two
// functions below.
void RELEASELISTPAGES() {
    currentList = {};
}

void RELEASERINLIST() {
    RELEASELISTPAGES();
}

void RELEASEPROBLIST() {
    RELEASELISTPAGES();
}
