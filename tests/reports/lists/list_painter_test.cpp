/*
 * Checks the printed lists by the texts, boxes and fills that a recorded job draws. Print runs a
 * list over the whole database and, before it returns the pages, checks that no texts overlap and
 * that none lies on a rule, so a test that calls it gets these checks as well. TopOf turns a
 * line's number into its height, and BodyOf uses that to drop headings and footer. The tests deal
 * with columns, paper widths, the longest texts, shading and page breaks.
 */
#include <gmock/gmock.h>

#include "app/model/options.h"
#include "corestore/shared/queries.h"
#include "platform/text.h"
#include "reports/job/report_job.h"
#include "tests/reports/support/recorded_report.h"
#include "tests/support/database_test.h"

namespace test {
namespace {

using namespace marrowfen;
using namespace sample;
using platform::Medium;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Lines = std::vector<std::string>;

constexpr platform::Size kWide = {8200, 10500};
constexpr ReportKind kAllLists[] = {RPT_UNLINKED,        RPT_DUPLICATES, RPT_BY_RIN,
                                    RPT_BY_ALPHA,        RPT_PROBLEMS,   RPT_MISSING_ORDINANCES,
                                    RPT_MISSING_SEALINGS};

constexpr int TopOf(int line) {
    return -700 - 162 * line;
}

// The lines between the headings and the footer.
Lines BodyOf(RecordedPage page) {
    std::erase_if(page.texts, [](const DrawnText& drawn) {
        return drawn.box.top > TopOf(0) || drawn.box.top <= TopOf(57);
    });
    return page.Rows();
}

platform::Rect BoxOf(const RecordedPage& page, std::string_view text) {
    const DrawnText* drawn = page.Find(text);
    EXPECT_TRUE(drawn) << text;
    // A text that is not found has already failed the test above; the empty box lets the caller go
    // on to its comparison without following a null pointer.
    return drawn ? drawn->box : platform::Rect{};
}

int MiddleOf(const platform::Rect& box) {
    return (box.left + box.right) / 2;
}

std::vector<std::pair<int, int>> ShadesOf(const RecordedPage& page) {
    std::vector<std::pair<int, int>> bands;
    for (const DrawnFill& fill : page.fills) {
        // A fill that starts where the last one ended lengthens the band, any other opens a new
        // one. Fills from -1186 to -1348, on to -1510 and on to -1672 thus give the one band
        // (-1186, -1672). This relies on fills being drawn from the top down.
        if (bands.empty() || bands.back().second != fill.rect.top)
            bands.emplace_back(fill.rect.top, 0);
        bands.back().second = fill.rect.bottom;
    }
    return bands;
}

class ListPainterTest : public DatabaseTest {
protected:
    RecordedReport Print(ReportKind kind, platform::Size size = kWide,
                         Medium medium = Medium::Paper) {
        // The widest range there is: all numbers and, for the list by name, an end of "Z~", since
        // ~ comes after every letter in ASCII.
        CReportJob job(kind, {.startRin = 1, .endRin = MAX_RECORD_NUMBER, .alphaEnd = "Z~"},
                       options);
        const RecordedReport report = RecordSoundPages(job, size, medium);
        ExpectNoOverlaps(report);
        for (const RecordedPage& page : report) EXPECT_THAT(page.TextsOnRules(), IsEmpty());
        return report;
    }

    // Namesakes whom nobody else resembles. The groups are listed in the order of these calls.
    void AddGroup(int size) {
        // The surname is a single letter that moves on with each call, A and then B, so the
        // alphabet lasts for 26 groups.
        const std::string surname(1, static_cast<char>('A' + groups_++));
        for (int i = 0; i < size; ++i) AddPerson("Tom", surname, 'M', 1800);
    }

    AppOptions options;

private:
    int groups_ = 0;
};

TEST_F(ListPainterTest, EachListHasItsOwnColumns) {
    // The bases are the numbers printed for the first records, so person 1 appears as 1001 and
    // marriage 1 as 501.
    options.BaseRin = 1001;
    options.BaseMrin = 501;
    IndivRecord person = Person("Tom Lee", "Reed", 'M');
    person.christening.date = Date(1850, 3, 12);
    // The burial is earlier than the christening on purpose, to give the problems report something
    // to find. As no birth is recorded, and no death for the first person, these two dates also
    // fill the columns for birth and death. The second person's "Infant" takes precedence over the
    // burial.
    person.burial.date = Date(1849, 1, 2, QUAL_ABOUT);
    person.baptism.date = Date(1990, 5, 1);
    person.sealingToParents.date = Date(0, DATESTAT_BIC);
    const int32_t tom = AddPerson(person);
    person.death.date = Date(0, DATESTAT_INFANT);
    AddPerson(person);
    MarrRecord marriage = *korveld::ReadMarriage(
        AddMarriage(tom, AddPerson("Ann", "Hale", 'F'), {}, Event(Date(1875, 6, 1))));
    marriage.sealing.date = Date(0, DATESTAT_SUBMITTED);
    Update(marriage);

    const char* first = "1001 REED, Tom Lee 12 Mar 1850 Abt 2 Jan 1849 S 501 Ann HALE-1003";
    const char* second = "1002 REED, Tom Lee 12 Mar 1850 Infant";
    const char* wife = "1003 HALE, Ann S 501 Tom Lee REED-1001";
    // The first person is married and so not among the unlinked, but still counts as a duplicate
    // of the second. The lists by number start from 1001, while the list by name and the missing
    // ordinances put HALE before REED. The missing ordinances show only the years of birth and
    // death, and nothing for "Infant".
    const std::tuple<ReportKind, const char*, Lines> cases[] = {
        {RPT_UNLINKED, "Unlinked Individuals", {second}},
        {RPT_DUPLICATES, "Duplicates List", {first, second}},
        {RPT_BY_RIN, "Sorted Individuals List", {first, second, wife}},
        {RPT_BY_ALPHA, "Sorted Individuals List", {wife, first, second}},
        {RPT_PROBLEMS,
         "Possible Problems Report",
         {"1001 REED, Tom Lee Christening date is later than burial date.",
          "1002 REED, Tom Lee Christening date is later than burial date."}},
        {RPT_MISSING_ORDINANCES,
         "Missing Individual Ordinances",
         {"1003 HALE, Ann", "1001 REED, Tom Lee 1850 1849 1 May 1990 BIC",
          "1002 REED, Tom Lee 1850 1 May 1990 BIC"}},
        {RPT_MISSING_SEALINGS,
         "Missing Marriage Sealings",
         {"501 Tom Lee REED-1001 Ann HALE-1003 1875 Submitted"}},
    };
    for (const auto& [kind, title, body] : cases) {
        const RecordedPage page = Print(kind).at(0);
        EXPECT_EQ(page.Rows().front(), title);
        EXPECT_EQ(BodyOf(page), body) << title;
        EXPECT_THAT(page.Strings(), testing::IsSupersetOf({" 7 Mar 2001", "Page  1"})) << title;
    }

    // The rows above say nothing of positions. A date ends flush at the right of its column,
    // whereas a status in words is centred, here to within 1 because halving may round.
    const RecordedPage sorted = Print(RPT_BY_RIN).at(0);
    EXPECT_EQ(BoxOf(sorted, "12 Mar 1850").right, 4050);
    EXPECT_NEAR(MiddleOf(BoxOf(sorted, "Infant")), 5300 - 350, 1);
    EXPECT_NEAR(MiddleOf(BoxOf(Print(RPT_MISSING_SEALINGS).at(0), "Submitted")), 7550, 1);
}

TEST_F(ListPainterTest, TheRelativeIsASpouseElseAParentElseAChild) {
    options.AppendVal = APPEND_NOTHING;
    const auto add = [](const char* name, char sex) { return AddPerson(name, "Reed", sex); };
    const int32_t remarried = add("Al", 'M');
    const int32_t daughter = add("Bea", 'F');
    const int32_t foundling = add("Cy", 'M');
    const int32_t parentless = add("Di", 'F');
    const int32_t son = add("Ed", 'M');
    // Al's first marriage has a child but no wife, so his spouse has to come from the second.
    // Bea's marriage has no husband, which sends her on to her parents.
    AddMarriage(remarried, 0, {daughter});
    AddMarriage(remarried, add("Fay", 'F'));
    AddMarriage(0, daughter);
    // Cy is linked to a marriage without parents in it, and his own has no wife, so his line comes
    // down to his first child.
    AddMarriage(0, 0, {foundling});
    AddMarriage(foundling, 0, {add("Gus", 'M'), add("Hal", 'M')});
    // Di has a son, yet her line stays without a relative: unlike Cy, she is linked to no parents'
    // marriage. Ed has no father, so his mother is shown.
    AddMarriage(0, parentless, {son});

    Lines body = BodyOf(Print(RPT_BY_RIN).at(0));
    // Drops the lines of Fay, Gus and Hal, who are numbered 6 to 8.
    body.resize(5);
    EXPECT_THAT(body,
                ElementsAre("1 REED, Al S 2 Fay REED", "2 REED, Bea P 1 Al REED",
                            "3 REED, Cy C 5 Gus REED", "4 REED, Di", "5 REED, Ed P 6 Di REED"));
}

TEST_F(ListPainterTest, NarrowPaperAndIdsMoveTheColumns) {
    IndivRecord person = Person("Tom", "Reed", 'M');
    platform::SetField(person.id, "R-17");
    AddPerson(person);
    // The name moves left by as much as the paper narrows: 8050 - 950 and 7801 - 701 are both
    // 7100. At 7092 the same sum would give -8, but there the name starts at 500.
    for (const auto& [width, name] : {std::pair(8050, 950), {7801, 701}}) {
        EXPECT_EQ(BoxOf(Print(RPT_BY_RIN, {width, 10500}).at(0), "REED, Tom").left, name);
    }
    // Recorded directly, so Print's checks for overlaps and rules are not made at this width.
    CReportJob job(RPT_BY_RIN, {.startRin = 1, .endRin = 1}, options);
    EXPECT_EQ(BoxOf(Record(job, {7092, 10500}).at(0), "REED, Tom").left, 500);

    options.AppendVal = APPEND_ID;
    const RecordedPage page = Print(RPT_BY_RIN).at(0);
    EXPECT_EQ(BoxOf(page, "R-17").left, 450);
    EXPECT_EQ(BoxOf(page, "REED, Tom").left, 1450);
    EXPECT_TRUE(page.Find("ID") && !page.Find("RIN"));
}

TEST_F(ListPainterTest, TheLongestTextsStayInTheirColumns) {
    const std::string wide(MAX_NAME_LENGTH, 'W');
    IndivRecord person = Person(wide + " " + wide + " " + wide, wide, 'M');
    platform::SetField(person.id, wide);
    const DateValue longest = {1750, 5, 28, 1, QUAL_SEENOTES};
    person.birth.date = person.baptism.date = person.endowment.date = longest;
    person.sealingToParents.date = longest;
    person.death.date = {50, 5, 28, 1, QUAL_SEENOTES};
    // This one stays single, so that the list of the unlinked has an entry too.
    AddPerson(person);
    const int32_t man = AddPerson(person);
    person.sex = 'F';
    person.baptism.date = Date(0, DATESTAT_UNCLEARED);
    // The weddings of 1700 precede the births of 1750, so the problems report has twenty marriage
    // numbers to fit in for the man.
    for (int i = 0; i < 20; ++i) AddMarriage(man, AddPerson(person), {}, Event(Date(1700, 1, 1)));

    // Gives every number seven digits.
    options.BaseRin = options.BaseMrin = 9'000'000;
    for (const int suffix : {APPEND_RIN, APPEND_ID}) {
        options.AppendVal = suffix;
        for (const ReportKind kind : kAllLists) {
            SCOPED_TRACE(kind);
            // The result is not needed, as Print itself makes the checks.
            Print(kind, kA4);
        }
    }
}

TEST_F(ListPainterTest, ASortedListBreaksAfter57LinesAndIsShadedOnlyOnPaper) {
    AddGroup(57);
    const RecordedReport full = Print(RPT_BY_RIN);
    ASSERT_THAT(full, SizeIs(1));
    EXPECT_THAT(BodyOf(full[0]), SizeIs(57));
    EXPECT_THAT(ShadesOf(full[0]), SizeIs(9));
    EXPECT_EQ(ShadesOf(full[0]).at(0), std::pair(TopOf(3), TopOf(6)));
    EXPECT_THAT(full[0].Containing("Printed by"), SizeIs(1));

    // One person more than the page holds, who must open a second page. The preview also shows
    // that shading and the "Printed by" line belong to paper alone.
    AddGroup(1);
    const RecordedReport preview = Print(RPT_BY_RIN, kWide, Medium::Preview);
    ASSERT_THAT(preview, SizeIs(2));
    EXPECT_THAT(BodyOf(preview[1]), ElementsAre("58 B, Tom 1800"));
    EXPECT_THAT(preview[0].fills, IsEmpty());
    EXPECT_THAT(preview[0].Containing("Printed by"), IsEmpty());

    options.Shading = false;
    EXPECT_THAT(Print(RPT_BY_RIN).at(0).fills, IsEmpty());
}

TEST_F(ListPainterTest, EveryRowOfEveryGroupOfDuplicatesIsPrintedOnce) {
    // Page 1 has room for a last pair, and page 2 just lacks it. A group runs from page 3 one row
    // into page 4, where the next follows without a blank line and fills the page.
    for (const int size : {54, 2, 55, 58, 56, 2, 3, 2}) AddGroup(size);
    const RecordedReport report = Print(RPT_DUPLICATES);

    std::vector<size_t> rowsOnPage;
    int expectedRin = 0;
    for (const RecordedPage& page : report) {
        rowsOnPage.push_back(BodyOf(page).size());
        // Each row begins with its person's number, so counting up across the pages shows that no
        // row is lost, repeated or out of order.
        for (const std::string& row : BodyOf(page)) EXPECT_EQ(std::stoi(row), ++expectedRin);
    }
    // Page 1 takes 54 rows, a blank line and 2 rows, which makes 57 lines. On page 2, 55 rows and
    // a blank leave one line, too few for a pair. Page 3 holds 57 of the 58, and page 4 the last
    // one and the 56. Page 5 has 2 + 3 + 2 rows with blanks between.
    ASSERT_THAT(rowsOnPage, ElementsAre(56, 55, 57, 57, 7));
    EXPECT_THAT(ShadesOf(report[3]), IsEmpty());
    EXPECT_THAT(ShadesOf(report[4]), ElementsAre(std::pair(TopOf(2) - 81, TopOf(6) - 81)));
}

TEST_F(ListPainterTest, APersonsProblemsRunOnFromPageToPage) {
    // Each has four lines, so that the pages break after one, two and three of them.
    IndivRecord person = Person("Tom", "Reed", 'M');
    person.birth.date = Date(1900, 1, 1);
    // A birth in 1900 is later than the christening, the death and the wedding, all in 1800. That
    // makes three problems, and the last takes a second line for the marriage's number.
    person.christening.date = person.death.date = Date(1800, 1, 1);
    options.BaseMrin = 501;
    Lines expected;
    for (int rin = 1; rin <= 58; ++rin) {
        AddMarriage(AddPerson(person), 0, {}, person.death);
        const std::string who = std::to_string(rin) + " REED, Tom Birth date is later than ";
        expected.insert(expected.end(), {who + "christening date.", who + "death date.",
                                         who + "marriage date in marriage(s):",
                                         "MRIN: " + std::to_string(500 + rin)});
    }
    const RecordedReport report = Print(RPT_PROBLEMS);
    // There are 58 * 4 = 232 lines. Four full pages take 228, and the fifth has the four of the
    // last person.
    ASSERT_THAT(report, SizeIs(5));
    Lines printed;
    for (const RecordedPage& page : report) {
        // Before a page is added, the count so far must be a multiple of 57, so each earlier page
        // was full.
        EXPECT_EQ(printed.size() % 57, 0u);
        std::ranges::copy(BodyOf(page), std::back_inserter(printed));
    }
    EXPECT_EQ(printed, expected);
}

}  // namespace
}  // namespace test
