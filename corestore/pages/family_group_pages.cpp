/*
 * Works out the pages of family group sheets for one family or for a line of ancestor families.
 * Each family gets a first page, further pages for children who do not fit on it, and extra pages
 * for the sections that find no room below the last children. The pages go into one shared list,
 * from which they are looked up by number until they are released or another report is determined.
 * A family is paged once in a report, however many lines lead to it.
 */
#include <algorithm>
#include <unordered_set>

#include "corestore/korveld/sheet_pages.h"
#include "corestore/layout/family_sections.h"
#include "corestore/pages/page_stack.h"
#include "corestore/pages/paginator.h"
#include "corestore/shared/queries.h"

using namespace korveld;

namespace {

constexpr int32_t kBlankFormPages = 3;

ReportPageList<FgrPage> familyPages;

const void* FindFamilyPage(int32_t page) {
    return FindPage(familyPages, page);
}

// The child's number when it is one of `count` children from number `first`, else 0.
int32_t MarkerOf(int32_t child, const std::vector<int32_t>& children, int first, int count) {
    // With children 10, 11 and 12, child 12 is number 3, so a page of 2 children from number 2
    // returns 3 and a page of 1 from number 2 returns 0. A child who is not found would get a
    // number past the end, which the test on the iterator discards.
    const auto found = std::ranges::find(children, child);
    const auto number = static_cast<int32_t>(found - children.begin()) + 1;
    return found != children.end() && number >= first && number < first + count ? number : 0;
}

class FamilyPaginator {
public:
    FamilyPaginator(const SectionChoice& choice, const SectionRoom& room, int firstPageRows,
                    platform::DeviceContext& dc, platform::Progress& progress)
        : choice_(choice),
          room_(room),
          firstPageRows_(firstPageRows),
          dc_(dc),
          progress_(progress) {}

    // False for a family that has its pages already.
    bool PaginateFamily(int32_t mrin, int32_t directChild = 0) {
        if (!done_.insert(mrin).second) return false;
        // The pages of this family start here in the shared list. Their number within the family
        // and the total can be filled in only after the last one is added: three pages added
        // behind five existing ones become 1 to 3 of 3.
        const int32_t first = familyPages.Count();
        const int linesLeft = AddChildrenPages(mrin, directChild);
        AddExtraPages(mrin, linesLeft);
        for (int32_t index = first; index < familyPages.Count(); ++index) {
            familyPages[index].familyPage = index - first + 1;
            familyPages[index].familyPages = familyPages.Count() - first;
        }
        return true;
    }

    // Depth first, the husband's line before the wife's.
    void PaginateAncestorFamilies(int32_t mrin, int32_t directChild, int generations) {
        // A family that was paged before also stops the climb, so ancestors shared by two lines
        // are not walked again and a loop in the records comes to an end.
        if (mrin == 0 || generations <= 0 || !PaginateFamily(mrin, directChild)) return;
        const Couple couple = CoupleOf(mrin);
        for (const int32_t parent : {couple.husband, couple.wife}) {
            if (parent != 0)
                PaginateAncestorFamilies(ParentsOf(parent).mrin, parent, generations - 1);
        }
    }

private:
    // Returns the lines left for the sections, which never share the first page.
    int AddChildrenPages(int32_t mrin, int32_t directChild) {
        const std::vector<int32_t> children = ChildrenOf(mrin);
        const int count = static_cast<int>(children.size());
        // The first page is added even for a family without children. Its rows are children 1 to
        // firstPageRows_.
        AddPage(mrin, FGRPAGE_FIRST, 0, MarkerOf(directChild, children, 1, firstPageRows_));
        int linesLeft = 0;
        // With 8 rows on the first page, 20 on the next ones and 30 children, pages start at
        // children 9 and 29. Only the last pass counts for the lines left, here with 2 children on
        // the page. The result stays 0 when all children fit on the first page.
        for (int first = firstPageRows_ + 1; first <= count; first += room_.nextPageRows) {
            AddPage(mrin, FGRPAGE_CHILDREN, first,
                    MarkerOf(directChild, children, first, room_.nextPageRows));
            linesLeft = room_.LinesBelowChildren(count - first + 1);
        }
        return linesLeft;
    }

    void AddExtraPages(int32_t mrin, int linesLeft) {
        FamilySections sections(mrin, choice_, dc_);
        // The first call fills the room under the children and adds no page. Its result is where
        // the sections have to go on, or nothing if they all fitted.
        std::optional<SectionPlace> place = sections.Fill({}, linesLeft).next;
        // Each page records the place where it starts, and the sections are then filled from there
        // to find the start of the next page.
        for (; place; place = sections.Fill(*place, room_.LinesOnExtraPage()).next) {
            // An extra page uses the subject and marker fields for the section's who and part,
            // where a children page holds its first child's number and the marked child.
            AddPage(mrin, FGRPAGE_EXTRA, place->who, place->part, place->resume);
        }
    }

    void AddPage(int32_t mrin, int32_t kind, int32_t subject, int32_t marker, int32_t resume = 0) {
        familyPages.Add({.mrin = mrin,
                         .page = familyPages.Count() + 1,
                         .kind = kind,
                         .subject = subject,
                         .marker = marker,
                         .resume = resume});
        ShowPageCount(progress_, familyPages.Count());
    }

    SectionChoice choice_;
    SectionRoom room_;
    int firstPageRows_;
    platform::DeviceContext& dc_;
    platform::Progress& progress_;
    std::unordered_set<int32_t> done_;
};

}  // namespace

int32_t DETERMINEFGRPAGES(int16_t type, int16_t notes, int16_t otherMarriages, int16_t generations,
                          int16_t member, int32_t startRin, int32_t mrin, DeviceContextHandle dc,
                          int32_t /*parentsHeight*/, int32_t headerHeight, int32_t childRowHeight,
                          int16_t firstPageRows, int16_t nextPageRows, const NoteTagNode* tags) {
    // The old pages are dropped before the arguments are checked, so a call that returns early
    // leaves no records behind. A blank form returns its page count without storing any pages.
    RELEASEFGRPAGES();
    ServePageStack(FindFamilyPage);
    if (type == FGRTYPE_BLANK) return kBlankFormPages;
    if (!dc || firstPageRows < 1 || nextPageRows < 1) return 0;
    const SectionRoom room = {dc->PageSize().height, headerHeight, childRowHeight, nextPageRows};
    return RunUnder(CALCFGRPAGEDLGPROC, [&](platform::Progress& progress) {
        FamilyPaginator paginator({otherMarriages != 0, notes, tags}, room, firstPageRows, *dc,
                                  progress);
        if (type == FGRTYPE_SINGLE) {
            // A single sheet marks no child, since the direct child is left at 0.
            paginator.PaginateFamily(mrin);
        } else if (type == FGRTYPE_CASCADING && member == FGRMEMBER_CHILD) {
            // The family given is the one in which the start person is a child, so it uses up the
            // first generation and marks that person.
            paginator.PaginateAncestorFamilies(mrin, startRin, generations);
        } else if (type == FGRTYPE_CASCADING) {
            // The start person's own family comes first and counts as one generation. With 3
            // generations, the families of the parents and the grandparents follow; with 1,
            // nothing does.
            paginator.PaginateFamily(mrin);
            paginator.PaginateAncestorFamilies(ParentsOf(startRin).mrin, startRin, generations - 1);
        }
        return familyPages.Count();
    });
}

void RELEASEFGRPAGES() {
    familyPages.Clear();
}
