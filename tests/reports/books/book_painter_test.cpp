/*
 * Prints small books through the report job and compares the rows, places and counts of the texts
 * that were drawn. The cousins' family serves both kinds: the ahnentafel starts from Erik and
 * climbs to his ancestors, the register starts from Adam and descends, and each meets a person
 * twice. A test sets the options before it calls Print, since the job is built there. The long
 * cases build families of their own, and the last one drives a job directly to reach a page past
 * the end.
 */
#include "corestore/korveld/book_pages.h"
#include "tests/reports/books/book_test.h"

namespace marrowfen {
namespace {

using namespace sample;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::IsSupersetOf;

using BookPainter = test::CousinsBookTest;

TEST_F(BookPainter, DrawsTheAhnentafel) {
    options.BkEmbedNotes = false;
    const test::RecordedReport book = Print(RPT_AHNENTAFEL, erik);
    ASSERT_EQ(book.size(), 3u);
    // The parents of number n are 2n and 2n+1, so Adam is 8 as the father of Bo (4) and 14 as the
    // father of Britt (7); the second place refers to the first. Unknown parents, such as 5 and 6,
    // leave a gap.
    EXPECT_THAT(book[0].Rows(),
                ElementsAreArray(
                    {"Ahnentafel Chart for Erik Berg", "First Generation", "1.  Erik Berg.",
                     "Second Generation", "2.  Carl Berg married Dora Ek.", "3.  Dora Ek.",
                     "Third Generation", "4.  Bo Berg.", "7.  Britt Berg.", "Fourth Generation",
                     "8.  Adam Berg was born 1800. He married Eva Berg.", "9.  Eva Berg.",
                     "14.  Adam Berg is printed as #8 on page 1.", " 7 Mar 2001 Page 1"}));
    EXPECT_THAT(book[1].Rows(), ElementsAre("Appendix A  -  Notes", "8.  Adam Berg", "A smith.",
                                            "Parish book", "9.  Eva Berg", "From Malm\xF6.",
                                            " 7 Mar 2001 Ancestors of Erik Berg Page 2"));
    // "14 4 1" is Adam's second index row: the repeated name stays blank, and no notes page
    // follows.
    EXPECT_THAT(book[2].Rows(), IsSupersetOf({"Index", "Name ID Generation Page Notes",
                                              "Adam Berg 8 4 1 2", "14 4 1"}));
}

TEST_F(BookPainter, DrawsTheRegister) {
    const test::RecordedReport book = Print(RPT_MODIFIED_REGISTER, adam, {8000, 14000});
    ASSERT_EQ(book.size(), 2u);
    // A plus marks a child whose own children the book goes on to list; Sam has none. Numbers and
    // numerals run on across Adam's two marriages, so Britt is 4 and iii. Erik uses up 8 in his
    // second place, which makes Frida 9.
    EXPECT_THAT(
        book[0].Rows(),
        ElementsAreArray(
            {"Descendants of Adam Berg", "First Generation", "1.  Adam Berg was born 1800.",
             "A smith.", "Parish book", "Adam married (1) Eva Berg.", "From Malm\xF6.",
             "Adam and Eva had the following children:", "+ 2 M i. Bo Berg.", "3 M ii. Sam Berg.",
             "Sam married (1) Ulla Ny.",
             // The names that the notes above called for stay.
             "Adam and his spouse had the following children:", "+ 4 F iii. Britt Berg.",
             "Second Generation", "2.  Bo Berg.",
             "He had the following children:", "+ 5 M i. Carl Berg.", "4.  Britt Berg.",
             "She had the following children:", "+ 6 F i. Dora Ek.", "Third Generation",
             "5.  Carl Berg.", "Carl married (1) Dora Ek, daughter of Britt Berg.",
             "They had the following children:", "+ 7 M i. Erik Berg.", "6.  Dora Ek.",
             "Dora married (1) Carl Berg, son of Bo Berg.",
             "They had the following children:", "+ 8 M i. Erik Berg is printed as #7 on page 1.",
             "Fourth Generation", "7.  Erik Berg.",
             "He had the following children:", "9 F i. Frida Berg.", " 7 Mar 2001 Page 1"}));
    EXPECT_THAT(book[1].Rows(),
                IsSupersetOf({"Name ID Generation Page", "Eva Berg 1 S 1 1", "Ulla Ny 3 S 2 1"}));

    const std::pair<const char*, platform::Point> kPlaces[] = {
        {"1.  Adam Berg was born 1800.", {1000, -750 - 83 * 12}},
        {"A smith.", {1650, -750 - 83 * 15}},
        {"Adam married (1) Eva Berg.", {1400, -750 - 83 * 21}},
        {"Bo Berg.", {2400, -750 - 83 * 30}},
    };
    for (const auto& [text, place] : kPlaces) {
        const platform::Rect box = book[0].Find(text)->box;
        EXPECT_EQ((platform::Point{box.left, box.top}), place) << text;
    }
    EXPECT_EQ(book[0].Find("A smith.")->font.height, 141);
}

TEST_F(BookPainter, ARepeatedEntryHeadsTheChildrenItRefersTo) {
    options.BkRepeat = BOOKREPEAT_REFERENCE;
    const std::vector<std::string> rows =
        Print(RPT_MODIFIED_REGISTER, adam, {8000, 14000})[0].Rows();
    const auto entry = std::ranges::find_if(
        rows, [](const std::string& row) { return row.starts_with("8.  Erik Berg"); });
    // The iterator is read next, so a missing entry must end the test here.
    ASSERT_NE(entry, rows.end());
    EXPECT_EQ(*(entry + 1), "He had the following children:");
}

TEST_F(BookPainter, OptionsChooseWhatIsTold) {
    // "Page " stands in the footers and so counts pages: with BkNewPg, four generations and the
    // index make 5, and without the index one page is left. "Ek-6 (MRIN:6)" holds because Dora is
    // the sixth person and her marriage to Carl the sixth marriage added.
    const struct {
        ReportKind kind;
        void (*choose)(AppOptions&);
        const char* text;
        size_t times;
    } kCases[] = {
        {RPT_AHNENTAFEL, [](AppOptions& o) { o.BkRepeat = BOOKREPEAT_FULL; }, "A smith.", 2},
        {RPT_AHNENTAFEL, [](AppOptions& o) { o.BkGens = 3; }, "Adam", 0},
        {RPT_AHNENTAFEL, [](AppOptions& o) { o.BkSuppressCtrl = false; }, "Hidden Road", 1},
        {RPT_AHNENTAFEL, [](AppOptions& o) { o.BkSourceNotes = false; }, "Parish book", 0},
        {RPT_AHNENTAFEL, [](AppOptions& o) { o.BkOtherNotes = false; }, "A smith.", 0},
        {RPT_AHNENTAFEL, [](AppOptions& o) { o.BkNewPg = true; }, "Page ", 5},
        {RPT_AHNENTAFEL, [](AppOptions& o) { o.BkIndex = false; }, "Page ", 1},
        {RPT_AHNENTAFEL, [](AppOptions& o) { o.SuppressRINBk = o.SuppressMRINBk = false; },
         "Ek-6 (MRIN:6)", 1},
        {RPT_MODIFIED_REGISTER, [](AppOptions& o) { o.BkRepeat = BOOKREPEAT_REFERENCE; },
         "is printed as", 3},
        {RPT_MODIFIED_REGISTER, [](AppOptions& o) { o.BkRepeat = BOOKREPEAT_FULL; }, "Frida Berg.",
         2},
        {RPT_MODIFIED_REGISTER, [](AppOptions& o) { o.BkGens = 1; }, "children", 0},
        {RPT_MODIFIED_REGISTER, [](AppOptions& o) { o.BkGens = 2; }, "+", 0},
        {RPT_MODIFIED_REGISTER, [](AppOptions& o) { o.BkEmbedNotes = false; }, "1S.  Eva Berg", 1},
    };
    const AppOptions usual = options;
    for (const auto& [kind, choose, text, times] : kCases) {
        // The assignment undoes the previous case before its result is passed on, so a case
        // differs from the usual options just by its own choice.
        choose(options = usual);
        const test::RecordedReport book = Print(kind, kind == RPT_AHNENTAFEL ? erik : adam);
        EXPECT_EQ(test::PagesContaining(book, text).size(), times) << text;
    }
}

TEST_F(BookPainter, LongNotesAndLargeFamiliesAreToldWhole) {
    constexpr int kChildren = 300;
    constexpr int kParagraphs = 1000;
    const int32_t father = AddPerson("Gus", "Holm", 'M');
    const int32_t mrin = AddMarriage(father, 0);
    int32_t youngest = 0;
    for (int i = 0; i < kChildren; ++i) AddChild(mrin, youngest = AddPerson("Kid", "Holm", 'M'));
    // The father is number 1 and his children 2 to 301, so the youngest's wife is indexed as 301
    // S.
    AddMarriage(youngest, AddPerson("Last", "Wife", 'F'));
    std::string notes;
    // The 65 letters and the "=" take positions 0 to 65, so the count starts at 66, where the
    // check below reads it.
    for (int i = 0; i < kParagraphs; ++i)
        notes += std::string(65, 'i') + "=" + std::to_string(i) + ".\r\n\r\n";
    SetNotes(father, notes);

    const test::RecordedReport book = Print(RPT_MODIFIED_REGISTER, father);
    int next = 0;
    for (const std::string& text : test::StringsOf(book)) {
        if (text.starts_with("iiii")) {
            ASSERT_EQ(text.substr(66), std::to_string(next++) + ".");
        }
    }
    EXPECT_EQ(next, kParagraphs);
    EXPECT_EQ(test::PagesContaining(book, "Kid Holm.").size(), size_t{kChildren});
    // Numerals as long as "cclxxxviii." leave the sex letter and the ID number clear.
    for (const test::RecordedPage& page : book) EXPECT_THAT(page.OverlappingTexts(), IsEmpty());
    const int page = test::PagesContaining(book, "married (1) Last Wife").at(0);
    EXPECT_THAT(book.back().Rows(), Contains("Last Wife 301 S 2 " + std::to_string(page)));
}

TEST_F(BookPainter, AHeadingAtAPageTopNamesTheCoupleInTheLaterFamiliesToo) {
    const int32_t gus = test::AddFourMarriages();
    // This height leaves (3747 - 1500) / 83 = 27 lines a page, which puts the page breaks where
    // the checks below expect them.
    const platform::Size size = {8000, 3747};
    const test::RecordedReport book = Print(RPT_MODIFIED_REGISTER, gus, size);
    ASSERT_GE(book.size(), 4u);
    // Bea's children begin page 3; Cia's heading follows on that page, and Dot's on the next.
    EXPECT_EQ(book[2].Rows().front(), "Gus and Bea had the following children:");
    EXPECT_THAT(book[2].Rows(), Contains("Gus and Cia had the following children:"));
    EXPECT_THAT(book[3].Rows(), Contains("Gus and Dot had the following children:"));
    EXPECT_NE(book[3].Rows().front(), "Gus and Dot had the following children:");
    EXPECT_THAT(book[0].Rows(), Contains("They had the following children:"));

    const auto [computed, resumed] = LinesComputedAndResumed(RPT_MODIFIED_REGISTER, gus, size);
    EXPECT_EQ(resumed, computed);
}

TEST_F(BookPainter, AMissingPageSaysSoAndTheJobReleasesTheBook) {
    test::RecordedPage page;
    {
        CReportJob job(RPT_AHNENTAFEL, {.startRin = erik}, options);
        // Paginate runs first as part of the argument, so the page asked for is one past the last;
        // leaving the block destroys the job before the nodes are looked up.
        job.PrintPage(page, job.Paginate(page) + 1, platform::Medium::Paper);
    }
    EXPECT_THAT(page.Strings(), ElementsAre("System Error:  Unable to print this page"));
    EXPECT_EQ(GETAHNENMODNODE(0), nullptr);
}

}  // namespace
}  // namespace marrowfen
