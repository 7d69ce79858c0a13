/*
 * Tests the pedigree charts by reading the recorded pages back as a reader would. Read turns each
 * chart page into boxes keyed by chart and position, and each index page into entries;
 * ExpectTrueNumbers then follows the references and continuation numbers between them and compares
 * the people with the relations in the database. Other tests look at the drawn texts themselves,
 * to check that the widest names and places keep clear of their neighbours and of the rules. Many
 * tests number their people so that the RIN equals the position: the parents of n are 2n and 2n +
 * 1. This works only while the database is empty when they begin.
 */
#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "corestore/korveld/chart_pages.h"
#include "corestore/korveld/relations.h"
#include "corestore/shared/queries.h"
#include "platform/text.h"
#include "reports/charts/pedigree_chart_layout.h"
#include "reports/charts/pedigree_fonts.h"
#include "reports/job/report_job.h"
#include "tests/reports/charts/chart_test.h"

namespace test {
namespace {

using namespace marrowfen;
using sample::AddMarriage;
using sample::AddPerson;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

using Place = std::pair<int, int>;  // Chart and position.

// Between a text and the next one on its row.
constexpr int kClearance = 39;  // A millimetre.
// Between a glyph and a rule: two dots at 300 dots an inch.
constexpr int kRuleClearance = 7;

// What a reader finds at one position of a chart.
struct Box {
    // Stays 0 where the position is empty, and ReadChart drops such boxes.
    int32_t rin = 0;
    std::optional<Place> sameAs;
    int continuesOn = 0;
};

// One row of the alphabetical index, with the place where it says the person stands.
struct IndexEntry {
    std::string name;
    int32_t rin;
    Place place;
};

struct Pedigree {
    std::map<Place, Box> boxes;  // Those with a name.
    std::vector<IndexEntry> index;
};

// The first bold text that lies in the area.
int NumberIn(const RecordedPage& page, const platform::Rect& area) {
    // Heights are negative below the top of the page, so the top of an area is its larger value. A
    // text must fit the area from side to side, but only its upper edge need lie within the
    // height. Without a match the result is 0, which the callers take as no number.
    for (const DrawnText& drawn : page.texts) {
        const platform::Rect& box = drawn.box;
        if (drawn.font.weight == pedigree_font::kBold.weight && box.left >= area.left &&
            box.right <= area.right && box.top <= area.top && box.top >= area.bottom) {
            return std::atoi(drawn.text.c_str());
        }
    }
    return 0;
}

Box ReadBox(const RecordedPage& page, const NameLine& line) {
    Box box;
    for (const DrawnText& drawn : page.texts) {
        // Texts of this box begin at its line or up to 15 to the right of it, which keeps out the
        // neighbouring columns.
        if (drawn.box.left < line.left || drawn.box.left > line.left + 15) continue;
        const int rise = drawn.box.top - line.y;
        // A name stands on its line, with its top at one of two heights above it. Texts without a
        // number after a hyphen are passed over.
        if ((rise == 135 || rise == 155) && RinIn(drawn.text)) box.rin = RinIn(drawn.text);
        // A reference hangs below the line. It names the position before the chart, so "no. 6 on
        // chart no. 1" fills the second member first and becomes Place(1, 6).
        if (Place at; rise < 0 && rise > -150 &&
                      sscanf(drawn.text.c_str(), "no. %d on chart no. %d", &at.second, &at.first)) {
            box.sameAs = at;
        }
    }
    return box;
}

void ReadChart(const RecordedPage& page, int gensPerPage, Pedigree& pedigree) {
    const auto layout = PedigreeChartLayout::ForChart(gensPerPage, page.PageSize());
    // The number of the chart stands in the upper right corner.
    const int chart = NumberIn(page, {layout.right - 400, 0, layout.right, -50});
    for (int position = 1; position <= layout.PositionCount(); ++position) {
        const NameLine line = layout.LineOf(position);
        Box box = ReadBox(page, line);
        // Only the last column can lead on to another chart; its number stands just under the
        // right end of the line.
        if (GenerationOf(position) == gensPerPage) {
            box.continuesOn = NumberIn(page, {line.right - 200, line.y, line.right, line.y - 60});
        }
        // A chart that continues another says in its heading where its first person came from. The
        // position is printed to the left of the chart number, so the areas are read from right to
        // left to fill the pair in its order.
        if (position == 1 && page.Find("on chart no.")) {
            const int left = layout.left;
            box.sameAs = {NumberIn(page, {left + 2750, -350, left + 3000, -400}),
                          NumberIn(page, {left + 1800, -350, left + 2110, -400})};
        }
        if (box.rin) {
            // Fails when two pages bear the same chart number, as their boxes would then share a
            // place.
            EXPECT_TRUE(pedigree.boxes.emplace(Place(chart, position), box).second);
        }
    }
}

Pedigree Read(const RecordedReport& report, int gensPerPage) {
    Pedigree pedigree;
    for (const RecordedPage& page : report) {
        if (!page.Find("Alphabetical Index")) {
            ReadChart(page, gensPerPage, pedigree);
            continue;
        }
        for (const std::string& row : page.Rows()) {
            IndexEntry entry;
            char name[20];
            // Reads rows such as "5 LINE, Jo 1900 2 2": RIN, surname, a skipped year, chart and
            // position. The skipped year is not counted, hence four fields. The row of a spouse
            // ends in a word instead of a position and is left out, and so would be people with
            // another given name than Jo.
            if (sscanf(row.c_str(), "%d %19[A-Z], Jo %*d %d %d", &entry.rin, name,
                       &entry.place.first, &entry.place.second) == 4) {
                entry.name = name;
                pedigree.index.push_back(entry);
            }
        }
    }
    return pedigree;
}

void CollectAncestors(int32_t rin, std::set<int32_t>& found) {
    // The person counts as found too. Stopping at someone already in the set keeps the walk finite
    // when the relations run in a loop.
    if (rin == 0 || !found.insert(rin).second) return;
    CollectAncestors(korveld::ParentsOf(rin).father, found);
    CollectAncestors(korveld::ParentsOf(rin).mother, found);
}

// Returns where each person stands in full.
std::map<int32_t, Place> ExpectTrueNumbers(const Pedigree& pedigree) {
    std::map<int32_t, Place> inFull;
    for (const auto& [place, box] : pedigree.boxes) {
        SCOPED_TRACE(testing::PrintToString(place));
        const auto [chart, position] = place;
        if (box.sameAs) {
            // The lookup throws when a reference leads to an empty position, which also fails the
            // test.
            const Box& target = pedigree.boxes.at(*box.sameAs);
            EXPECT_EQ(target.rin, box.rin);
            // A reference must lead straight to the full box, not to another reference.
            EXPECT_FALSE(target.sameAs);
            // The first box of a chart is a reference because the chart continues another one, so
            // the box it names must in turn name this chart. Elsewhere a reference just marks a
            // repeated ancestor.
            EXPECT_TRUE(position > 1 || target.continuesOn == chart);
        } else {
            EXPECT_TRUE(inFull.emplace(box.rin, place).second) << box.rin << " is doubled";
        }
        // The same link seen from the other end: the chart named here must begin with a reference
        // back to this box.
        if (box.continuesOn) {
            EXPECT_EQ(pedigree.boxes.at({box.continuesOn, 1}).sameAs, place);
        }
        // Within a chart the child of position 13 is at 6, and as 13 is odd this must be the
        // mother. The lookup also demands that the child's box is filled.
        if (position > 1) {
            const auto parents = korveld::ParentsOf(pedigree.boxes.at({chart, position / 2}).rin);
            EXPECT_EQ(box.rin, position % 2 == 0 ? parents.father : parents.mother);
        }
    }
    return inFull;
}

class PedigreeChartTest : public ChartTest {
protected:
    // One chart and no index. Its generations are as many as fit the page.
    static ReportParams Single(int32_t rin, int gensPerPage = 4) {
        return {.type = PEDTYPE_SINGLE,
                .generations = gensPerPage,
                .startRin = rin,
                .gensPerPage = gensPerPage};
    }
    static ReportParams Cascading(int32_t rin, int gensPerPage = 4, int generations = 199) {
        return {.type = PEDTYPE_CASCADING,
                .generations = generations,
                .startRin = rin,
                .gensPerPage = gensPerPage,
                .index = true};
    }
    // RIN 1 and his fathers.
    static void AddMaleLine(int length) {
        // Each man after the first becomes the father of the man added before him, so RIN n stands
        // n - 1 generations above RIN 1.
        for (int i = 0; i < length; ++i) {
            const int32_t man = AddPerson("Jo", "Line", 'M', 1900);
            if (i > 0) AddMarriage(man, 0, {man - 1});
        }
    }
};

TEST_F(PedigreeChartTest, EveryAncestorStandsInFullOnceAndEveryNumberLeadsThere) {
    const int32_t start = AddInbredClan(13, 30, 5);
    std::set<int32_t> ancestors;
    CollectAncestors(start, ancestors);
    // More than 110 names take at least three index pages of 55.
    ASSERT_GT(ancestors.size(), 110u);

    for (const auto& [gensPerPage, size] : {std::pair(4, kLetter), {5, kA4}, {6, kLetter}}) {
        SCOPED_TRACE(gensPerPage);
        ReportParams params = Cascading(start, gensPerPage);
        params.firstChart = params.sameAsChart = 7;
        // The seventh chart numbered from here is 65536.
        params.contChart = 65530;  // So that the numbers pass 16 bits.
        const Pedigree pedigree = Read(Print(RPT_PEDIGREE, params, size), gensPerPage);
        const std::map<int32_t, Place> inFull = ExpectTrueNumbers(pedigree);

        // As many people in full as there are ancestors, and as many index rows: nobody is lost or
        // listed twice.
        EXPECT_EQ(inFull.size(), ancestors.size());
        EXPECT_EQ(pedigree.index.size(), ancestors.size());
        // The index must give the place in full, never that of a reference.
        for (const IndexEntry& entry : pedigree.index) EXPECT_EQ(entry.place, inFull.at(entry.rin));
        EXPECT_TRUE(std::ranges::is_sorted(pedigree.index, {}, &IndexEntry::name));
    }
}

TEST_F(PedigreeChartTest, TheChartsEndWithTheLastGenerationAskedFor) {
    AddMaleLine(200);
    struct Case {
        int gensPerPage, generations, charts;
    };
    // A chart begins with someone from the last column of another, so each further chart adds one
    // generation less than it shows. Five generations at four to a page need 2 charts, since one
    // holds 4 and two hold 7; 199 at six to a page need 40, which reach 201.
    for (const Case c : {Case{4, 1, 1}, {4, 4, 1}, {4, 5, 2}, {5, 10, 3}, {6, 199, 40}}) {
        SCOPED_TRACE(c.generations);
        const RecordedReport report =
            Print(RPT_PEDIGREE, Cascading(1, c.gensPerPage, c.generations));
        const Pedigree pedigree = Read(report, c.gensPerPage);
        // In a male line each generation is one person, so people in full, index rows and
        // generations are equal in number.
        EXPECT_EQ(std::ssize(ExpectTrueNumbers(pedigree)), c.generations);
        EXPECT_EQ(std::ssize(pedigree.index), c.generations);
        // The index takes 55 names to a page, rounded up: 199 names make 4 pages, for 44 in all.
        EXPECT_EQ(std::ssize(report), c.charts + (c.generations + 54) / 55);
    }
    const Pedigree single = Read(Print(RPT_PEDIGREE, Single(1)), 4);
    // Position 8 is RIN 4, whose father is known, yet a single chart must not point to a next one.
    EXPECT_EQ(single.boxes.at({1, 8}).continuesOn, 0);
}

TEST_F(PedigreeChartTest, AnIndexAloneHas55NamesToAPageAndTheChartsNumbers) {
    AddMaleLine(110);
    ReportParams params = Cascading(1);
    params.indexOnly = true;
    // Exactly two full pages, so that the spouse added below has to open a third.
    EXPECT_EQ(Print(RPT_PEDIGREE, params).size(), 2u);

    params.mrin = AddMarriage(1, AddPerson("Ann", "Zeller", 'F'));
    const RecordedReport report = Print(RPT_PEDIGREE, params);
    ASSERT_EQ(report.size(), 3u);
    // RIN 4 at position 8 of chart 1 begins chart 2, where his father RIN 5 has position 2. The
    // numbers are those of the charts, although none are printed.
    EXPECT_THAT(report[0].Rows(), Contains("5 LINE, Jo 1900 2 2"));
    EXPECT_THAT(report[2].Rows(),
                IsSupersetOf({"111 ZELLER, Ann 1 Spouse", " 7 Mar 2001 Page  3"}));
}

TEST_F(PedigreeChartTest, ADoubleAncestorStandsWhereTheWalkOrElseTheDrawingMeetsHimFirst) {
    AddMaleLine(4);
    const int32_t mother = AddPerson("Ann", "Line", 'F');
    ASSERT_EQ(DLLSETRELATION(1, mother, REL_MOTHER, 0), 1);
    // Marriage 3 is that of RIN 4, so he becomes the father of both RIN 3 and the mother. He is
    // met at position 8 on the father's side and at position 6 on the mother's.
    sample::AddChild(3, mother);
    // Emptied so that the check below sees only what printing a single chart reports.
    host.progress.clear();

    ReportParams params = Single(1);
    // Without an index the full box is at position 6 and the one at 8 refers to it.
    EXPECT_EQ(Read(Print(RPT_PEDIGREE, params), 4).boxes.at({1, 8}).sameAs, Place(1, 6));
    EXPECT_TRUE(host.progress.empty());
    params.index = true;
    // With an index the father's side comes first, so the roles of the two boxes are exchanged.
    EXPECT_EQ(Read(Print(RPT_PEDIGREE, params), 4).boxes.at({1, 6}).sameAs, Place(1, 8));
}

TEST_F(PedigreeChartTest, AManWhoIsHisOwnAncestorEndsInAReference) {
    AddMaleLine(6);
    // RIN 1 becomes the father of RIN 6, the top of his own line.
    AddMarriage(1, 0, {6});
    const Pedigree pedigree = Read(Print(RPT_PEDIGREE, Cascading(1)), 4);
    EXPECT_EQ(ExpectTrueNumbers(pedigree).size(), 6u);
    // Chart 2 begins with RIN 4, so 5 is at position 2, 6 at 4 and the returning RIN 1 at 8.
    EXPECT_EQ(pedigree.boxes.at({2, 8}).sameAs, Place(1, 1));
}

TEST_F(PedigreeChartTest, ABoxTellsEventsWeddingAndOrdinances) {
    using sample::Date, sample::Event;
    IndivRecord root = sample::Person("Tom", "Reed", 'M');
    // With a christening and a burial but no birth or death, the box must show the first two and
    // label them accordingly.
    root.christening = Event(Date(1850, 3, 12), "Dover, Kent");
    root.burial = Event(Date(1901));
    root.endowment.date = Date(1950);
    ReportParams params = Single(AddPerson(root));
    params.mrin = AddMarriage(1, AddPerson("Ann", "Hale", 'F'), {}, Event(Date(1875), "Deal"));
    // The second marriage has no husband. With the base of 101 it is printed as 102, and the first
    // as 101.
    AddMarriage(0, AddPerson("Eve", "Moss", 'F'), {1});
    options.BaseMrin = 101;
    options.ShowVesk = true;
    options.submitter = {"Ida Reed", {"1 Mill Lane"}, "555 0100"};

    const RecordedPage page = Print(RPT_PEDIGREE, params).front();
    EXPECT_THAT(page.Strings(),
                IsSupersetOf({"Tom REED-1", "Ann HALE-2", "12 Mar 1850", "Dover, Kent", "1901",
                              "1875   -- 101", "Deal", "Ordinance Codes:", "Ida Reed",
                              "1 Mill Lane", "555 0100", " 7 Mar 2001"}));
    // Christened, endowed, buried; and the wedding of a lone mother stands in the father's box.
    EXPECT_THAT(page.Rows(), Contains("E"));
    for (const auto& [fact, label] : {std::pair("12 Mar 1850", "C"), {"1901", "B"}}) {
        // The label is drawn two texts before its date, so this depends on the order of drawing.
        EXPECT_EQ((page.Find(fact) - 2)->text, label);
    }
    EXPECT_EQ(page.Find("-- 102")->box.top, -2620 - 360);

    // The same people again with the numbers, the submitter and the ordinance codes switched off;
    // names and dates have to remain.
    options.PedSuppressRIN = options.PedSuppressMRIN = true;
    options.PedIncludeSubmit = options.ShowVesk = false;
    const RecordedPage bare = Print(RPT_PEDIGREE, params).front();
    EXPECT_THAT(bare.Strings(), IsSupersetOf({"Tom REED", "1875", " 7 Mar 2001"}));
    for (const char* gone : {"--", "Ida", "Ordinance"}) {
        EXPECT_THAT(bare.Containing(gone), ElementsAre());
    }
    EXPECT_THAT(bare.Strings(), Not(Contains("E")));
}

TEST_F(PedigreeChartTest, TheWidestFactsStayInTheirBoxes) {
    // Sixty-three people fill a chart of six generations completely.
    for (int position = 1; position < 64; ++position) {
        AddWidestPerson(IsMothersPosition(position) ? 'F' : 'M');
    }
    for (int child = 1; child < 32; ++child) AddWidestMarriage(2 * child, 2 * child + 1, child);
    // Gives RIN 63 the parents 2 and 3. Otherwise nobody in the sixth column would have parents,
    // and a chart of six generations would have no continuation and no repeated ancestors.
    AddWidestMarriage(2, 3, 63);
    options.ShowVesk = true;
    options.AppendVal = APPEND_ID;
    options.BaseMrin = 90000;
    const std::string wide(40, 'W');
    options.submitter = {wide, {wide, wide, wide}, std::string(25, '8')};

    for (int gensPerPage : {4, 5, 6}) {
        for (platform::Size size : {kLetter, kA4, {7750, 10200}}) {
            SCOPED_TRACE(platform::Format("%d generations, %d wide", gensPerPage, size.width));
            ReportParams params = Cascading(1, gensPerPage);
            // Five digits make the chart numbers wide too. The continuing charts start one higher,
            // as 90000 is already the first chart.
            params.firstChart = params.contChart = params.sameAsChart = 90000;
            ++params.contChart;
            // Nor do they come near those of the next column, such as its position numbers.
            for (const RecordedPage& page : Print(RPT_PEDIGREE, params, size)) {
                EXPECT_THAT(page.CrowdedTexts(kClearance), ElementsAre());
            }
        }
    }
}

// A place that is cut to its room ends at most a narrow letter short of it. The position numbers of
// the next column stand at the level of some rows, and the room ends clear of them.
TEST_F(PedigreeChartTest, EveryFactEndsClearOfTheNextColumn) {
    // Seven generations, so that even six to a page leave charts to follow and numbers to print
    // beside the last column.
    for (int position = 1; position < 128; ++position) {
        IndivRecord person = sample::Person("Jo", "Cut", IsMothersPosition(position) ? 'F' : 'M');
        // Places have 16 letters of which 4 to 13 are wide, position 9 having 13 of W and 3 of i.
        // The varying mix makes the cut fall at many different widths.
        const int wide = 4 + position % 10;
        person.birth = person.death = sample::Event(
            sample::Date(1890, 7, 1), std::string(wide, 'W') + std::string(16 - wide, 'i'));
        AddPerson(person);
    }
    for (int child = 1; child < 64; ++child) {
        const int wide = 4 + child % 7;
        // The wedding places vary in the same way, but begin with a short part.
        AddMarriage(2 * child, 2 * child + 1, {child},
                    sample::Event(sample::Date(1889),
                                  "Ely, " + std::string(wide, 'W') + std::string(16 - wide, 'i')));
    }
    for (platform::Size size : {kLetter, kA4, {7750, 10200}}) {
        for (int gensPerPage : {4, 5, 6}) {
            SCOPED_TRACE(platform::Format("%d generations, %d high", gensPerPage, size.height));
            for (const RecordedPage& page : Print(RPT_PEDIGREE, Cascading(1, gensPerPage), size)) {
                EXPECT_THAT(page.CrowdedTexts(kClearance), ElementsAre());
            }
        }
    }
}

// The room a number takes is taken only from the texts beside it: elsewhere a long name or place
// keeps its first word whole, as far as its line reaches.
TEST_F(PedigreeChartTest, OnlyTheTextsBesideANumberMakeRoomForIt) {
    // The literal is split after the accented letter because a hexadecimal escape takes in every
    // hex digit that follows, and the next letters are b, e and c.
    const EventValue place = sample::Event(sample::Date(1890, 7, 1),
                                           "Trois-Rivi\xE8res, Saint-Maurice, Qu\xE9"
                                           "bec, Canada");
    for (int position = 1; position < 64; ++position) {
        IndivRecord person = sample::Person("Marguerite Ang\xE9lique", "Tremblay",
                                            IsMothersPosition(position) ? 'F' : 'M');
        person.birth = person.death = place;
        AddPerson(person);
    }
    for (int child = 1; child < 32; ++child) AddMarriage(2 * child, 2 * child + 1, {child}, place);

    const auto isNumber = [](const DrawnText& drawn) {
        return drawn.font == pedigree_font::kBold && std::isdigit(drawn.text[0]);
    };
    // As "M A TREMBLAY-2" or "T, S, Q, Canada".
    const auto beginsWithAnInitial = [](const std::string& text) {
        return text.size() > 1 && std::isupper(text[0]) && (text[1] == ' ' || text[1] == ',');
    };
    for (platform::Size size : {kLetter, kA4, {7750, 10200}}) {
        for (int gensPerPage : {4, 5, 6}) {
            SCOPED_TRACE(platform::Format("%d generations, %d high", gensPerPage, size.height));
            const RecordedPage page = Print(RPT_PEDIGREE, Single(1, gensPerPage), size).front();
            const int column = PedigreeChartLayout::ForChart(gensPerPage, size).columnWidth;
            int beside = 0;
            int apart = 0;
            for (const DrawnText& text : page.texts) {
                // A name may be set smaller.
                const bool isFact = text.font.face == pedigree_font::kFacts.face &&
                                    text.font.weight == pedigree_font::kFacts.weight;
                // Dates begin with a digit and are never shortened to initials, so only names and
                // places go on.
                if (!isFact || std::isdigit(text.text[0])) continue;
                const platform::Rect& box = text.box;
                // A number counts as beside the text when it begins further right, within one
                // column width, and the two overlap in height: the higher of the lower edges is
                // below the lower of the upper edges.
                const bool crowded = std::ranges::any_of(page.texts, [&](const DrawnText& number) {
                    return isNumber(number) && number.box.left > box.left &&
                           number.box.left < box.left + column &&
                           std::max(box.bottom, number.box.bottom) <
                               std::min(box.top, number.box.top);
                });
                if (crowded) {
                    // These may be shortened, so they are only counted.
                    ++beside;
                    continue;
                }
                ++apart;
                EXPECT_FALSE(beginsWithAnInitial(text.text)) << text;
            }
            // Both kinds are met: on six generations, the fathers of the fifth beside the
            // numbers of the sixth.
            EXPECT_GT(apart, 30);
            EXPECT_GT(beside, gensPerPage == kMostGensPerPage ? 8 : 0);
        }
    }
}

// A name that its line cannot hold is set smaller, and only then do its given names shrink; a
// surname that is still too wide would end in an ellipsis, so that the number after it cannot pass
// for its end. The widest surnames stay whole, on every paper, wherever they stand: the root, the
// spouse, every generation.
TEST_F(PedigreeChartTest, ANameIsWholeOrItsCutShows) {
    // People are given these in turn by position, so the RIN read from the page tells which
    // surname to expect.
    const char* const surnames[] = {"M\xFCller-\330degaard", "\xC5str\xF6m-\xCDsaksson",
                                    "\xC9gypq-Lindqvist", "Wwwwwwwwwwwwwwww"};
    for (int position = 1; position < 64; ++position) {
        AddPerson(sample::Person(IsMothersPosition(position) ? "\xC9lly \xC5sa" : "Qyjpg Jypq",
                                 surnames[position % 4], IsMothersPosition(position) ? 'F' : 'M'));
    }
    for (int child = 1; child < 32; ++child) AddMarriage(2 * child, 2 * child + 1, {child});
    ReportParams params = Single(1, kMostGensPerPage);
    params.mrin = AddMarriage(1, AddPerson("\xC5sa", surnames[3], 'F'));

    for (const platform::Size size : {kLetter, kA4, kA5, {7750, 10200}}) {
        for (int gensPerPage : {4, 5, 6}) {
            SCOPED_TRACE(platform::Format("%d generations, %d high", gensPerPage, size.height));
            params.gensPerPage = gensPerPage;
            const RecordedPage page = Print(RPT_PEDIGREE, params, size).front();
            int names = 0, smaller = 0;
            for (const DrawnText& drawn : page.texts) {
                // The surnames have hyphens of their own, and a wedding's number has two.
                const size_t hyphen = drawn.text.rfind('-');
                const bool isName = drawn.font.face == platform::Face::TimesNewRoman &&
                                    hyphen != std::string::npos && !drawn.text.starts_with('-');
                if (!isName) continue;
                // Taken after the last hyphen. RinIn would stop at the first, inside the surname.
                const int32_t rin = std::atoi(&drawn.text[hyphen + 1]);
                ++names;
                const std::string number = '-' + std::to_string(rin);
                const std::string surname = platform::StoredUpper(surnames[rin % 4]);
                // The surname must stand complete in capitals right before the hyphen and number,
                // or else the mark of a cut must.
                const bool whole = drawn.text.ends_with(surname + number);
                const bool marked = drawn.text.ends_with("\x85" + number);
                EXPECT_TRUE(whole || marked) << drawn;
                // The root keeps his first given name whole and at least the initial of the
                // second. For the others the empty prefix asks nothing.
                EXPECT_TRUE(drawn.text.starts_with(rin == 1 ? "Qyjpg J" : "")) << drawn;
                smaller += drawn.font.height < pedigree_font::kFacts.height;
            }
            EXPECT_EQ(names, (1 << gensPerPage) - 1);
            // Smaller type must occur on charts with more than the fewest generations and must not
            // occur on those with the fewest.
            EXPECT_EQ(smaller > 0, gensPerPage > kFewestGensPerPage);
        }
    }
}

// From the accent over a capital to the foot of a "y", clear of the rules as they are drawn: names
// on their lines, facts under them, references, numbers and the index, and on the blank form
// without touching them.
TEST_F(PedigreeChartTest, NoTextTouchesARule) {
    using sample::Date, sample::Event;
    const EventValue place = Event(Date(1890, 7, 1),
                                   "\xC9"
                                   "py, Quy");
    // Seven generations, so that the charts of each size continue and the pages carry those
    // numbers as well.
    for (int position = 1; position < 128; ++position) {
        IndivRecord person = sample::Person("Jy",
                                            IsMothersPosition(position) ? "\xC5ngqvist"
                                                                        : "\xD6"
                                                                          "gilvy",
                                            "FM"[position % 2]);
        person.birth = person.death = place;
        person.baptism.date = person.endowment.date = person.sealingToParents.date = Date(1950);
        AddPerson(person);
    }
    // Numbers 12 and 13 are brothers, so that the parents of 12 are told as references.
    for (int child = 1; child < 64; ++child) {
        // Child 12 gets the same parents as 13, RINs 26 and 27.
        const int father = 2 * (child == 12 ? 13 : child);
        AddMarriage(father, father + 1, {child}, place);
    }
    const int32_t spouse = AddPerson("Gwyn",
                                     "\xC5"
                                     "by",
                                     'F');
    const int32_t mrin = AddMarriage(1, spouse, {}, place);
    options.ShowVesk = options.PedIncludeSubmit = true;
    options.submitter = {"\xC9mily Gray",
                         {"\xC5"
                          "by Quay",
                          "Yppy", "\xC9ly"},
                         "(555) 0199"};

    for (platform::Size size : {kLetter, kA4, {7750, 11290}, {7750, 10200}}) {
        for (int gensPerPage : {4, 5, 6}) {
            SCOPED_TRACE(platform::Format("%d generations, %d high", gensPerPage, size.height));
            ReportParams params = Cascading(1, gensPerPage);
            params.mrin = mrin;
            for (const RecordedPage& page : Print(RPT_PEDIGREE, params, size)) {
                EXPECT_THAT(page.TextsOnRules(kRuleClearance), ElementsAre());
            }
        }
        SCOPED_TRACE(platform::Format("blank form, %d high", size.height));
        // Its footer's raised mark comes near the rule over it on a short page.
        EXPECT_THAT(Print(RPT_PEDIGREE, {.type = PEDTYPE_BLANK}, size)[0].TextsOnRules(),
                    ElementsAre());
    }
}

TEST_F(PedigreeChartTest, TheBlankFormIsOnePageWhateverTheDatabaseHolds) {
    options.ShowVesk = true;
    for (platform::Size size : {kLetter, kA4, {7750, 10200}}) {
        const RecordedReport report = Print(RPT_PEDIGREE, {.type = PEDTYPE_BLANK}, size);
        ASSERT_EQ(report.size(), 1u);
        // A form of four generations has 15 boxes. Weddings belong to the seven fathers and to the
        // first person, which makes 8, and the last column has 8 lines that can continue.
        EXPECT_EQ(report[0].Containing("Born/Chr:").size(), 15u);
        EXPECT_EQ(report[0].Containing("Married:").size(), 8u);
        EXPECT_EQ(report[0].Containing("Cont. on").size(), 8u);
        EXPECT_THAT(report[0].Strings(),
                    IsSupersetOf({"(Mother of no. 7)", "Printed by Marrowfen"}));
    }
}

TEST_F(PedigreeChartTest, TheJobReleasesItsPagesAndSaysWhenThereAreNone) {
    AddMaleLine(2);
    {
        CReportJob job(RPT_PEDIGREE, Cascading(1), options);
        Record(job);
        EXPECT_TRUE(GETPEDSTACK(2) && GETINDEXREC(1) && ISPEDDUP(2));
    }
    EXPECT_FALSE(GETPEDSTACK(1) || GETINDEXREC(0) || ISPEDDUP(1));

    for (ReportKind kind : {RPT_PEDIGREE, RPT_ANCESTRY, RPT_DESCENDANCY, RPT_FAMILY_REUNION}) {
        // RIN 99 does not exist here, so each kind of report must come out without pages and show
        // one message.
        CReportJob job(kind, Cascading(99), options);
        EXPECT_TRUE(Record(job).empty());
        EXPECT_THAT(host.TakeTexts(), ElementsAre("Nothing to report!"));
    }
}

}  // namespace
}  // namespace test
