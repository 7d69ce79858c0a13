/*
 * Runs exports through the TRELOX calls and compares the file text, the host's messages and the
 * progress values with literal expectations. A test opens the export, writes its records in file
 * order, then ends it either with the fixture's closing helper, which adds the trailer and cuts it
 * off the text it returns, or with direct calls where the export is to fail or be quit. The output
 * options outlive a single export, so a test that runs several sets them anew for each. Messages
 * gather in the host until they are taken, which empties the list for the next stage.
 */
#include "platform/file.h"
#include "tests/gedcom/transfer_test.h"

namespace {

using platform::Answer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WriterTest : public test::TransferTest {
protected:
    // The assertion leaves only this helper, so after a failed open the test still goes on to its
    // next call.
    void Open() { ASSERT_TRUE(TRELOXOPENFILE(path.c_str(), directory.c_str(), 0)); }

    // Ends the file with its trailer, which puts it in place, and returns what stands before that.
    std::string Close() {
        EXPECT_TRUE(TRELOXSETTRAILERRECORD());
        EXPECT_TRUE(TRELOXCLOSEFILE());
        std::string text = ReadText(path);
        constexpr std::string_view kTrailer = "0 TRLR\n";
        EXPECT_TRUE(text.ends_with(kTrailer)) << text;
        // The checks above do not stop the helper, so a text shorter than the 7 bytes of the
        // trailer can reach this line. The minimum then cuts it to nothing: for 3 bytes, 3 - 3 =
        // 0, where 3 - 7 would wrap round to a huge size.
        text.resize(text.size() - std::min(text.size(), kTrailer.size()));
        return text;
    }

    // The record is taken by value so that a test can pass a braced temporary and the call still
    // gets an address. Notes are not part of it: the writer fetches them from the database for the
    // person the key names, so "I1" goes with the first person a test adds.
    static bool WritePerson(GedcomIndivRecord person = {}) {
        return TRELOXSETINDIVRECORD(&person, "I1");
    }
};

TEST_F(WriterTest, WritesEveryKindOfLine) {
    const GedcomHeaderRecord header = {"ID", "1.0", "Product", "There", "today", "tree.ged", "4.0"};
    // The empty middle address line must leave no line of its own: Town follows Street directly as
    // its CONT.
    GedcomSubmitRecord submitter = {.address = {"Street", "", "Town"}, .phone = "555"};
    // Fills the name to its last place, which the expected NAME line gives as 40 letters.
    std::ranges::fill(submitter.name, 'n');
    // Blanks inside a name part become underscores, since blanks part one name from the next,
    // while the title keeps its own. An empty place level between two filled ones keeps its comma,
    // as in "Town,,State", and dates come out in capitals.
    GedcomIndivRecord person = {.id = "7",
                                .given = {"Mary Ann"},
                                .surname = "de Witt",
                                .title = "Dr med",
                                .sex = 'F',
                                .birth = {.place = {"Town", "", "State"}},
                                .death = {.date = "Abt 1900"},
                                .baptism = {.temple = "SLAKE"},
                                .sealingToParents = {.date = "BIC"}};
    // The list is linked from the first child on, so the last node has to exist before the one
    // that points to it. The file must follow the links: I3, then I4.
    const GedcomChildNode younger = {.child = "I4"};
    const GedcomChildNode older = {.child = "I3", .sealingToParents = {"BIC"}, .next = &younger};
    GedcomMarrRecord family = {.husband = "I2",
                               .wife = "I1",
                               .children = &older,
                               .marriage = {"1 May 1850", {"Town"}},
                               .sealing = {"Done", "SL"},
                               .divorced = 'N'};
    // Unlike 'N' in the other family, 'D' here yields no DIV line, and the record shrinks to its
    // FAM line.
    GedcomMarrRecord empty = {.divorced = 'D'};

    Open();
    // The order counts: a family link carries no person's key and lands under the person written
    // just before it. Its second argument chooses the tag, 1 for FAMS and 0 for FAMC.
    EXPECT_TRUE(TRELOXSETHEADERRECORD(&header) && TRELOXSETSUBMITRECORD(&submitter) &&
                TRELOXSETINDIVRECORD(&person, "I1") && TRELOXSETINDIVREL("F1", 1) &&
                TRELOXSETINDIVREL("F2", 0) && TRELOXSETMARRRECORD(&family, "F1") &&
                TRELOXSETMARRRECORD(&empty, "F2"));
    EXPECT_EQ(
        Close(),
        "0 HEAD\n1 SOUR ID\n2 VERS 1.0\n2 NAME Product\n1 DEST There\n1 DATE today\n"
        "1 FILE tree.ged\n1 GEDC\n2 VERS 4.0\n1 CHAR WINDOWS-1252\n1 SUBM @S1@\n0 @S1@ SUBM\n1 "
        "NAME " +
            std::string(40, 'n') +
            "\n1 ADDR Street\n2 CONT Town\n1 PHON 555\n"
            "0 @I1@ INDI\n1 NAME Mary_Ann  /de_Witt/\n1 TITL Dr med\n1 SEX F\n"
            "1 BIRT\n2 PLAC Town,,State\n1 DEAT\n2 DATE ABT 1900\n1 BAPL\n2 TEMP SLAKE\n"
            "1 SLGC\n2 DATE BIC\n1 REFN 7\n1 FAMS @F1@\n1 FAMC @F2@\n"
            "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 CHIL @I3@\n1 CHIL @I4@\n"
            "1 MARR\n2 DATE 1 MAY 1850\n2 PLAC Town\n1 DIV N\n1 SLGS\n2 DATE DONE\n2 TEMP SL\n"
            "0 @F2@ FAM\n");
    EXPECT_THAT(host.progress.back().values, ElementsAre("1", "2", "Type: Standard"));
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
}

TEST_F(WriterTest, WritesTheNotesThatTheOptionsSelect) {
    // A blank line ends a note. Each note starts a NOTE of its own, and its further lines follow
    // as CONT.
    sample::SetNotes(sample::AddPerson("A", "B", 'M'),
                     "Plain\r\nmore\r\n\r\n!BIRTH: Book\r\npage 2\r\n\r\n!DEATH:\r\nStone\r\n\r\n"
                     "Telephone: 555\r\n\r\nMAILADDRESS:\r\nStreet\r\n\r\n!MARRIAGE: Banns");
    const std::string plain = "1 NOTE Plain\n2 CONT more\n";
    const std::string birth = "1 NOTE !BIRTH: Book\n2 CONT page 2\n";
    const std::string death = "1 NOTE !DEATH:\n2 CONT Stone\n";
    const std::string contacts = "1 NOTE Telephone: 555\n1 NOTE MAILADDRESS:\n2 CONT Street\n";
    const std::string marriage = "1 NOTE !MARRIAGE: Banns\n";
    // As a source the note loses its tag and moves one level down, below the event it names.
    const std::string birthSource = "2 SOUR Book\n3 CONT page 2\n";
    // In the third row the birth note turns into a source, but the death note stays a NOTE because
    // the person is written without a death. The marriage note appears twice, under the person and
    // as a source under the marriage. The last row drops whatever has not become a source.
    const struct {
        int16_t selection, contactLines, tagged, type;
        std::string underPerson, underMarriage;
    } kCases[] = {
        {NOTESEL_ALL, 1, 0, EXPTYPE_STANDARD, plain + birth + death + contacts + marriage, ""},
        {NOTESEL_UNTAGGED, 0, 1, EXPTYPE_STANDARD, plain, ""},
        {NOTESEL_TAGGED, 1, 1, EXPTYPE_STANDARD, birthSource + death + marriage, "2 SOUR Banns\n"},
        {NOTESEL_NONE, 1, 1, EXPTYPE_STANDARD, "", ""},
        {NOTESEL_ALL, 1, 1, EXPTYPE_CORBALT, birthSource, "2 SOUR Banns\n"},
    };
    for (const auto& one : kCases) {
        TRELOXSETNOTESOPT(one.selection, NOTESOPT_NOTES);
        TRELOXSETNOTESOPT(one.contactLines, NOTESOPT_CONTACTLINES);
        TRELOXSETEXPTYPE(one.tagged, EXPOPT_TAGGEDNOTES);
        TRELOXSETEXPTYPE(one.type, EXPOPT_TYPE);
        // Only the husband is named, so the source expected under the marriage has to come from
        // his notes.
        GedcomMarrRecord family = {.husband = "I1", .marriage = {"1870"}};
        Open();
        EXPECT_TRUE(WritePerson({.birth = {"1850"}}) && TRELOXSETMARRRECORD(&family, "F1"));
        EXPECT_EQ(Close(), "0 @I1@ INDI\n1 NAME   //\n1 BIRT\n2 DATE 1850\n" + one.underPerson +
                               "0 @F1@ FAM\n1 HUSB @I1@\n1 MARR\n2 DATE 1870\n" +
                               one.underMarriage);
    }
    // Five exports leave one message: the standard type ends silently, and only the last row's
    // type reports its counts.
    EXPECT_THAT(host.TakeTexts(), ElementsAre("1 Individuals Exported\n1 Marriages Exported"));
}

// Only a damaged or crafted database, or one stored before fields refused them, holds a line end or
// another control character in a field.
TEST_F(WriterTest, WritesNoValueThatAReaderWouldTakeForAPointerOrANewLine) {
    // A value that begins with "@" has that first one doubled, so "@N1@" becomes "@@N1@". This
    // holds for continued lines and for sources too.
    sample::SetNotes(sample::AddPerson("A", "B", 'M'), "@N1@\r\n@ home\r\n\r\n!BIRTH: @S1@");
    TRELOXSETEXPTYPE(1, EXPOPT_TAGGEDNOTES);
    Open();
    // CR and LF become one blank each, so the forged record stays inside the surname. Its "@"
    // signs do not begin the value and stay single. In the last place level five control
    // characters give five blanks, and the tab is kept.
    EXPECT_TRUE(WritePerson({.surname = "Evil\r\n0 @X@ INDI",
                             .title = "@T@",
                             .birth = {"1850", {"A\nB", "C\rD", "E\x1B\x0B\x0C\x7F\x9D\tF"}}}));
    EXPECT_EQ(Close(),
              "0 @I1@ INDI\n1 NAME   /Evil  0_@X@_INDI/\n1 TITL @@T@\n1 BIRT\n2 DATE 1850\n"
              "2 PLAC A B,C D,E     \tF\n2 SOUR @@S1@\n1 NOTE @@N1@\n2 CONT @@ home\n");
}

// A word longer than a line runs on from one stored line into the next; a reader joins CONC on
// without a blank, and "@" and all as it stands.
TEST_F(WriterTest, ContinuesWithConcOnlyALineThatRunsOnWithoutABlank) {
    // The word has 78 + 1 + 41 = 120 characters and is cut after 78, which makes "@" the first
    // character of the second piece. There it must not be doubled, or the joined word would gain a
    // character.
    const std::string word = std::string(78, 'w') + "@" + std::string(41, 'w');
    sample::SetNotes(sample::AddPerson("A", "B", 'M'),
                     "See " + word + "\r\n\r\n!BIRTH: " + word + "\r\n\r\nshort\r\nlines");
    TRELOXSETEXPTYPE(1, EXPOPT_TAGGEDNOTES);
    Open();
    EXPECT_TRUE(WritePerson({.birth = {"1850"}}));
    const std::string cut = word.substr(0, 78) + "\n";
    EXPECT_EQ(Close(), "0 @I1@ INDI\n1 NAME   //\n1 BIRT\n2 DATE 1850\n2 SOUR\n3 CONT " + cut +
                           "3 CONC " + word.substr(78) + "\n1 NOTE See\n2 CONT " + cut + "2 CONC " +
                           word.substr(78) + "\n1 NOTE short\n2 CONT lines\n");
}

TEST_F(WriterTest, FailsOnNotesThatLoop) {
    sample::SetNotes(sample::AddPerson("A", "B", 'M'), "Round");
    auto notes = platform::File::Open(DatabaseFile("notes2.dat"), platform::File::Mode::ReadWrite);
    // The byte at 2 * 256 = 512 is set to 2, which turns the stored notes back on themselves. The
    // writer has to notice this instead of following them for ever.
    ASSERT_TRUE(notes.WriteAt(2 * 256, "\2"));
    Open();
    EXPECT_FALSE(WritePerson());
    // The failure sticks to the export: the close reports it again, yet the user is told just
    // once.
    EXPECT_FALSE(TRELOXCLOSEFILE());
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("Run Check/Repair.")));
}

TEST_F(WriterTest, QuittingDeletesTheFile) {
    TRELOXSETEXPTYPE(EXPTYPE_CORBALT, EXPOPT_TYPE);
    host.answers = {Answer::No, Answer::Yes};
    Open();
    for (const bool goesOn : {true, false}) {
        // Set before each write, so that both meet a cancel: the first is answered No and goes on,
        // the second Yes and quits.
        host.cancelAfterPolls = 0;
        EXPECT_EQ(WritePerson(), goesOn);
    }
    EXPECT_FALSE(TRELOXSETTRAILERRECORD());
    // Quitting is the user's own choice, so the close succeeds even though the trailer was refused
    // and no file remains.
    EXPECT_TRUE(TRELOXCLOSEFILE());
    EXPECT_FALSE(platform::FileExists(path));
    const char* question = "Export is not complete.\nAre you sure you want to quit?";
    EXPECT_THAT(host.TakeTexts(), ElementsAre(question, question));
}

TEST_F(WriterTest, AFullDiskEndsTheExportUnlessAnotherIsPutIn) {
    const std::string disk = MakeDirectory("disk");
    path = disk + "/tree.ged";
    const std::string newDisk = "This disk is full.\nInsert a new disk and click OK to continue.";

    // The person alone needs two lines of 11 characters and a CR LF each, 26 bytes, so 20 are too
    // few. On a fixed disk no question is asked, as another could not be put in.
    machine.Mount(disk, 20);
    Open();
    EXPECT_FALSE(WritePerson());
    EXPECT_FALSE(TRELOXCLOSEFILE());
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre("Not enough disk space to complete.\n\nNo file was made."));

    // OK with the same disk still in asks again.
    machine.Mount(disk, 20, /*removable=*/true);
    host.answers = {Answer::Ok, Answer::Cancel};
    Open();
    EXPECT_FALSE(WritePerson());
    EXPECT_FALSE(TRELOXCLOSEFILE());
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(newDisk, newDisk,
                            "The export is not complete.\n\nThe files on the disks so far, from "
                            "tree.ged on, hold only its beginning."));
    EXPECT_FALSE(platform::FileExists(disk + "/tree.G00"));

    // The next volume goes into the folder chosen; one that is not there is asked for again.
    const std::string other = MakeDirectory("other");
    machine.Mount(other, 1000, /*removable=*/true);
    // Each answer of OK uses up one folder: the first does not exist and brings the question back,
    // the second takes the volume.
    host.typedFolders = {PathOf("gone"), other};
    host.answers = {Answer::Ok, Answer::Ok};
    Open();
    EXPECT_TRUE(WritePerson());
    EXPECT_TRUE(TRELOXSETTRAILERRECORD());
    EXPECT_TRUE(TRELOXCLOSEFILE());
    EXPECT_THAT(host.TakeTexts(), ElementsAre(newDisk, newDisk));
    EXPECT_THAT(ReadText(other + "/tree.G00"), testing::EndsWith("0 TRLR\n"));
    EXPECT_FALSE(platform::FileExists(disk + "/tree.G00"));
}

TEST_F(WriterTest, KeepsMarksAndQueuesApart) {
    Open();
    ASSERT_TRUE(TRELOXINITTMPFILES(3, 2));
    EXPECT_TRUE(TRELOXADDTMPREC(2, 1, TMPREC_INDIV) && TRELOXADDTMPREC(2, 3, TMPREC_INDIV));
    // Numbers run up to the limits given above, 3 persons and 2 marriages, so marriage 3 is
    // refused, as is a negative number.
    EXPECT_FALSE(TRELOXADDTMPREC(3, 1, TMPREC_MARR) || TRELOXADDTMPREC(-1, 1, TMPREC_INDIV));
    EXPECT_EQ(TRELOXGETTMPREC(2, TMPREC_INDIV), 3);
    EXPECT_EQ(TRELOXGETTMPREC(2, TMPREC_MARR), 0);
    Close();
    // Person 2 was marked twice but counts once.
    EXPECT_THAT(host.progress.back().values, ElementsAre("1", "0", "Selecting data for export..."));

    for (const int32_t number : {1, 2, 3}) {
        const ExportQueueEntry entry = {number, 1};
        // The result equals the number added, which here is also the length of the queue so far.
        EXPECT_EQ(TRELOXADDQUEUE(&entry, QUEUE_DESCENDANTS), number);
    }
    EXPECT_FALSE(TRELOXGETQUEUE(QUEUE_ANCESTORS));
    std::vector<int32_t> taken;
    // Getting an entry leaves it at the head, so the loop ends only because each round removes it.
    // An empty queue gives null.
    while (const ExportQueueEntry* first = TRELOXGETQUEUE(QUEUE_DESCENDANTS)) {
        taken.push_back(int32_t{first->number});
        TRELOXREMOVEQUEUE(QUEUE_DESCENDANTS);
    }
    EXPECT_THAT(taken, ElementsAre(1, 2, 3));
}

}  // namespace
