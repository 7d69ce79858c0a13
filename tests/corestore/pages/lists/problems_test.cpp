/*
 * Checks the report of unlikely dates in a person's own record, marriages and children. Most of it
 * is driven by kBoundaries, where each row names a line of the report and two dates one day apart,
 * of which the first must pass and the second must be reported. AddHousehold turns such a row into
 * records with every other date left blank, and LinesOf asks GETPOSSIBLEPROB for the text and
 * returns it as strings. The last tests cover the order of the lines, reading from a given line,
 * the cutting of long lines and the list of people with problems.
 */
#include <gmock/gmock.h>

#include <array>

#include "corestore/korveld/list_pages.h"
#include "corestore/shared/queries.h"
#include "tests/support/database_test.h"

namespace test {
namespace {

using namespace sample;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;
using ProblemsTest = DatabaseTest;

// The children of a mother must fall between her ages of 14 and 50 and those of a father between
// 16 and 45, and spouses may be 15 years apart. The expected texts and the dates in kBoundaries
// are worked out from these numbers, so they have to change together.
constexpr ProblemOptions kAllTests = {14, 50, 16, 45, 15, 0, 1, 1};

// Lends GETPOSSIBLEPROB a linked chain of 40 nodes to write into and copies out those it filled. A
// start of 0 or 1 means the whole report.
Lines LinesOf(int32_t rin, const ProblemOptions& options = kAllTests, int startLine = 0) {
    std::array<ProblemTextNode, 40> chain = {};
    // The last node keeps its null link, which ends the chain.
    for (size_t i = 1; i < chain.size(); ++i) chain[i - 1].next = &chain[i];
    const int count = GETPOSSIBLEPROB(rin, &options, chain.data(), nullptr, startLine);
    Lines lines;
    for (int i = 0; i < count - std::max(startLine - 1, 0); ++i) lines.push_back(chain[i].text);
    return lines;
}

// The dates of a man with two marriages, the second with a wife and two children.
enum Fact {
    kBirth,
    kChristening,
    kDeath,
    kBurial,
    // This and the next two must stay side by side, because a test recognises the ordinances of
    // the man as a range from kBaptism to kSealedToParents.
    kBaptism,
    kEndowment,
    kSealedToParents,
    kEarlierWedding,
    kWedding,
    kSealedToSpouse,
    kWifeBirth,
    kElderBirth,
    kYoungerBirth,
    kFactCount,
    // The extra slot at the end of Facts. A row that needs only one date puts its other one here,
    // where no record picks it up.
    kNothing = kFactCount
};
using Facts = std::array<DateValue, kFactCount + 1>;

int32_t AddBorn(const DateValue& birth, char sex) {
    IndivRecord person = Person("Kim", "Reed", sex);
    person.birth.date = birth;
    return AddPerson(person);
}

struct Household {
    int32_t man;
    int32_t wife;
    std::string mrinLine;  // For the second marriage.
};

// Stores the whole family and returns the numbers that the tests ask about. The marriage of
// kEarlierWedding is added first, so the two are out of order when its date is the later one.
Household AddHousehold(const Facts& facts) {
    IndivRecord person = Person("Tom", "Reed", 'M');
    person.birth.date = facts[kBirth];
    person.christening.date = facts[kChristening];
    person.death.date = facts[kDeath];
    person.burial.date = facts[kBurial];
    person.baptism.date = facts[kBaptism];
    person.endowment.date = facts[kEndowment];
    person.sealingToParents.date = facts[kSealedToParents];
    const int32_t man = AddPerson(person);
    const int32_t wife = AddBorn(facts[kWifeBirth], 'F');
    // This marriage has neither wife nor children and serves only to give a second wedding date.
    AddMarriage(man, 0, {}, Event(facts[kEarlierWedding]));
    // A braced list is evaluated from left to right, so the elder child is stored first and stands
    // first in the family.
    const int32_t mrin = AddMarriage(
        man, wife, {AddBorn(facts[kElderBirth], 'F'), AddBorn(facts[kYoungerBirth], 'M')},
        Event(facts[kWedding]));
    // AddMarriage takes no sealing, so the record is read back, completed and written again.
    MarrRecord marriage = *korveld::ReadMarriage(mrin);
    marriage.sealing.date = facts[kSealedToSpouse];
    Update(marriage);
    return {man, wife, "MRIN: " + std::to_string(mrin)};
}

// With `fixed` at kDay, `varied` passes at `sound` and fails at `faulty`, a day further.
struct Boundary {
    const char* text;
    Fact fixed;
    Fact varied;
    DateValue sound;
    DateValue faulty;
};

// The year 1900 had no 29 February, so the day before this one is the 28th, and the step back of
// one day crosses the end of a month.
const DateValue kDay = Date(1900, 3, 1);

// The two dates may fall on the same day; the later event fails once it is one day too early.
Boundary Order(const char* text, Fact earlier, Fact later) {
    return {text, earlier, later, kDay, Date(1900, 2, 28)};
}

// For 1831, the first of January 1831 passes and the last day of 1830 is reported.
Boundary FirstYear(const char* text, Fact fact, int year) {
    return {text, kNothing, fact, Date(year, 1, 1), Date(year - 1, 12, 31)};
}

// The first day passes and the next is reported, which holds only while today is 7 March 2001 for
// the program under test.
Boundary Future(const char* text, Fact fact) {
    return {text, kNothing, fact, Date(2001, 3, 7), Date(2001, 3, 8)};
}

// A man born on 1 March 1900 may have a child on his 16th birthday, 1 March 1916, but not on 29
// February. At the other end his 45th birthday still passes and the day after it does not.
constexpr char kFatherAge[] = "Was not between 16 and 45 when children were born in marriage(s):";
// The limit is counted in days, 15 * 365 = 5475, and holds in both directions. From 1 March 1900
// it reaches forward to 26 February 1915 and back to 4 March 1885.
constexpr char kSpouseAge[] =
    "Age between husband and wife is greater than 15 years in marriage(s):";

// In the order of the report.
const Boundary kBoundaries[] = {
    Order("Birth date is later than christening date.", kBirth, kChristening),
    Order("Birth date is later than death date.", kBirth, kDeath),
    Order("Birth date is later than burial date.", kBirth, kBurial),
    Order("Birth date is later than baptism date.", kBirth, kBaptism),
    Order("Birth date is later than endowment date.", kBirth, kEndowment),
    Order("Birth date is later than seal to parent date.", kBirth, kSealedToParents),
    Order("Christening date is later than death date.", kChristening, kDeath),
    Order("Christening date is later than burial date.", kChristening, kBurial),
    Order("Christening date is later than baptism date.", kChristening, kBaptism),
    Order("Christening date is later than endowment date.", kChristening, kEndowment),
    Order("Christening date is later than seal to parent date.", kChristening, kSealedToParents),
    Order("Death date is later than burial date.", kDeath, kBurial),
    Order("Baptism date is later than endowment date.", kBaptism, kEndowment),
    FirstYear("Baptism date is on or before 1830.", kBaptism, 1831),
    FirstYear("Endowment date is before 1842.", kEndowment, 1842),
    FirstYear("Seal to parent date is before 1842", kSealedToParents, 1842),
    Future("Baptism date is later than today's date.", kBaptism),
    Future("Endowment date is later than today's date.", kEndowment),
    Future("Seal to parent date is later than today's date.", kSealedToParents),
    Order("Birth date is later than marriage date in marriage(s):", kBirth, kWedding),
    Order("Marriage date is later than seal to spouse date in marriage(s):", kWedding,
          kSealedToSpouse),
    FirstYear("Seal to spouse date is before 1842 in marriage(s):", kSealedToSpouse, 1842),
    Future("Seal to spouse date is later than today's date in marriage(s):", kSealedToSpouse),
    Order("Marriages are not in correct date order.", kEarlierWedding, kWedding),
    Order("Children are not in correct date order in marriage(s):", kElderBirth, kYoungerBirth),
    {kFatherAge, kBirth, kElderBirth, Date(1916, 3, 1), Date(1916, 2, 29)},
    {kFatherAge, kBirth, kYoungerBirth, Date(1945, 3, 1), Date(1945, 3, 2)},
    // Fifteen times 365 days, which is three leap days short of fifteen years.
    {kSpouseAge, kBirth, kWifeBirth, Date(1915, 2, 26), Date(1915, 2, 27)},
    {kSpouseAge, kBirth, kWifeBirth, Date(1885, 3, 4), Date(1885, 3, 3)},
};

// Blanks every date except the two of the row, so that no other test of the report can add a line.
Household AddHousehold(const Boundary& boundary, DateValue varied, DateValue fixed = kDay) {
    Facts facts;
    facts.fill(Date());
    facts[boundary.fixed] = fixed;
    facts[boundary.varied] = varied;
    return AddHousehold(facts);
}

TEST_F(ProblemsTest, EachTestTurnsAtItsBoundary) {
    for (const Boundary& boundary : kBoundaries) {
        SCOPED_TRACE(boundary.text);
        EXPECT_THAT(LinesOf(AddHousehold(boundary, boundary.sound).man), IsEmpty());
        // Each household is new, so the number of its second marriage differs from row to row and
        // is taken from the household itself.
        const Household faulty = AddHousehold(boundary, boundary.faulty);
        Lines expected = {boundary.text};
        // A text that ends in a colon is followed by a line with the numbers of the marriages
        // concerned.
        if (expected[0].ends_with(':')) expected.push_back(faulty.mrinLine);
        EXPECT_EQ(LinesOf(faulty.man), expected);
    }
}

TEST_F(ProblemsTest, OrdinancesAndOrderAreTestedOnlyOnRequest) {
    ProblemOptions options = kAllTests;
    for (const Boundary& boundary : kBoundaries) {
        SCOPED_TRACE(boundary.text);
        // The date that varies decides, because a row that involves an ordinance always has it
        // there.
        const bool isOfOrdinance =
            (boundary.varied >= kBaptism && boundary.varied <= kSealedToParents) ||
            boundary.varied == kSealedToSpouse;
        const bool isOfOrder = boundary.fixed == kEarlierWedding || boundary.fixed == kElderBirth;
        const int32_t man = AddHousehold(boundary, boundary.faulty).man;
        // Each pass turns one of the two options off and the other on. With the ordinances off,
        // only the ordinance rows fall silent; with the order off, only the rows about the order
        // of marriages or children do.
        for (const bool ordinances : {false, true}) {
            options.PrCheckVesk = ordinances;
            options.PrCheckMCOrder = !ordinances;
            EXPECT_EQ(LinesOf(man, options).empty(), ordinances ? isOfOrder : isOfOrdinance);
        }
    }
}

TEST_F(ProblemsTest, AStatusWordOrAMissingDayTakesPartInNoComparison) {
    for (const Boundary& boundary : kBoundaries) {
        SCOPED_TRACE(boundary.text);
        DateValue word = boundary.faulty;
        // The status word takes the place of the month, while the year and day that would fail are
        // left in.
        word.month = DATESTAT_SEENOTES;
        EXPECT_THAT(LinesOf(AddHousehold(boundary, word).man), IsEmpty());
        // Such a row compares its date with a constant or with today, so there is no second date
        // to spoil.
        if (boundary.fixed == kNothing) continue;
        for (const DateValue& fixed : {Date(1900, DATESTAT_SEENOTES, 1), Date(1900, 3)}) {
            EXPECT_THAT(LinesOf(AddHousehold(boundary, boundary.faulty, fixed).man), IsEmpty());
        }
    }
}

TEST_F(ProblemsTest, ProblemsComeInOrderAndFromTheLineAskedFor) {
    Facts facts;
    facts.fill(Date());
    facts[kBirth] = facts[kWifeBirth] = kDay;
    // Burial and both weddings come before the birth in 1900, which gives one plain line and one
    // that names marriages 1 and 2. The weddings share a day and so are not out of order.
    facts[kBurial] = facts[kEarlierWedding] = facts[kWedding] = Date(1899, 1, 1);
    // The father is 50 by then, and the mother has passed her 50th birthday, so the child is
    // untimely for both.
    facts[kElderBirth] = Date(1951, 1, 1);
    const Household household = AddHousehold(facts);
    // Only the first marriage with an untimely child is named.
    AddMarriage(household.man, 0, {AddBorn(Date(1960, 1, 1), 'M')});

    // The texts are picked by their position in kBoundaries, so a row put in before them would
    // shift these numbers.
    EXPECT_THAT(LinesOf(household.man), ElementsAre(kBoundaries[2].text, kBoundaries[19].text,
                                                    "MRIN: 1, 2", kFatherAge, "MRIN: 2"));
    EXPECT_THAT(LinesOf(household.man, kAllTests, 4), ElementsAre(kFatherAge, "MRIN: 2"));
    EXPECT_THAT(LinesOf(household.wife), Contains(testing::HasSubstr("between 14 and 50")));

    const IndivRecord undated = Person("Tom", "Reed", 'M');
    // A record that is passed in is examined in place of the stored one. Without his birth date
    // nothing is left to report, and no chain is needed.
    EXPECT_EQ(GETPOSSIBLEPROB(household.man, &kAllTests, nullptr, &undated, 0), 0);
    ProblemTextNode only = {};
    // With a single node only the line asked for is written, yet the count is still that of all
    // five lines.
    EXPECT_EQ(GETPOSSIBLEPROB(household.man, &kAllTests, &only, nullptr, 3), 5);
    EXPECT_STREQ(only.text, "MRIN: 1, 2");
}

TEST_F(ProblemsTest, LongLinesAreCutToTheirNodes) {
    const int32_t man = AddBorn(kDay, 'M');
    for (int i = 0; i < 30; ++i) AddMarriage(man, AddBorn(Date(1700, 1, 1), 'F'));
    ProblemOptions options = kAllTests;
    // The span of 100 makes the heading one character longer than a span of two digits would. The
    // wives are 200 years older than the man, so all 30 marriages are reported.
    options.PrHWSpan = 100;
    // The heading would take 70 characters and keeps 69, losing its colon. The numbers stop after
    // the 17th, where the line with its three dots has 68 characters and one more number would not
    // fit.
    EXPECT_THAT(
        LinesOf(man, options),
        ElementsAre("Age between husband and wife is greater than 100 years in marriage(s)",
                    "MRIN: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, ..."));
}

TEST_F(ProblemsTest, TheRangeIsOfRinsOrOfAlphabeticalPositions) {
    // The numbers run against the alphabet: Dyer is 1, Cole 2, Bell 3 and Ames 4. Cole has no
    // early baptism and so no problem.
    for (const char* surname : {"Dyer", "Cole", "Bell", "Ames"}) {
        IndivRecord person = Person("Tom", surname, 'M');
        if (*surname != 'C') person.baptism.date = Date(1800);
        AddPerson(person);
    }
    ProblemOptions options = kAllTests;
    EXPECT_EQ(DETERMINEPROBLISTPAGES(2, 2, &options), 0);
    EXPECT_EQ(DETERMINEPROBLISTPAGES(1, 3, &options), 1);
    // The zero in third place shows that the list ends there.
    EXPECT_THAT((std::array{GETLISTREC(0), GETLISTREC(1), GETLISTREC(2)}), ElementsAre(1, 3, 0));
    options.PrSort = 1;
    EXPECT_EQ(DETERMINEPROBLISTPAGES(1, 3, &options), 1);
    // By alphabet the positions 1 to 3 are Ames, Bell and Cole. Cole has nothing to report, which
    // leaves records 4 and 3, and Dyer lies outside the range.
    EXPECT_THAT((std::array{GETLISTREC(0), GETLISTREC(1), GETLISTREC(2)}), ElementsAre(4, 3, 0));
    RELEASEPROBLIST();
    EXPECT_EQ(GETPROBINDEX(0), nullptr);
}

}  // namespace
}  // namespace test
