/*
 * Checks the lists that are built page by page for printing. A test fills the database through the
 * sample helpers, calls a function that builds a list and keeps the rows to itself, and then
 * fetches those rows one at a time through a getter such as GETLISTREC. The kept rows are those of
 * the latest build, so a test reads them before it builds again. Row getters count from 0 and
 * answer 0 or null past the end, while GETLISTSTACK counts its pages from 1.
 */
#include "corestore/korveld/list_pages.h"

#include <gmock/gmock.h>

#include "corestore/korveld/records.h"
#include "corestore/shared/queries.h"
#include "platform/text.h"
#include "tests/support/database_test.h"

namespace test {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;
using Numbers = std::vector<int32_t>;
using ListPagesTest = DatabaseTest;

// Under these rules birth years 8 apart still pair and 16 apart do not, which the test of shared
// groups relies on.
constexpr DupOptions kUsualRules = {.MrgParents = 1, .MrgYears = 10};

// The size of the vector doubles as the next position, so the getter is asked for 0, 1, 2 and so
// on until it answers 0. That works because 0 is no record's number; a getter that never answered
// 0 would keep this loop running.
Numbers AllOf(int32_t (*get)(int32_t)) {
    Numbers numbers;
    while (const int32_t number = get(static_cast<int32_t>(numbers.size()))) {
        numbers.push_back(number);
    }
    return numbers;
}

Numbers Rows() {
    return AllOf(GETLISTREC);
}

// Turns the flat run of rows into one vector for each group: a primary row opens a group and the
// rows after it join that group.
std::vector<Numbers> Duplicates(const DupOptions& options = kUsualRules) {
    DETERMINEDUPPAGES(&options);
    std::vector<Numbers> groups;
    for (int32_t n = 0; const DupRow* row = GETDUPREC(n); ++n) {
        if (row->kind == DUPROW_PRIMARY) groups.emplace_back();
        // The first row has to be a primary one, because back() on an empty vector is undefined.
        groups.back().push_back(row->rin);
    }
    return groups;
}

Numbers Living(int32_t rin) {
    EXPECT_EQ(DOLIVINGDESCLIST(rin), 1);
    return AllOf(GETNEXTLIVINGDESC);
}

// The member pointer picks the event that marks the person as dead. By default that is a death in
// 1990, but a test may pass a burial that has only a place.
int32_t AddDead(const char* given, char sex, EventValue IndivRecord::*event = &IndivRecord::death,
                const EventValue& value = Event(Date(1990))) {
    IndivRecord person = Person(given, "Reed", sex);
    person.*event = value;
    return AddPerson(person);
}

TEST_F(ListPagesTest, TheRinListHoldsTheLiveRecordsOfItsRangeUntilItIsReleased) {
    // The six people get the numbers 1 to 6, so 1, 4, 5 and 6 are left after the two deletions.
    for (int i = 0; i < 6; ++i) AddPerson("Ann", "Reed", 'F');
    for (const int32_t rin : {2, 3}) DLLDELETERECORD(rin, STORE_INDIV);

    EXPECT_EQ(DETERMINERINLISTCNT(2, 3), 0);
    EXPECT_EQ(DETERMINERINLISTCNT(2, 5), 2);
    EXPECT_THAT(Rows(), ElementsAre(4, 5));
    // A negative position is answered like one past the end.
    EXPECT_EQ(GETLISTREC(-1), 0);
    RELEASERINLIST();
    EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(ListPagesTest, TheNameListTakesInEveryNameThatBeginsWithItsEnd) {
    const int32_t nash = AddPerson("Al", "Nash", 'M');
    const int32_t mueller = AddPerson("Jo", "M\xFCller", 'M');
    const int32_t moss = AddPerson("Ada", "moss", 'F');
    const int32_t bell = AddPerson("Tom", "Bell", 'M');
    const int32_t nameless = AddPerson("Zoe", "", 'F');
    // The literal is split because a hex escape takes in every hex digit that follows it, and both
    // b and e are hex digits.
    const int32_t oberg = AddPerson("Eva",
                                    "\xD6"
                                    "berg",
                                    'F');
    const int32_t aagaard = AddPerson("Ole",
                                      "\xC5"
                                      "gaard",
                                      'M');
    // The order ignores case, so moss stands between Bell and Nash, and a person without a surname
    // comes first. The accented capitals sort after Z, which is why an end of Z~ leaves out the
    // last two people and an end of ~ alone takes them in.
    const std::tuple<const char*, const char*, Numbers> cases[] = {
        {"", "~", {nameless, bell, moss, mueller, nash, aagaard, oberg}},
        {"", "Z~", {nameless, bell, moss, mueller, nash}},
        {"\xC5", "\xC5~", {aagaard}},
        {"c", "m~", {moss, mueller}},
        {"Bell", "Bell~", {bell}},
        {"C", "D~", {}},
        {"P", "Z~", {}},
    };
    for (const auto& [start, end, expected] : cases) {
        EXPECT_EQ(DETERMINEALPHALISTCNT(start, end), std::ssize(expected)) << start;
        EXPECT_EQ(Rows(), expected) << start;
    }
}

TEST_F(ListPagesTest, TheUnlinkedAreSortedByNameUnlessThereIsNoIndex) {
    const int32_t wolf = AddPerson("Lone", "Wolf", 'M');
    const int32_t hale = AddPerson("Ann", "Hale", 'F');
    // Father and son belong to a family and so must stay out of the list.
    AddMarriage(AddPerson("Abe", "Reed", 'M'), 0, {AddPerson("Tom", "Reed", 'M')});

    // The file is denied before the reopen, so that the database comes up without its alphabetical
    // index. The list is still built, but in the order of the record numbers, and the user is
    // told.
    machine.Deny("alpha.dat");
    Reopen();
    EXPECT_EQ(DETERMINEUNL1PAGES(), 1);
    EXPECT_THAT(Rows(), ElementsAre(wolf, hale));
    EXPECT_THAT(host.TakeTexts(), testing::Contains("Unable to sort file"));

    machine.Deny("");
    // The same call sorts by name once the file can be reached, without another reopen.
    EXPECT_EQ(DETERMINEUNL1PAGES(), 1);
    EXPECT_THAT(Rows(), ElementsAre(hale, wolf));
}

TEST_F(ListPagesTest, APageHolds57Rows) {
    for (int i = 0; i < 57; ++i) AddPerson("Ann", "Reed", 'F');
    EXPECT_EQ(DETERMINEUNL1PAGES(), 1);
    AddPerson("Ann", "Reed", 'F');
    // This one is an ASSERT because the next lines dereference the second page.
    ASSERT_EQ(DETERMINEUNL1PAGES(), 2);
    EXPECT_EQ(int{GETLISTSTACK(2)->page}, 2);
    // The first row is counted from 0: rows 0 to 56 fill page 1, and the 58th person is row 57.
    EXPECT_EQ(int{GETLISTSTACK(2)->firstRow}, 57);
    EXPECT_EQ(GETLISTSTACK(3), nullptr);
    EXPECT_EQ(host.progress.back().layout.title, "Unlinked Individuals List");
    EXPECT_THAT(host.progress.back().values, ElementsAre("2"));
}

TEST_F(ListPagesTest, AnyOpenOrdinanceListsThePerson) {
    const DateValue done = Date(1990, 5, 1);
    const auto add = [](const char* name, DateValue baptism, DateValue endowment, DateValue seal) {
        IndivRecord person = Person(name, "Reed", 'M');
        person.baptism.date = baptism;
        person.endowment.date = endowment;
        person.sealingToParents.date = seal;
        return AddPerson(person);
    };
    // The first two have nothing open: a date counts as done, and so do the three status words
    // given to Bo. The other three each have one open ordinance, and they are added in the reverse
    // of name order so that the result shows the sorting.
    add("Al", done, done, done);
    add("Bo", Date(0, DATESTAT_INFANT), Date(0, DATESTAT_PRE1970), Date(0, DATESTAT_BIC));
    const int32_t unsealed = add("Ed", done, done, Date(0, DATESTAT_DNS));
    const int32_t unendowed = add("Dan", done, Date(), done);
    const int32_t cancelled = add("Cy", Date(0, DATESTAT_CANCELLED), done, done);

    EXPECT_EQ(DETERMINEMISSORDPAGES(), 1);
    EXPECT_THAT(Rows(), ElementsAre(cancelled, unendowed, unsealed));
}

TEST_F(ListPagesTest, MarriagesWithoutASealingAreListedByMrin) {
    for (const DateValue& date :
         {Date(), Date(1990), Date(0, DATESTAT_SUBMITTED), Date(0, DATESTAT_PRE1970)}) {
        // The record is read back first, so that setting the sealing leaves the rest of what
        // AddMarriage stored as it was.
        MarrRecord marriage = *korveld::ReadMarriage(AddMarriage(AddPerson("Al", "Reed", 'M'), 0));
        marriage.sealing.date = date;
        Update(marriage);
    }
    EXPECT_EQ(DETERMINEMISSSEALPAGES(), 1);
    // The four dates go to marriages 1 to 4 in turn. No date and the word for submitted leave a
    // sealing missing; a year and the pre-1970 word do not.
    EXPECT_THAT(Rows(), ElementsAre(1, 3));
}

TEST_F(ListPagesTest, DuplicatesThatShareAGroupAreNotPairedAgain) {
    // 3 is too far from 1 but not from 2, and 5 is like all of them.
    for (const int year : {1800, 1808, 1816, 1900, 1808}) AddPerson("John", "Smith", 'M', year);
    AddPerson("Ann", "Reed", 'F', 1800);
    // The two spellings still pair, and their group comes first because the groups follow the
    // surnames.
    AddPerson("Anne", "Read", 'F', 1800);
    EXPECT_THAT(Duplicates(),
                ElementsAre(Numbers{6, 7}, Numbers{1, 2, 5}, Numbers{2, 3}, Numbers{3, 5}));
}

TEST_F(ListPagesTest, EachDuplicatesOptionGovernsItsOwnPair) {
    // Adds the same person twice and lets differ change the copy in between, so that the two
    // records of a pair are unlike in one respect at most. The first must be stored before differ
    // runs, because both come from the same struct.
    const auto addPair = [](const char* surname, int year, auto differ) {
        IndivRecord person = Person("John Lee", surname, 'M');
        person.birth.date = Date(year);
        platform::SetField(person.id, "A1");
        const int32_t first = AddPerson(person);
        differ(person);
        return Numbers{first, AddPerson(person)};
    };
    const auto alike = [](IndivRecord&) {};
    const Numbers nameless = addPair("", 1800, alike);
    const Numbers undated = addPair("Bell", 0, alike);
    const Numbers ids = addPair("Cole", 1800, [](IndivRecord& other) { other.id[0] = 'B'; });
    const Numbers middles =
        addPair("Dyer", 1800, [](IndivRecord& other) { *other.given[1] = 'B'; });
    const Numbers years =
        addPair("Ford", 1800, [](IndivRecord& other) { ++other.birth.date.year; });
    const Numbers parents = addPair("Gray", 1800, alike);
    // The two Grays are alike themselves but get fathers with different given names.
    AddMarriage(AddPerson("Abe", "Gray", 'M'), 0, {parents[0]});
    AddMarriage(AddPerson("Tom", "Gray", 'M'), 0, {parents[1]});

    // With every option at zero, pairs without a surname, without a birth date or with different
    // birth years are left out. MrgSurname, MrgDOB and MrgYears let those in, while MrgIds,
    // MrgMiddles and MrgParents keep out pairs that differ in that respect. Each call below turns
    // on two options and so gains or loses just their pairs.
    EXPECT_THAT(Duplicates({}), ElementsAre(ids, middles, parents));
    EXPECT_THAT(Duplicates({.MrgDOB = 1, .MrgIds = 1}), ElementsAre(undated, middles, parents));
    EXPECT_THAT(Duplicates({.MrgMiddles = 1, .MrgSurname = 1}),
                ElementsAre(nameless, ids, parents));
    EXPECT_THAT(Duplicates({.MrgParents = 1, .MrgYears = 1}), ElementsAre(ids, middles, years));
}

TEST_F(ListPagesTest, TheLivingAreDescendantsAndTheSpousesOfTheDead) {
    const int32_t founder = AddDead("Abe", 'M');
    const int32_t widow = AddPerson("Ada", "Moss", 'F');
    const int32_t son = AddPerson("Tom", "Reed", 'M');
    // A burial with a place and no date is enough to count as dead, so her husband is listed as a
    // widower.
    const int32_t buried = AddDead("Bea", 'F', &IndivRecord::burial, Event(Date(), "Dover"));
    const int32_t widower = AddPerson("Cal", "Young", 'M');
    const int32_t grandson = AddPerson("Al", "Reed", 'M');
    const int32_t granddaughter = AddPerson("Eve", "Young", 'F');
    const int32_t ofCousins = AddPerson("Sam", "Reed", 'M');
    AddMarriage(founder, widow, {son, buried});
    AddMarriage(son, AddPerson("Ann", "Hale", 'F'), {grandson});
    AddMarriage(widower, buried, {granddaughter});
    // The second wife and her child must not appear: the widower is listed for his dead wife's
    // sake, and his other family is not followed.
    AddMarriage(widower, AddPerson("Second", "Wife", 'F'), {AddPerson("Step", "Child", 'M')});
    AddMarriage(grandson, granddaughter, {ofCousins});

    // The rows are in name order. The child of the two cousins is reached through both parents but
    // listed once, and the living son's wife is absent because only the dead bring in a spouse.
    EXPECT_THAT(Living(founder),
                ElementsAre(widow, grandson, ofCousins, son, widower, granddaughter));
    EXPECT_THAT(Living(grandson), ElementsAre(grandson, ofCousins));
    EXPECT_EQ(DOLIVINGDESCLIST(99), 0);
    // A failed build leaves nothing of the previous list behind.
    EXPECT_EQ(GETNEXTLIVINGDESC(0), 0);
}

TEST_F(ListPagesTest, ADescendantWhoIsFirstMetAsAWidowKeepsHerOtherChildren) {
    const int32_t founder = AddDead("Abe", 'M');
    const int32_t elder = AddDead("Bob", 'M');
    const int32_t younger = AddDead("Cy", 'M');
    const int32_t widow = AddPerson("Ann", "Reed", 'F');
    const int32_t child = AddPerson("Zoe", "Young", 'F');
    AddMarriage(founder, 0, {elder, younger});
    AddMarriage(younger, 0, {widow});
    // The elder brother comes first, so his wife is met as a widow before she is met as the
    // younger brother's daughter. Her child by another marriage belongs in the list only for the
    // second reason, so having seen her once must not end the search.
    AddMarriage(elder, widow);
    AddMarriage(0, widow, {child});
    EXPECT_THAT(Living(founder), ElementsAre(widow, child));
}

}  // namespace
}  // namespace test
