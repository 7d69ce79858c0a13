/*
 * Tests the ancestry and descendancy charts, which give each person a line, indented by
 * generation. The printed pages are read back into lines, whose order is compared with that of two
 * plain recursions over the same database, and whose references must name the page where the
 * person is in full. Smaller families are compared as sketches or exact texts, to check
 * connectors, years and shading. The last test skips printing and calls the page computation
 * itself, which keeps its result until it is released.
 */
#include <map>
#include <span>

#include "corestore/korveld/chart_pages.h"
#include "corestore/shared/queries.h"
#include "tests/reports/charts/chart_test.h"
#include "tests/support/hard_use.h"

namespace test {
namespace {

using namespace marrowfen;
using sample::AddMarriage;
using sample::AddPerson;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The left edge of a line without indent, which Sketch takes as column 0.
constexpr int kLeft = 350;

// One printed line. The RIN is 0 where the text has none, as for an unknown spouse, and printedOn
// is 0 unless the line refers to another page.
struct Line {
    std::string text;
    int page;
    int x;
    int32_t rin;
    bool isSpouse;
    int printedOn;
};

std::vector<Line> LinesOf(const RecordedReport& report) {
    std::vector<Line> lines;
    for (int page = 1; page <= std::ssize(report); ++page) {
        const RecordedPage& drawn = report[page - 1];
        // A page that shows the date begins with three title texts, which are not lines of the
        // chart. This relies on their being drawn first.
        const int titles = drawn.Find(" 7 Mar 2001") ? 3 : 0;
        for (const DrawnText& line : std::span(drawn.texts).subspan(titles)) {
            const size_t reference = line.text.find("Printed on Page ");
            lines.push_back({line.text, page, line.box.left, RinIn(line.text),
                             line.text.starts_with("sp: "),
                             reference == line.text.npos ? 0 : atoi(&line.text[reference + 16])});
        }
    }
    return lines;
}

std::vector<std::string> TextsOf(const RecordedReport& report) {
    std::vector<std::string> texts;
    for (const Line& line : LinesOf(report)) texts.push_back(line.text);
    return texts;
}

// Checks that nobody is in full twice and that each reference is true. Returns the RINs in order.
std::vector<int32_t> CheckedRins(const RecordedReport& report) {
    const std::vector<Line> lines = LinesOf(report);
    std::vector<int32_t> rins;
    std::map<int32_t, int> inFull;
    for (const Line& line : lines) {
        rins.push_back(line.rin);
        // Someone may be named as a spouse or in references many times; the remaining lines must
        // be unique.
        if (line.isSpouse || line.printedOn) continue;
        EXPECT_TRUE(inFull.emplace(line.rin, line.page).second) << line.text;
    }
    // A second pass, because a reference can come before the full line it names: a mother stands
    // below the whole ancestry of the father, where she may be met first. For someone never in
    // full the map gives page 0, which no reference matches.
    for (const Line& line : lines) {
        EXPECT_TRUE(!line.printedOn || line.printedOn == inFull[line.rin]) << line.text;
    }
    return rins;
}

// The two charts as plain recursions, without pages.
struct Expected {
    // Walks father, person, mother, which is the order of the lines from top to bottom. The start
    // is passed as its own child.
    void Ancestors(int32_t rin, int32_t child, int generationsLeft) {
        if (rin == 0) return;
        korveld::Parents parents;
        // A claim holds the child through whom someone is followed further. The first claim stays,
        // so when another child leads to the same person, that line is printed but its parents are
        // left out.
        if (claims.emplace(rin, child).first->second == child && generationsLeft > 1) {
            parents = korveld::ParentsOf(rin);
        }
        // The mother is claimed before the father's side is walked. If she is met there too, that
        // line is the reference and her place as mother is the full one.
        claims.emplace(parents.mother, rin);
        Ancestors(parents.father, rin, generationsLeft - 1);
        rins.push_back(rin);
        Ancestors(parents.mother, rin, generationsLeft - 1);
    }

    void Descendants(int32_t rin, int generationsLeft) {
        rins.push_back(rin);
        // The line is already added, so a second meeting leaves one line, without spouses or
        // children.
        if (!claims.emplace(rin, 0).second) return;
        for (int32_t mrin : korveld::MarriagesOf(rin)) {
            rins.push_back(korveld::CoupleOf(mrin).PartnerOf(rin));
            // The last generation still shows its spouses, but not its children.
            if (generationsLeft == 1) continue;
            for (int32_t child : korveld::ChildrenOf(mrin)) Descendants(child, generationsLeft - 1);
        }
    }

    std::map<int32_t, int32_t> claims;
    std::vector<int32_t> rins;
};

// The page as a typewriter would set it, three columns to an indent of 300.
std::vector<std::string> Sketch(const RecordedPage& page) {
    std::vector<std::string> rows;
    for (const Line& line : LinesOf({page})) {
        // Rows are 200 apart and y falls down the page: row 0 has its middle at -600, row 3 at
        // -1200.
        const int middle = -600 - 200 * static_cast<int>(rows.size());
        std::string row((line.x - kLeft) / 100, ' ');
        for (size_t column = 0; column < row.size(); ++column) {
            // Tells whether a vertical rule in this column passes through the height y.
            const auto crosses = [&](int y) {
                return std::ranges::any_of(page.lines, [&](const DrawnLine& l) {
                    return l.from.x == kLeft + 100 * int(column) && l.to.x == l.from.x &&
                           std::min(l.from.y, l.to.y) < y && y < std::max(l.from.y, l.to.y);
                });
            };
            // The row is probed 50 above and 50 below its middle. A rule found only above gives
            // index 1, a corner that ends here; only below gives 2, a corner that starts here;
            // both give 3, a rule that runs through.
            row[column] = " `,|"[crosses(middle + 50) + 2 * crosses(middle - 50)];
        }
        rows.push_back(row + line.text);
    }
    return rows;
}

class IndentedChartTest : public ChartTest {
protected:
    // For these two charts the index flag decides whether the later pages carry titles.
    static ReportParams From(int32_t rin, int generations = 199, bool titles = true) {
        return {.generations = generations, .startRin = rin, .index = titles};
    }
};

TEST_F(IndentedChartTest, ThePagesHoldEveryLineOnceAndTrueReferences) {
    const int32_t latest = AddInbredClan(13, 30, 5);
    // With 30 people to a generation, RIN 31 is the first of the second, so the father is a
    // founder.
    const int32_t founder = korveld::ParentsOf(31).father;
    // The clan has 13 generations: 199 lets every line run out, while 11 cuts them short.
    for (const auto& [generations, titles] : {std::pair(199, true), {11, false}}) {
        Expected up, down;
        up.Ancestors(latest, latest, generations);
        down.Descendants(founder, generations);
        for (const auto& [kind, start, rins] :
             {std::tuple(RPT_ANCESTRY, latest, up.rins), {RPT_DESCENDANCY, founder, down.rins}}) {
            const RecordedReport report =
                Print(kind, From(start, generations, titles), titles ? kLetter : kA4);
            // More than two pages, so that the second is not the last and must be full for the
            // counts below.
            ASSERT_GT(report.size(), 2u);
            EXPECT_THAT(CheckedRins(report), ElementsAreArray(rins));
            EXPECT_EQ(LinesOf({report[0]}).size(), 49u);
            EXPECT_EQ(LinesOf({report[1]}).size(), titles ? 49u : 52u);
            EXPECT_EQ(report[1].Find("Page  2") != nullptr, titles);
        }
    }
}

TEST_F(IndentedChartTest, ConnectorsJoinParentsAndChildren) {
    // The sketches hold bare names, without numbers or years.
    options.AppendVal = APPEND_NOTHING;
    const auto man = [](const char* name) { return AddPerson(name, "A", 'M'); };
    const auto woman = [](const char* name) { return AddPerson(name, "A", 'F'); };
    const int32_t abe = man("Abe"), bob = man("Bob"), cy = man("Cy"), dot = woman("Dot");
    AddMarriage(abe, woman("Ada"), {bob, woman("Bea")});
    AddMarriage(abe, 0, {man("Ben")});
    AddMarriage(bob, dot, {cy});
    AddMarriage(man("Dan"), woman("Di"), {dot});

    const RecordedPage ancestry = Print(RPT_ANCESTRY, From(cy)).front();
    EXPECT_TRUE(ancestry.Find("Ancestry Chart for Cy A"));
    // In the row of Ada, column 1 is the rule from Bob down to Cy, and the corner in column 4 ends
    // the rule that joins her to Abe.
    EXPECT_THAT(Sketch(ancestry), ElementsAre("    , Abe A",  //
                                              " , Bob A",     //
                                              " |  ` Ada A",  //
                                              "Cy A",         //
                                              " |  , Dan A",  //
                                              " ` Dot A",     //
                                              "    ` Di A"));

    const RecordedPage descendancy = Print(RPT_DESCENDANCY, From(abe)).front();
    EXPECT_TRUE(descendancy.Find("Descendants of Abe A"));
    // A spouse stands one column to the left of the children, right beside the rule that leads to
    // them.
    EXPECT_THAT(Sketch(descendancy), ElementsAre("Abe A",           //
                                                 " |sp: Ada A",     //
                                                 " | Bob A",        //
                                                 " |  |sp: Dot A",  //
                                                 " |  ` Cy A",      //
                                                 " | Bea A",        //
                                                 " |sp: UNKNOWN",   //
                                                 " ` Ben A"));
}

TEST_F(IndentedChartTest, ALineGivesTheYearsThatAreKnownAndIsShadedOnPaper) {
    using sample::Date, sample::Event;
    IndivRecord tom = sample::Person("Tom", "Reed", 'M');
    // Tom has neither birth nor death, so christening and burial take their places. Ann has both a
    // birth and a christening, and the birth wins.
    tom.christening = Event(Date(1820));
    tom.burial = Event(Date(1890));
    IndivRecord ann = sample::Person("Ann", "Hale", 'F');
    ann.birth = Event(Date(1822));
    ann.christening = Event(Date(1823));
    ann.death = Event(Date(1860));
    AddPerson(tom);
    AddMarriage(1, AddPerson(ann), {AddPerson("Kid", "Reed", 'M')}, Event(Date(1845)));
    AddMarriage(1, 0, {}, Event(Date(1862)));
    options.SuppressRINDesc = true;

    // One generation: the spouses are listed, but Kid is not.
    const RecordedReport report = Print(RPT_DESCENDANCY, From(1, 1));
    EXPECT_THAT(TextsOf(report),
                ElementsAre("Tom REED (c.1820 bu.1890)", "sp: Ann HALE (b.1822 m.1845 d.1860)",
                            "sp: UNKNOWN (m.1862)"));
    EXPECT_EQ(report[0].fills.size(), 3u);
    EXPECT_TRUE(Print(RPT_DESCENDANCY, From(1), kA4, platform::Medium::Preview)[0].fills.empty());
    options.Shading = false;
    EXPECT_TRUE(Print(RPT_DESCENDANCY, From(1))[0].fills.empty());
}

TEST_F(IndentedChartTest, ALongLoopOfTheWidestNamesEndsInAReferenceOnThePage) {
    constexpr int kLength = 198;
    for (int i = 0; i < kLength; ++i) AddWidestPerson('M');
    // The father of 1 is 2, that of 2 is 3, and that of 198 is 1 again, so that the 199th
    // generation closes the loop.
    for (int rin = 1; rin <= kLength; ++rin) AddWidestMarriage(rin % kLength + 1, 0, rin);
    options.AppendVal = APPEND_ID;
    options.AncestryIndent = options.DescendIndent = 9;

    // The deepest ancestor comes first, so the reference is on page 1 and the full line of RIN 1
    // is the last, on page 5. The descendancy runs the other way: it starts with RIN 1 and ends,
    // after a line for each man and each unknown wife, with the reference on page 9.
    EXPECT_THAT(PagesContaining(Print(RPT_ANCESTRY, From(1), kA4), "Printed on Page 5"),
                ElementsAre(1));
    EXPECT_THAT(PagesContaining(Print(RPT_DESCENDANCY, From(1), kA4), "Printed on Page 1"),
                ElementsAre(9));

    // Twenty generations share what the page can spare.
    const std::vector<Line> lines = LinesOf(Print(RPT_ANCESTRY, From(1, 20)));
    // The first line is the twentieth generation and the second his child, so the difference is
    // one indent.
    EXPECT_EQ(lines[0].x - lines[1].x, 277);
}

TEST_F(IndentedChartTest, TheComputationReturnsTheDepthsReached) {
    const int32_t own = AddPerson("Own", "Father", 'M');
    test::MakeOwnChild(directory, AddMarriage(own, 0), own);
    // Cy's parents are brother and sister, so that their parents are met twice.
    const int32_t abe = AddPerson("Abe", "A", 'M');
    const int32_t bob = AddPerson("Bob", "A", 'M'), dot = AddPerson("Dot", "A", 'F');
    AddMarriage(abe, AddPerson("Ada", "A", 'F'), {bob, dot});
    const int32_t cy = AddPerson("Cy", "A", 'M');
    AddMarriage(bob, dot, {cy});
    struct Case {
        int32_t rin;
        int16_t limit;
        int pages, deepest, cut;
    };
    const auto expect = [](const Case& c) {
        // The limit goes in and the depth reached comes out through the same variable. The cut
        // starts at -1, so that a 0 must have been written.
        int16_t generations = c.limit;
        int16_t cut = -1;
        EXPECT_EQ(DETERMINEANCPAGES(1, &generations, &cut, c.rin), c.pages) << c.rin;
        EXPECT_EQ(generations, c.deepest) << c.rin;
        EXPECT_EQ(cut, c.cut) << c.rin << " " << c.limit;
        // The pages outlive the call that computes them, so each case releases its own before the
        // next one starts.
        RELEASEANCPAGES();
        EXPECT_EQ(GETANCSTACK(1), nullptr);
    };
    // RIN 99 does not exist, which gives no pages and depth 0. Cy reaches three generations, and
    // meeting Abe and Ada twice cuts nothing, since they have no parents yet.
    for (const Case c : {Case{own, 199, 1, 2, 2},
                         {AddPerson("Al", "One", 'M'), 199, 1, 1, 0},
                         {99, 199, 0, 0, 0},
                         {cy, 199, 1, 3, 0}}) {
        expect(c);
    }
    // Only an ancestry that goes on further is cut short where it is met again.
    AddMarriage(AddPerson("Old", "A", 'M'), 0, {abe});
    for (const Case c : {Case{cy, 199, 1, 4, 3}, {cy, 3, 1, 3, 0}}) expect(c);
}

}  // namespace
}  // namespace test
