/*
 * Writes books to a text file and compares the file with the expected text, line ends and width
 * included. Write checks the form of each line and strips the carriage returns, so the tests
 * compare plain lines. The file has no pages, so references and the index point to entry numbers,
 * and headings have no page top to react to. The last test makes the writing fail in four ways and
 * looks at the message and at what is left behind.
 */
#include "reports/books/book_text_file.h"

#include <sstream>

#include "corestore/korveld/book_pages.h"
#include "tests/reports/books/book_test.h"

namespace marrowfen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BookTextFile : public test::CousinsBookTest {
protected:
    // With plain line ends, after checking that each has its CR and that no line is too long.
    std::string Write(ReportKind kind, int32_t startRin) {
        EXPECT_TRUE(WriteBookTextFile(path, kind, startRin, options));
        std::istringstream file(test::ReadFile(path));
        std::string text;
        for (std::string line; std::getline(file, line);) {
            // getline leaves the CR on the line, so the limit of 79 allows 78 characters of text.
            EXPECT_TRUE(line.ends_with('\r') && line.size() <= 79) << line;
            text += line.substr(0, line.size() - 1) + "\n";
        }
        return text;
    }

    const std::string path = PathOf("book.txt");
};

TEST_F(BookTextFile, HoldsTheRegisterWithNotesAndIndex) {
    options.BkGens = 2;
    options.BkEmbedNotes = false;
    // The index names the entry where a person stands: Bo has no entry of his own in a book of two
    // generations, so his row points to Adam's entry, 1.
    EXPECT_EQ(Write(RPT_MODIFIED_REGISTER, adam),
              R"(                           Descendants of Adam Berg


                               First Generation

1.  Adam Berg was born 1800.

     Adam married (1) Eva Berg.

     They had the following children:

      2 M     i. Bo Berg.

      3 M    ii. Sam Berg.
                 Sam married (1) Ulla Ny.

     He had the following children:

      4 F   iii. Britt Berg.


                             Appendix A  -  Notes

1.  Adam Berg
     A smith.

     Parish book

1S.  Eva Berg
     From Malmö.


                                    Index

Name                                                   ID   Generation   Entry
------------------------------------------------------------------------------
Adam Berg                                               1            1       1
Bo Berg                                                 2            2       1
Britt Berg                                              4            2       1
Eva Berg                                                1S           1       1
Sam Berg                                                3            2       1
Ulla Ny                                                 3S           2       1
)");
}

TEST_F(BookTextFile, WrapsLongTextAndRefersByNumber) {
    // These are 69 characters, which fill a notes line exactly behind its indent of 8. "next" must
    // wrap, and the 75 letters without a blank are cut after 69.
    const std::string fullLine =
        "1234567 1234567 1234567 1234567 1234567 1234567 1234567 1234567 12345";
    sample::SetNotes(erik, fullLine + " next " + std::string(75, 'x'));
    const std::string text = Write(RPT_AHNENTAFEL, erik);
    EXPECT_THAT(text, HasSubstr("\n        " + fullLine + "\n        next\n        " +
                                std::string(69, 'x')));
    EXPECT_THAT(text, HasSubstr("\n14.  Adam Berg is printed as #8.\n"));
}

// As an older database may hold one in the notes.
TEST_F(BookTextFile, HoldsNoControlCharacter) {
    // The control characters, 0x9D among them, each become a blank: two of them around a blank
    // give the three blanks after "Rang".
    sample::SetNotes(erik, "Rang\x07 \x1B[1mtwice\x1B[0m\x9D.");
    EXPECT_THAT(Write(RPT_AHNENTAFEL, erik), HasSubstr("\n        Rang   [1mtwice [0m .\n"));
}

TEST_F(BookTextFile, KeepsALongNumeralApartAndTheChildOnItsLine) {
    const int32_t father = sample::AddPerson("Gus", "Holm", 'M');
    const int32_t mrin = sample::AddMarriage(father, 0);
    for (int i = 0; i < 290; ++i) sample::AddChild(mrin, sample::AddPerson("Kid", "Holm", 'M'));
    const std::string text = Write(RPT_MODIFIED_REGISTER, father);
    // Child n has the number n + 1. With xxxviii the number moves two columns left and the name
    // keeps its column; cclxxxviii pushes the number one further left and the name two to the
    // right.
    EXPECT_THAT(text, HasSubstr("\n      8 M   vii. Kid Holm.\n"));
    EXPECT_THAT(text, HasSubstr("\n   39 M xxxviii. Kid Holm.\n"));
    EXPECT_THAT(text, HasSubstr("\n 289 M cclxxxviii. Kid Holm.\n"));
}

TEST_F(BookTextFile, HasNoPageTopsThatCallForNames) {
    std::istringstream text(Write(RPT_MODIFIED_REGISTER, test::AddFourMarriages()));
    std::vector<std::string> headings;
    for (std::string line; std::getline(text, line);) {
        if (line.find(" the following children:") != std::string::npos) headings.push_back(line);
    }
    EXPECT_THAT(headings, testing::Each(testing::EndsWith(" They had the following children:")));
    // Each also holds for an empty list, so the count makes sure that there is a heading for each
    // of the four marriages.
    EXPECT_EQ(headings.size(), 4u);
}

TEST_F(BookTextFile, AFailureIsToldAndLeavesNoBookBehind) {
    const std::string disk = MakeDirectory("disk");
    machine.Mount(disk, 100);
    EXPECT_FALSE(WriteBookTextFile(disk + "/book.txt", RPT_MODIFIED_REGISTER, adam, options));
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre("Insufficient Disk Space to Complete the Modified Register Report"
                            "\n\nNo file was made."));
    EXPECT_EQ(GETAHNENMODNODE(0), nullptr);

    // Any other failure says what failed, and why.
    test::WriteFile(path, "earlier");
    machine.FailAfter(1, test::SimulatedMachine::Fault::Once, "book.txt");
    EXPECT_FALSE(WriteBookTextFile(path, RPT_AHNENTAFEL, erik, options));
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre("Unable to write the Ahnentafel Report to the file\n" + path +
                            "\n\nInput/output error\n\nThe file\n" + path + "\nis as it was."));
    EXPECT_EQ(test::ReadFile(path), "earlier");

    EXPECT_FALSE(WriteBookTextFile(PathOf("missing/book.txt"), RPT_AHNENTAFEL, erik, options));
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("Text File")));

    test::WriteFile(path, "earlier");
    // No person has the number 999, so there is no book to write, and the file from before must
    // stay.
    EXPECT_FALSE(WriteBookTextFile(path, RPT_AHNENTAFEL, 999, options));
    EXPECT_THAT(host.TakeTexts(), ElementsAre("Nothing to report!"));
    EXPECT_EQ(test::ReadFile(path), "earlier");
}

}  // namespace
}  // namespace marrowfen
