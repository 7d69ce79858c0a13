/*
 * Checks how family group sheets and individual summaries are divided into pages. The page
 * builders measure text on a recorded A4 page and keep a stack of page descriptions, which the
 * helpers of the class copy into vectors. A description says where its page begins, by a position
 * among the children or marriages or by a byte offset into the notes. The expected numbers are
 * therefore sums of the lines that fit on a page.
 */
#include "corestore/korveld/sheet_pages.h"

#include <gmock/gmock.h>

#include <array>

#include "corestore/layout/note_walker.h"
#include "tests/reports/support/recorded_page.h"
#include "tests/support/database_test.h"
#include "tests/support/hard_use.h"

namespace {

using sample::AddMarriage;
using testing::ElementsAre;
using Triple = std::array<int32_t, 3>;

class SheetPages : public test::DatabaseTest {
protected:
    SheetPages() { dc.SelectFont(korveld::kNoteFont); }

    static int32_t Man() { return sample::AddPerson("Tom", "Reed", 'M'); }
    static int32_t Woman() { return sample::AddPerson("Ann", "Sedge", 'F'); }

    static int32_t Family(int32_t husband, int children) {
        const int32_t mrin = AddMarriage(husband, Woman());
        for (int i = 0; i < children; ++i) sample::AddChild(mrin, Man());
        return mrin;
    }

    static void Marry(int32_t man, int times) {
        for (int i = 0; i < times; ++i) AddMarriage(man, Woman());
    }

    // Each takes seven bytes with its line break.
    static std::string Lines(int count) {
        // Line n, counted from 0, begins at byte 7 * n, so the expected resume points are written
        // as a number of lines times 7.
        std::string text = "Line.";
        for (int i = 1; i < count; ++i) text += "\r\nLine.";
        return text;
    }

    // In the Expanded layout.
    std::vector<FgrPage> FamilyPages(int type, int32_t mrin, int32_t startRin = 0,
                                     int member = FGRMEMBER_PARENT, int generations = 199) {
        const int32_t count =
            DETERMINEFGRPAGES(type, FGRNOTES_ALL, 1, generations, member, startRin, mrin, &dc, 4000,
                              750, 1500, 3, 6, nullptr);
        std::vector<FgrPage> pages;
        // Pages are counted from 1 and a null marks the end. They are copied because the stack is
        // the builder's and is emptied by RELEASEFGRPAGES.
        while (const void* page = GETFGRSTACK(pages.size() + 1)) {
            pages.push_back(*static_cast<const FgrPage*>(page));
        }
        EXPECT_EQ(std::ssize(pages), count);
        return pages;
    }

    // The subject, section and resume point of each page after the children's.
    std::vector<Triple> ExtraPages(int32_t mrin) {
        std::vector<Triple> extra;
        for (const FgrPage& page : FamilyPages(FGRTYPE_SINGLE, mrin)) {
            if (page.kind == FGRPAGE_EXTRA)
                extra.push_back({page.subject, page.marker, page.resume});
        }
        return extra;
    }

    std::vector<Triple> SummaryPages(int32_t rin, bool notes = true) {
        // The vector is made as long as the returned count, so a person who cannot be found gives
        // an empty one and the loop does not run.
        std::vector<Triple> pages(DETERMINEINDIVPAGES(rin, notes, &dc, nullptr));
        for (int i = 0; i < std::ssize(pages); ++i) {
            const IndivPage& page = *GETINDIVSTACK(i + 1);
            pages[i] = {page.page, page.kind, page.resume};
        }
        return pages;
    }

    test::RecordedPage dc{test::kA4};
};

TEST_F(SheetPages, ChildrenRunOnAndTheDirectChildIsMarkedOnItsOwnPage) {
    // Together with the two steps below this makes ten children, the fifth of whom is the direct
    // child.
    const int32_t mrin = Family(Man(), 4);
    const int32_t fifth = Woman();
    sample::AddChild(mrin, fifth);
    for (int i = 0; i < 5; ++i) sample::AddChild(mrin, Man());

    std::vector<Triple> pages;
    for (const FgrPage& page : FamilyPages(FGRTYPE_CASCADING, mrin, fifth, FGRMEMBER_CHILD)) {
        pages.push_back({page.kind, page.subject, page.marker});
    }
    // The marker is 5, her place in the family, on the page where she appears, and 0 on the
    // others.
    EXPECT_THAT(pages, ElementsAre(Triple{FGRPAGE_FIRST, 0, 0}, Triple{FGRPAGE_CHILDREN, 4, 5},
                                   Triple{FGRPAGE_CHILDREN, 10, 0}));
    RELEASEFGRPAGES();
    EXPECT_EQ(GETFGRSTACK(1), nullptr);
}

TEST_F(SheetPages, TheCascadeTakesEachFamilyOnceWithTheHusbandsLineFirst) {
    const int32_t son = Man(), father = Man(), mother = Woman();
    const int32_t grandfather = Man(), greatAunt = Woman(), forefather = Man();
    const int32_t own = AddMarriage(son, Woman());
    const int32_t parents = AddMarriage(father, mother, {son});
    const int32_t mothersParents = AddMarriage(0, greatAunt, {mother});
    const int32_t fathersParents = AddMarriage(grandfather, Woman(), {father});
    // The lines meet in a family whose husband is his own child.
    const int32_t shared = AddMarriage(forefather, Woman(), {grandfather, greatAunt});
    // Following the husband's parents from this family leads back to the same family, so a walk
    // that did not remember where it had been would never end.
    test::MakeOwnChild(directory, shared, forefather);
    const auto families = [&](int32_t mrin, int member, int generations) {
        std::vector<int32_t> mrins;
        for (const FgrPage& page : FamilyPages(FGRTYPE_CASCADING, mrin, son, member, generations)) {
            mrins.push_back(page.mrin);
        }
        return mrins;
    };

    // The father's line is followed to its end before the mother's begins. Both lead to the shared
    // family, which is listed where it is met first.
    EXPECT_THAT(families(own, FGRMEMBER_PARENT, 199),
                ElementsAre(own, parents, fathersParents, shared, mothersParents));
    EXPECT_THAT(families(own, FGRMEMBER_PARENT, 2), ElementsAre(own, parents));
    EXPECT_THAT(families(own, FGRMEMBER_PARENT, 1), ElementsAre(own));
    // Starting from a child, the given family is that of the parents and counts as the first
    // generation, so two generations take in both pairs of grandparents.
    EXPECT_THAT(families(parents, FGRMEMBER_CHILD, 2),
                ElementsAre(parents, fathersParents, mothersParents));
}

// Below a fourth child there are 54 lines, and an extra page has 66. A section's heading and its
// first person take three.
TEST_F(SheetPages, SectionsResumeWhereThePreviousPageEnded) {
    const int32_t husband = Man();
    const int32_t mrin = Family(husband, 4);
    // Heading, name and 51 lines of notes make 54, which just fills the space below the children.
    sample::SetNotes(husband, Lines(51));
    EXPECT_THAT(ExtraPages(mrin), testing::IsEmpty());
    // The first 51 lines stay below the children, the next 66 - 3 = 63 fill an extra page and the
    // last one needs another.
    sample::SetNotes(husband, Lines(51 + 63 + 1));
    EXPECT_THAT(ExtraPages(mrin), ElementsAre(Triple{FGRWHO_HUSBAND, FGRPART_NOTES, 51 * 7},
                                              Triple{FGRWHO_HUSBAND, FGRPART_NOTES, 114 * 7}));

    // With the line that closes the marriages, six lines are left for notes, and then five.
    sample::SetNotes(husband, Lines(1));
    Marry(husband, 44);
    EXPECT_THAT(ExtraPages(mrin), testing::IsEmpty());
    // The one line of notes would still fit in the five lines left, but a section is not begun
    // with fewer than six, so it moves to the next page and starts there at 0.
    Marry(husband, 1);
    EXPECT_THAT(ExtraPages(mrin), ElementsAre(Triple{FGRWHO_HUSBAND, FGRPART_NOTES, 0}));
    // The husband now has 52 other marriages. After heading and name 51 of them fit, so the extra
    // page goes on from marriage 51, counted from 0, and has room for the notes as well.
    Marry(husband, 7);
    EXPECT_THAT(ExtraPages(mrin), ElementsAre(Triple{FGRWHO_HUSBAND, FGRPART_OTHERMARR, 51}));
}

TEST_F(SheetPages, ASummaryHoldsFortyTwoMarriagesThenFortyNineAndSixtyTwoLinesOfNotes) {
    const int32_t man = Man();
    const Triple first = {1, INDIVPAGE_FIRST, 0};
    // No record has this number yet, and a summary of nobody has no pages.
    EXPECT_THAT(SummaryPages(man + 1), testing::IsEmpty());

    // Without marriages the first page holds 53 lines of notes and the next one 62, so the last
    // line begins at 53 + 62 = 115.
    sample::SetNotes(man, Lines(53 + 62 + 1));
    EXPECT_THAT(SummaryPages(man), ElementsAre(first, Triple{2, INDIVPAGE_NOTES, 53 * 7},
                                               Triple{3, INDIVPAGE_NOTES, 115 * 7}));
    sample::SetNotes(man, Lines(62));
    // The marriages now fill the first page, so the notes begin at 0 on the second and just fill
    // it.
    Marry(man, 42);
    EXPECT_THAT(SummaryPages(man), ElementsAre(first, Triple{2, INDIVPAGE_NOTES, 0}));
    EXPECT_THAT(SummaryPages(man, false), ElementsAre(first));
    // Of the 92 marriages, 42 go on the first page and 49 on the second, which leaves the last
    // one, number 91 from 0, for a third.
    Marry(man, 50);
    EXPECT_THAT(SummaryPages(man, false), ElementsAre(first, Triple{2, INDIVPAGE_MARRIAGES, 42},
                                                      Triple{3, INDIVPAGE_MARRIAGES, 91}));
}

}  // namespace
