/*
 * Plans ancestor and descendant books from a small test database, then checks the pages, entries
 * and name index that result. Determine passes the fixture's settings to either planner, so a test
 * changes a field and calls it again. Results are read back through free functions that take no
 * book handle, so they describe the latest run. The later tests use families that loop back on
 * themselves, where repeat handling, the generation count or a size limit has to end the walk.
 */
#include "corestore/korveld/book_pages.h"

#include <gmock/gmock.h>

#include "corestore/korveld/sheet_pages.h"
#include "tests/reports/support/recorded_page.h"
#include "tests/support/database_test.h"
#include "tests/support/hard_use.h"

namespace {

using namespace sample;
using testing::ElementsAre;

class BookPages : public test::DatabaseTest {
protected:
    BookPages() { dc.SelectFont({platform::Face::TimesNewRoman, 150}); }
    // Runs before dc and the database fixture are destroyed, so the book is released while both
    // still exist.
    ~BookPages() override { RELEASEAHNENPAGES(); }

    // Both planners share one signature, which lets a test pass either as book.
    int32_t Determine(decltype(&DETERMINEAHNENPAGES) book, int32_t start) {
        return book(countOnly, start, 1, 1, 0, nullptr, 1, 0, 1, 0, 1, generations, repeatMode, &dc,
                    6500, linesPerPage, nullptr);
    }

    static const BookPage* Page(int32_t page) {
        return static_cast<const BookPage*>(GETFGRSTACK(page));
    }

    // Counts up from 0 to the first null, so it relies on entries having no gaps.
    static int32_t NodeCount() {
        int32_t count = 0;
        while (GETAHNENMODNODE(count)) ++count;
        return count;
    }

    test::RecordedPage dc;
    bool countOnly = false;
    int16_t generations = 32;
    int16_t repeatMode = BOOKREPEAT_ELIMINATE;
    int32_t linesPerPage = 60;
};

TEST_F(BookPages, TheIndexIsInNameOrderAndFillsItsPages) {
    const int32_t father = AddPerson("Per", "Zorn", 'M');
    const int32_t mrin = AddMarriage(father, 0);
    // Surname decides first and case is ignored: Berg sorts before Berga, and within Berg "Carl"
    // precedes "carl Ola", then "Carl Ove". The father is person 1, so the children start at 2.
    std::vector<int32_t> inOrder = {4, 5, 3, 6, 2};
    for (const auto& [given, surname] : {std::pair{"Anna", "Berga"},
                                         {"Carl Ove", "Berg"},
                                         {"Carl", "Berg"},
                                         {"carl Ola", "berg"},
                                         {"Dag", "Berg"}}) {
        AddChild(mrin, AddPerson(given, surname, 'M'));
    }
    for (int i = 0; i < 48; ++i) AddChild(mrin, AddPerson("Nils", "Holm", 'M'));

    const int32_t pages = Determine(DETERMINEMODREGPAGES, father);
    for (int32_t n = 0; n < 5; ++n) EXPECT_EQ(GETAHNENMODIDX(n)->rin, inOrder[n]);
    EXPECT_EQ(GETAHNENMODIDX(53)->rin, father);
    EXPECT_EQ(GETAHNENMODIDX(54), nullptr);
    EXPECT_EQ(Page(pages - 3)->section, BOOKSECTION_PERSONS);
    // The unit of an index page is its first entry: 0 to 24, then 25 to 52, then the father alone
    // at 53.
    EXPECT_THAT((std::vector{Page(pages - 2)->unit, Page(pages - 1)->unit, Page(pages)->unit}),
                ElementsAre(0, 25, 53));
    EXPECT_EQ(Page(pages + 1), nullptr);

    countOnly = true;
    EXPECT_EQ(Determine(DETERMINEMODREGPAGES, father), 1);
}

TEST_F(BookPages, WithoutAPersonOrRoomThereIsNoBookNorAnEarlierOne) {
    const int32_t rin = AddPerson("Per", "Holm", 'M');
    ASSERT_EQ(Determine(DETERMINEAHNENPAGES, rin), 2);
    // No person has this number, and the failed run must also clear the two pages just made.
    EXPECT_EQ(Determine(DETERMINEMODREGPAGES, rin + 1), 0);
    EXPECT_EQ(Page(1), nullptr);
    EXPECT_EQ(NodeCount(), 0);
    linesPerPage = 4;
    EXPECT_EQ(Determine(DETERMINEAHNENPAGES, rin), 0);
}

TEST_F(BookPages, AManWhoIsHisOwnFatherEndsInASoundBook) {
    const int32_t rin = AddPerson("Per", "Holm", 'M');
    test::MakeOwnChild(directory, AddMarriage(rin, 0), rin);
    generations = 199;
    // Eliminating repeats stops the loop at once; the other modes run to 32 ancestors or 198
    // descendants.
    const struct {
        int16_t mode;
        int32_t ancestors;
        int32_t descendants;
    } kCases[] = {
        {BOOKREPEAT_ELIMINATE, 2, 1}, {BOOKREPEAT_REFERENCE, 32, 198}, {BOOKREPEAT_FULL, 32, 198}};
    for (const auto& [mode, ancestors, descendants] : kCases) {
        repeatMode = mode;
        EXPECT_GT(Determine(DETERMINEMODREGPAGES, rin), 0);
        EXPECT_EQ(NodeCount(), descendants);
        EXPECT_GT(Determine(DETERMINEAHNENPAGES, rin), 0);
        ASSERT_EQ(NodeCount(), ancestors);

        const BookNode& last = *GETAHNENMODNODE(ancestors - 1);
        BookDupRec record;
        // A father's number is twice his child's, so the 32nd entry has 2^31, which still fits 32
        // unsigned bits.
        EXPECT_EQ(GETAHNENMODDUP(last.slot, &record)->number, 1u << (ancestors - 1));
        EXPECT_EQ(GETAHNENMODDUP(rin, &record)->number, 1u);
    }
}

// Ancestors double with each generation, so 32 generations would need 2^32 - 1 entries.
TEST_F(BookPages, ACoupleWhoAreTheirOwnParentsReachTheLimit) {
    const int32_t man = AddPerson("Per", "Holm", 'M');
    const int32_t woman = AddPerson("Anna", "Holm", 'F');
    const int32_t mrin = AddMarriage(man, woman);
    test::MakeOwnChild(directory, mrin, man);
    test::MakeOwnChild(directory, mrin, woman);
    repeatMode = BOOKREPEAT_REFERENCE;
    const auto expectRefusal = [&](decltype(&DETERMINEAHNENPAGES) book, const char* title) {
        EXPECT_EQ(Determine(book, man), 0);
        EXPECT_EQ(NodeCount(), 0);
        // Stops the lambda before messages[0] is read from an empty list.
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].title, title);
        EXPECT_THAT(host.TakeTexts(),
                    ElementsAre("Insufficient memory to do full report\nTry again with fewer "
                                "generations, or less complex options"));
    };
    expectRefusal(DETERMINEAHNENPAGES, "Ahnentafel Report");
    expectRefusal(DETERMINEMODREGPAGES, "Modified Register Report - Initializing");

    // The entries alone are now within the limit, but not together with their pages.
    generations = 12;
    linesPerPage = 14;
    repeatMode = BOOKREPEAT_FULL;
    std::string notes;
    for (int line = 0; line < 40; ++line) notes += "A line\r\n";
    SetNotes(man, notes);
    expectRefusal(DETERMINEAHNENPAGES, "Ahnentafel Report - Notes Appendix");
}

}  // namespace
