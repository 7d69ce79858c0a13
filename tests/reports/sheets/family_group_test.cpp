/*
 * Checks the family group sheet by its recorded texts, rules and fills. FamilyGroupRecord prints
 * the sheet that params and options describe, so a test sets up people and settings first and
 * prints last. TextAfter reads a row by its label, from left to right. FormLayouts repeats its
 * tests for each layout, and PrintEveryWay runs a check over four papers, with and without
 * ordinances, looking for loose ends of rules on the way.
 */
#include <map>

#include "corestore/korveld/sheet_pages.h"
#include "platform/text.h"
#include "tests/reports/sheets/sheet_test.h"

namespace test {
namespace {

using namespace marrowfen;
using sample::AddMarriage;
using sample::AddPerson;
using sample::Date;
using sample::Event;
using testing::ElementsAre;
using testing::IsEmpty;

// Tests the box that the line spans, ends included. For a level or upright rule that is the rule
// itself; a slanting one would claim its whole box. The thickness plays no part.
bool Touches(const DrawnLine& line, platform::Point point) {
    return point.x >= std::min(line.from.x, line.to.x) &&
           point.x <= std::max(line.from.x, line.to.x) &&
           point.y >= std::min(line.from.y, line.to.y) &&
           point.y <= std::max(line.from.y, line.to.y);
}

// Ends of rules that touch no other rule.
int LooseEnds(const RecordedPage& page) {
    int loose = 0;
    for (const DrawnLine& line : page.lines) {
        for (const platform::Point end : {line.from, line.to}) {
            // Adds 1 for an end that no other rule reaches, so a rule counts 0, 1 or 2. Rules are
            // compared by value: a second copy of the same rule does not make its ends count as
            // joined.
            loose += std::ranges::none_of(page.lines, [&](const DrawnLine& other) {
                return other != line && Touches(other, end);
            });
        }
    }
    return loose;
}

// The texts to the right of a label, after skipping so many of its occurrences.
std::string TextAfter(const RecordedPage& page, std::string_view label, int skip) {
    for (const DrawnText& anchor : page.texts) {
        // The count goes down only at a matching label, since the second test is not reached
        // otherwise. A skip of 2 thus passes two "Born" labels, the husband's and the wife's, and
        // stops at the first child's.
        if (anchor.text != label || skip-- > 0) continue;
        // The map sorts the texts by their left edges, whatever order they were drawn in. Of two
        // that start at the same place, the later one replaces the earlier.
        std::map<int, std::string_view> line;
        for (const DrawnText& drawn : page.texts) {
            // Tops in one row may differ a little where the print differs in size. With a label
            // 150 high, anything less than 100 up or down still counts as the same row.
            const bool level =
                std::abs(drawn.box.top - anchor.box.top) < anchor.font.height * 2 / 3;
            if (level && drawn.box.left > anchor.box.left) line[drawn.box.left] = drawn.text;
        }
        std::string text;
        for (const auto& [left, part] : line) text.append(text.empty() ? "" : "|").append(part);
        return text;
    }
    // Keeps a label that is not on the page apart from one with nothing to its right, which gives
    // an empty string.
    return "no such label";
}

class FamilyGroupRecord : public SheetTest {
protected:
    RecordedReport Print(platform::Size paper = kLetter) {
        return SheetTest::Print(RPT_FAMILY_GROUP, paper);
    }

    // Each date's day tells which it is.
    static int32_t AddDatedPerson(std::string_view given, char sex, int year) {
        IndivRecord person = sample::Person(given, "Reed", sex);
        person.birth = Event(Date(year, 1, 1), "Fenby");
        person.christening = Event(Date(year, 1, 2), "Kirk");
        person.death = Event(Date(year, 1, 3), "Holm");
        person.burial = Event(Date(year, 1, 4), "Yard");
        person.baptism.date = Date(1990, 1, 5);
        person.endowment.date = Date(1990, 1, 6);
        person.sealingToParents.date = Date(1990, 1, 7);
        // Only the baptism gets a temple, so NORTH must turn up in that row and not in the other
        // ordinances'.
        platform::SetField(person.baptism.temple, "NORTH");
        return AddPerson(person);
    }
};

TEST_F(FamilyGroupRecord, EachFactStandsInItsCell) {
    const int32_t husband = AddDatedPerson("Tom", 'M', 1800);
    const int32_t child = AddDatedPerson("Eve", 'F', 1830);
    const int32_t father = AddDatedPerson("Abe", 'M', 1770);
    AddMarriage(father, AddPerson("Sal", "Moss", 'F'), {husband});
    params.mrin =
        AddMarriage(husband, AddPerson("Ann", "Sedge", 'F'), {child}, Event(Date(1825), "Ely"));
    AddMarriage(AddPerson("Ned", "Rush", 'M'), child, {}, Event(Date(1850), "Wick"));
    // Eve's second marriage has no husband. It is the one listed on page 2 as UNKNOWN, under her
    // own heading.
    AddMarriage(0, child, {}, Event(Date(1860)));
    options.FgrLayout = 1;
    options.ShowVesk = options.FgrOtherMarr = params.otherMarriages = true;
    // The four marriages, in the order they were added, are printed as 100 to 103, so this sheet,
    // for the second of them, is headed 101.
    options.BaseMrin = 100;
    options.submitter = {"May Fenn", {"1 Dyke Road"}, "555 0100"};

    const RecordedReport report = Print();

    ASSERT_EQ(report.size(), 2u);
    const struct {
        const char* label;
        int skip;
        const char* after;
    } kRows[] = {
        {"Family Group Record", 0, "- 101|Page 1 of 2"},
        {"Husband", 0, "Tom REED-1|See \"Other Marriages\""},
        {"Born", 0, "1 Jan 1800|Place|Fenby|Vesk ordinance dates|Temple"},
        {"Chris'd", 0, "2 Jan 1800|Place|Kirk|Baptized|5 Jan 1990|NORTH"},
        {"Died", 0, "3 Jan 1800|Place|Holm|Endowed|6 Jan 1990"},
        {"Buried", 0, "4 Jan 1800|Place|Yard|SealPar|7 Jan 1990"},
        {"Married", 0, "1825|Place|Ely|SealSp"},
        {"Husband's father", 0, "Abe REED-3|MRIN: 100|x|Deceased"},
        {"Husband's mother", 0, "Sal MOSS-4|Deceased"},
        {"1", 0, "F|Eve REED-2|x|See \"Other Marriages\""},
        {"Born", 2, "1 Jan 1830|Place|Fenby|Baptized|5 Jan 1990|NORTH"},
        {"Died", 2, "3 Jan 1830|Place|Holm|SealPar|7 Jan 1990"},
        {"Spouse", 0, "Ned RUSH-6|MRIN: 102"},
        {"Married", 1, "1850|Place|Wick|SealSp"},
        {"Your Name", 0, "May Fenn"},
        {"Phone", 0, "555 0100|Date prepared| 7 Mar 2001"},
    };
    for (const auto& [label, skip, after] : kRows) {
        EXPECT_EQ(TextAfter(report[0], label, skip), after) << label;
    }
    EXPECT_THAT(report[1].Rows(),
                testing::IsSupersetOf({"CHILD  1 - Eve REED-2", "1860 UNKNOWN MRIN:  103"}));
}

TEST_F(FamilyGroupRecord, OptionsLeaveOutWhatTheyName) {
    // Eve is added in a statement of her own because the tests below look for her as REED-1. Ann
    // and Bob are both added within one call, where the order of evaluating arguments is not
    // fixed.
    const int32_t child = AddPerson("Eve", "Reed", 'F');
    params = {
        .type = FGRTYPE_CASCADING, .generations = 1, .startRin = child, .member = FGRMEMBER_CHILD};
    params.mrin =
        AddMarriage(0, AddPerson("Ann", "Sedge", 'F'), {AddPerson("Bob", "Reed", 'M'), child});
    AddMarriage(0, child);
    options.FgrMarkDirect = options.ShowVesk = true;
    const RecordedPage with = Print()[0];
    options.FgrMarkDirect = options.ShowVesk = options.Shading = options.FgrIncludeSubmit = false;
    options.FgrSuppressRIN = options.FgrSuppressMRIN = true;
    const RecordedPage without = Print()[0];

    for (const char* part : {"X", "Vesk", "Baptized", "Your Name", "REED-1", "MRIN", "- 1"}) {
        // Each part must first be found with the options on. Otherwise a misspelt text would pass
        // the second check without proving anything.
        EXPECT_THAT(with.Containing(part), testing::Not(IsEmpty())) << part;
        EXPECT_THAT(without.Containing(part), IsEmpty()) << part;
    }
    // Heights fall down the page, so the mark begins below the top of Eve's name. That rules out
    // the row of Bob, the child before her.
    EXPECT_LT(with.Find("X")->box.top, with.Find("Eve REED-1")->box.top);
    EXPECT_EQ(with.fills.size(), 3u);
    EXPECT_THAT(without.fills, IsEmpty());
    // The date is printed even when the submitter's part is left out.
    EXPECT_TRUE(without.Find(" 7 Mar 2001"));
}

TEST_F(FamilyGroupRecord, AMissingHusbandsNameIsAskedForAndTheWeddingStillShown) {
    params.mrin = AddMarriage(0, AddPerson("Ann", "Sedge", 'F'), {}, Event(Date(1825), "Ely"));

    const RecordedPage page = Print()[0];

    // The husband's empty cell prints a caption to be filled in. The wife's name is known, so hers
    // has none, which the absence of "Maiden" shows.
    EXPECT_TRUE(page.Find("Given name(s)") && !page.Find("Maiden"));
    EXPECT_TRUE(page.Find("1825") && page.Find("Ely"));
}

TEST_F(FamilyGroupRecord, OnlyAListThatGoesOnIsCalledContinued) {
    const int32_t husband = AddPerson("Tom", "Reed", 'M');
    params.mrin = AddMarriage(husband, 0);
    // Seventy more marriages, and notes of 71 lines, are each too long for the rest of the page
    // they start on.
    for (int i = 0; i < 70; ++i) AddMarriage(husband, 0);
    std::string notes = "Line.";
    for (int i = 0; i < 70; ++i) notes += "\r\nLine.";
    sample::SetNotes(husband, notes);
    params.otherMarriages = true;
    params.notes = FGRNOTES_ALL;

    const RecordedReport report = Print();

    // The marriages begin on page 2 and run on to page 3, where the notes begin, to run on to page
    // 4. Each list has two headings, and only the second of them says "(Continued)".
    EXPECT_THAT(PagesContaining(report, "HUSBAND"), ElementsAre(2, 3, 3, 4));
    EXPECT_THAT(PagesContaining(report, "(Continued)"), ElementsAre(3, 4));
}

class FormLayouts : public FamilyGroupRecord, public testing::WithParamInterface<int> {
protected:
    FormLayouts() {
        options.FgrLayout = GetParam();
        options.FgrOtherMarr = true;
    }

    // Calls `check` for each paper, with and without ordinances.
    void PrintEveryWay(const std::function<void(const RecordedReport&)>& check) {
        for (const platform::Size paper : {kLetter, kA4, kA5, kSmallestPage}) {
            for (const bool ordinances : {false, true}) {
                SCOPED_TRACE(testing::Message() << "paper " << paper.width << " x " << paper.height
                                                << (ordinances ? ", ordinances" : ""));
                options.ShowVesk = ordinances;
                const RecordedReport report = Print(paper);
                // The line for the temple's name stands free.
                EXPECT_EQ(LooseEnds(report[0]), ordinances ? 2 : 0);
                for (size_t i = 1; i < report.size(); ++i) EXPECT_EQ(LooseEnds(report[i]), 0);
                check(report);
            }
        }
    }
};

TEST_P(FormLayouts, TheWidestFactsStayInTheirCells) {
    const int32_t husband = AddWidePerson('M'), wife = AddWidePerson('F');
    const int32_t parents = AddWideMarriage(AddWidePerson('M'), AddWidePerson('F'));
    params.mrin = AddWideMarriage(husband, wife);
    sample::AddChild(parents, husband);
    AddWideMarriage(husband, AddWidePerson('F'));
    for (int i = 0; i < 8; ++i) {
        const int32_t child = AddWidePerson('F');
        sample::AddChild(params.mrin, child);
        AddWideMarriage(AddWidePerson('M'), child);
    }
    params.otherMarriages = true;
    const std::string wide(40, 'W');
    // The name and the address lines have 40 letters each, the phone number 40 - 15 = 25.
    options.submitter = {wide, {wide, wide, wide}, wide.substr(15)};
    options.BaseMrin = options.BaseRin = 900'000;

    PrintEveryWay([](const RecordedReport& report) {
        // The husband and the wife have four dates each and their wedding one. Each of the eight
        // children has four and a wedding, and the last 1 is the husband's other marriage: 50 in
        // all. The u makes the sum unsigned, like the size it is compared with.
        EXPECT_EQ(PagesContaining(report, "Abt 28 May 1699/1700").size(), 4 + 4 + 1 + 8 * 5 + 1u);
    });
}

TEST_P(FormLayouts, TheBlankFormHasThreePagesAndNineChildren) {
    params.type = FGRTYPE_BLANK;
    options.submitter.name = "May Fenn";

    PrintEveryWay([](const RecordedReport& report) {
        EXPECT_THAT(PagesContaining(report, "Printed by Marrowfen"), ElementsAre(1, 2, 3));
        // There is one "Spouse" for each child's place, so three children fit on page 1 and six on
        // page 2, numbered 4 to 9.
        EXPECT_THAT(PagesContaining(report, "Spouse"), ElementsAre(1, 1, 1, 2, 2, 2, 2, 2, 2));
        EXPECT_TRUE(report[1].Find("4") && report[1].Find("9"));
        EXPECT_TRUE(report[2].Find("Other marriages") && report[2].Find("Sources of information"));
        // The submitter's name is set above, yet must not appear on a blank form.
        EXPECT_THAT(PagesContaining(report, "May Fenn"), IsEmpty());
    });
}

// Tops are greater than bottoms here, so two boxes share some height if the lower top is above the
// higher bottom. Boxes that only share an edge do not touch: with one from -100 to -200 and the
// next from -200 to -300, the test is -200 < -200.
bool Touches(const platform::Rect& ink, const platform::Rect& other) {
    return std::max(ink.left, other.left) < std::min(ink.right, other.right) &&
           std::max(ink.bottom, other.bottom) < std::min(ink.top, other.top);
}

// Every glyph keeps 0.18 mm (two dots at 300 dots an inch) clear of the rules and clear of the
// labels around it, from the accent over a capital at the start of a place to the foot of a "y",
// as thick as the rules are drawn: in the parents' rows, the children's rows, on the pages that
// go on, and among the options and the submitter's answers.
TEST_P(FormLayouts, NoGlyphTouchesARuleOrALabel) {
    // Lengths are in thousandths of an inch: 0.18 / 25.4 is about 0.0071 inch.
    constexpr int kClearance = 7;
    // The literal is split because a hex escape takes in every hex digit that follows, so \xC9by
    // would be read as \xC9b and a y. The same holds for the other split names here.
    const EventValue place = Event(Date(1890, 1, 1),
                                   "\xCDsland, \xC9"
                                   "by, Yppy");
    const int32_t husband = AddPerson("Jon", "\xC9GYPQ", 'M');
    AddMarriage(AddPerson("Guy", "Yppy", 'M'), AddPerson("\xC9lly", "\xC5gy", 'F'), {husband});
    params.mrin = AddMarriage(husband, AddPerson("\xC5sa", "\xC5ngstr\xF6m", 'F'), {}, place);
    // Each child gets a wedding too, so that the place with its accents and descenders is also
    // tried in the spouses' rows.
    for (int i = 0; i < 9; ++i) {
        IndivRecord child = sample::Person("\xC9gy",
                                           "\xD6"
                                           "berg-\xC5str\xF6m",
                                           i % 2 ? 'F' : 'M');
        child.birth = child.christening = child.death = child.burial = place;
        const int32_t rin = AddPerson(child);
        sample::AddChild(params.mrin, rin);
        AddMarriage(AddPerson("\xC5ke", "\xD6lund", 'M'), rin, {}, place);
    }
    options.submitter = {"\xC9mily Gray",
                         {"\xC5"
                          "by Quay",
                          "Yppy", "\xC9ly"},
                         "(555) 0199"};

    PrintEveryWay([&](const RecordedReport& report) {
        for (const RecordedPage& page : report) {
            // The pages lie next to each other in the vector, so the distance from the first, plus
            // 1, is the page's number.
            SCOPED_TRACE(testing::Message() << "page " << &page - report.data() + 1);
            for (const DrawnText& drawn : page.texts) {
                if (drawn.text == "x") continue;  // A tick belongs inside its box.
                const platform::Rect ink = GlyphInkOf(drawn);
                for (const DrawnLine& rule : page.lines) {
                    EXPECT_FALSE(Touches(ink, rule, kClearance))
                        << drawn << " and the rule at " << rule.from.y << ", " << rule.width
                        << " wide";
                }
                for (const DrawnText& other : page.texts) {
                    // Passing over this text and those before it also keeps a text from being
                    // compared with itself.
                    if (&other <= &drawn || other.text == "x") continue;  // Each pair once.
                    EXPECT_FALSE(Touches(ink, GlyphInkOf(other))) << drawn << " and " << other;
                }
            }
        }
    });
}

// The end of the range is left out, so the layouts are 0, 1 and 2. With four papers, each with and
// without ordinances, every test here prints 3 * 8 = 24 reports.
INSTANTIATE_TEST_SUITE_P(All, FormLayouts, testing::Range(0, 3));

}  // namespace
}  // namespace test
