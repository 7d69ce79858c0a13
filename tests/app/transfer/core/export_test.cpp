/*
 * Checks what a GEDCOM export writes and that importing it gives the same data back. Some tests
 * compare the text or the set of records in the file, others export, empty the database, import
 * and compare. The later ones simulate disks that are full, swapped or failing, with the scripted
 * host answering the messages, and look at what is left on them. Expected results use record
 * numbers, which are given from 1 in the order of adding, so moving an AddPerson or AddMarriage
 * call changes them.
 */
#include <random>
#include <set>
#include <sstream>

#include "app/model/date.h"
#include "app/model/event.h"
#include "bench/sample/family.h"
#include "corestore/records/layouts.h"
#include "platform/file.h"
#include "tests/app/transfer/core/exchange_test.h"
#include "tests/support/hard_use.h"
#include "tests/support/note_texts.h"

namespace {

using namespace marrowfen;
using sample::AddMarriage;
using sample::AddPerson;
using sample::Date;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Xrefs = std::set<std::string>;
using test::Filler;
using test::WebAddress;

class ExportTest : public test::ExchangeTest {
protected:
    // The records in the file. The test fails on a link to one that is not.
    Xrefs Exported(std::vector<ExportSelection> selections) {
        // The submitter is left out so that the sets hold nothing but people and families.
        std::istringstream lines(Export({.selections = std::move(selections), .submitter = false}));
        Xrefs records, links;
        for (std::string line; std::getline(lines, line);) {
            // Takes what stands between the first and the last @ of the line. For "0 @I3@ INDI"
            // they are at 2 and 5, which gives the two characters I3. Level 0 marks the record
            // itself, any other level a link to one. Notes with an @ would be misread as links, so
            // the databases used here must have none.
            const size_t at = line.find('@');
            if (at == std::string::npos) continue;
            (line[0] == '0' ? records : links)
                .insert(line.substr(at + 1, line.rfind('@') - at - 1));
        }
        // std::ranges::includes needs both ranges sorted, which a std::set is.
        EXPECT_TRUE(std::ranges::includes(records, links));
        return records;
    }
};

TEST_F(ExportTest, WritesTheHeaderAndTheSubmitter) {
    workspace.options.submitter = {"Ann Reed", {"1 High St", "Leeds"}, "555"};
    // The path is UTF-8, with two bytes for the accented letter. The file declares WINDOWS-1252,
    // so the expected FILE line has the single byte E9.
    path = PathOf("Caf\xC3\xA9.ged");
    // The database is empty, so the header, the submitter and the trailer are the whole file.
    EXPECT_EQ(Export({.selections = {{EXPSEL_ALL}}, .type = EXPTYPE_GRENNOCK}),
              "0 HEAD\n1 SOUR QZV\n2 VERS MarrowFen V. 1.1\n2 NAME Marrowfen\n1 DEST GRENNOCK\n"
              "1 DATE  7 Mar 2001\n1 FILE Caf\xE9.ged\n1 GEDC\n2 VERS 4.0\n1 CHAR WINDOWS-1252\n"
              "1 SUBM @S1@\n"
              "0 @S1@ SUBM\n1 NAME Ann Reed\n1 ADDR 1 High St\n2 CONT Leeds\n1 PHON 555\n0 TRLR\n");
    EXPECT_THAT(Export({.selections = {{EXPSEL_ALL}}, .submitter = false}), Not(HasSubstr("SUBM")));
}

TEST_F(ExportTest, EachKindOfSelectionHoldsItsPeople) {
    // 1 + 2 have 3 and 4, and 1 + 5 have 6. 3 + 7 have 8, who has 9 by nobody. 10 is father to 1.
    for (const char sex : std::string("MFMFFMFMFM")) AddPerson("A", "B", sex);
    // The marriages become F1 to F5 in this order. A 0 stands for a partner who is not known.
    AddMarriage(1, 2, {3, 4});
    AddMarriage(1, 5, {6});
    AddMarriage(3, 7, {8});
    AddMarriage(8, 0, {9});
    AddMarriage(10, 0, {1});

    EXPECT_EQ(Exported({{EXPSEL_INDIVIDUAL, 3}}), Xrefs({"I3"}));
    EXPECT_EQ(Exported({{EXPSEL_FAMILY, 1}}), Xrefs({"F1", "I1", "I2", "I3", "I4"}));
    // One generation down from 3 takes his marriage, his wife 7 and his child 8, but not F4, the
    // marriage of 8.
    EXPECT_EQ(Exported({{EXPSEL_DESCENDANTS, 3, 1}}), Xrefs({"F3", "I3", "I7", "I8"}));
    // Without a limit given, the walk goes on through 8 to F4 and 9. It starts from 7, so it works
    // from a wife as well.
    EXPECT_EQ(Exported({{EXPSEL_DESCENDANTS, 7}}), Xrefs({"F3", "F4", "I3", "I7", "I8", "I9"}));
    // One generation up and none down gives the parents and their marriage, but not the sister 4.
    EXPECT_EQ(Exported({{EXPSEL_ANCESTORS, 3, 1, 0}}), Xrefs({"F1", "I1", "I2", "I3"}));
    // One generation down from each ancestor adds 4, and through F2 also 5 and 6, and from 3
    // himself F3, 7 and 8. Person 10 is two generations up and stays out.
    EXPECT_EQ(Exported({{EXPSEL_ANCESTORS, 3, 1, 1}}),
              Xrefs({"F1", "F2", "F3", "I1", "I2", "I3", "I4", "I5", "I6", "I7", "I8"}));
    // Two generations up reach 10 through F5. Person 3 belongs to both selections and must appear
    // once.
    EXPECT_EQ(Exported({{EXPSEL_FAMILY, 3}, {EXPSEL_ANCESTORS, 3, 2, 0}}),
              Xrefs({"F1", "F3", "F5", "I1", "I10", "I2", "I3", "I7", "I8"}));

    // Somebody who is his own grandfather.
    sample::AddChild(3, 10);
    EXPECT_EQ(Exported({{EXPSEL_ANCESTORS, 1, 199, 199}}).size(), 15u);
}

TEST_F(ExportTest, SeveralSelectionsGiveTheUnionOfWhatEachGivesAlone) {
    sample::BuildFamily({{120, 50, 0}});
    // A fixed seed gives the same selections on every run, so the round printed on failure can be
    // found again.
    std::mt19937 random(1);
    const auto upTo = [&](int highest) { return static_cast<int>(1 + random() % highest); };
    for (int round = 0; round < 30; ++round) {
        std::vector<ExportSelection> selections;
        Xrefs expected;
        for (int i = 0; i < 4; ++i) {
            constexpr ExportSelectionKind kKinds[] = {EXPSEL_INDIVIDUAL, EXPSEL_FAMILY,
                                                      EXPSEL_DESCENDANTS, EXPSEL_ANCESTORS};
            // Values in braces are evaluated from left to right, so the draws keep their order.
            // The last one, upTo(3) - 1, gives 0 to 2 and so includes the case without
            // descendants.
            selections.push_back({kKinds[random() % 4], upTo(40), upTo(4), upTo(3) - 1});
            // Each selection is also exported alone, and the union of those sets is what the four
            // together must give.
            expected.merge(Exported({selections.back()}));
        }
        EXPECT_EQ(Exported(selections), expected) << "round " << round;
    }
}

// The status words that the kind of field takes, and every form of date.
std::vector<DateValue> DatesFor(DateKind kind) {
    // These have a day and month without a year, a month alone, an early year and a late one.
    std::vector<DateValue> dates = {Date(0, 2, 29), Date(0, 12), Date(100), Date(2047, 3)};
    for (const int qualifier : {QUAL_BEFORE, QUAL_ABOUT, QUAL_NONE, QUAL_AFTER}) {
        dates.push_back(Date(1850, 0, 0, qualifier));
        dates.push_back(Date(1799, 12, 31, qualifier));
        // Applies to the 1799 date just added. It becomes a double year just where the parser
        // takes one for this kind of field, as others could not be read back.
        dates.back().span = ParseDate("1799/1800", kind).has_value();
    }
    for (int status = DATESTAT_SEENOTES; status <= DATESTAT_PRE1970; ++status) {
        // A status is kept in the month's place with the year 0. Those that this kind of field
        // does not read are skipped, because they would not survive the import.
        if (ParseDate(FormatDate(Date(0, status)), kind)) dates.push_back(Date(0, status));
    }
    return dates;
}

void AddEveryKindOfDate() {
    // A list has 12 dates before the status words. The index wraps round, so 24 turns go through
    // every list of up to 24 entries.
    for (size_t i = 0; i < 24; ++i) {
        const auto date = [i](DateKind kind) {
            const std::vector<DateValue> dates = DatesFor(kind);
            return dates[i % dates.size()];
        };
        // The sex goes round M, F and blank, so the unknown one is covered too.
        IndivRecord person = sample::Person("Mary Ann Jo", "de la Tour", "MF "[i % 3]);
        // The place has an empty middle part and a byte outside ASCII, and both must come back
        // unchanged.
        person.birth = person.christening = sample::Event(date(DATEKIND_EVENT), "A, , C\xE9");
        person.burial = sample::Event(date(DATEKIND_EVENT));
        person.death.date = date(DATEKIND_DEATH);
        person.baptism.date = person.endowment.date = date(DATEKIND_BAPTENDOW);
        person.sealingToParents = {date(DATEKIND_SEALPARENTS), "SLAKE"};
        AddPerson(person);

        // The marriage is stored first and then read back, so that the changes are made to a
        // record that already has its number.
        MarrRecord marriage = korveld::ReadMarriage(AddMarriage(0, 0)).value();
        marriage.marriage.date = date(DATEKIND_MARRIAGE);
        marriage.sealing.date = date(DATEKIND_SEALSPOUSE);
        // The third value is the null that ends the literal, which stands here for a field without
        // an answer.
        marriage.divorced = "YN"[i % 3];
        sample::Update(marriage);
    }
}

TEST_F(ExportTest, WhatIsExportedImportsAsTheSame) {
    sample::BuildFamily({{60, 25, 20}});
    AddEveryKindOfDate();
    const int32_t husband = AddPerson("Jo", "Reed", 'M', 1850);
    const int32_t wife = AddPerson("Di", "Cole", 'F');
    AddMarriage(husband, wife, {}, sample::Event(Date(1875)));
    // The notes hold what could be mistaken for the file's own syntax, such as a whole INDI line,
    // @N1@ and @@, and also an indented line, a tag alone on its line and a word of 200 letters
    // with no blank to break at.
    sample::SetNotes(husband,
                     "!BIRTH: One\r\n\r\nPlain\r\n  indented\r\n\r\n!BIRTH:\r\nTwo\r\n\r\n"
                     "!MARRIAGE: Banns\r\n\r\n0 @I1@ INDI\r\n\r\n@N1@\r\n@@\r\n\r\n" +
                         std::string(200, 'x'));
    sample::SetNotes(wife, "!MARRIAGE: Her diary\r\n\r\nTELEPHONE: 555");

    // The second round starts from the database that the first one imported, so any loss would
    // carry over into it.
    for (const bool advanced : {false, true}) {
        const ExportRequest request = {.selections = {{EXPSEL_ALL}}, .advanced = advanced};
        const std::string first = Export(request);
        EmptyDatabase();
        ASSERT_TRUE(Import());
        EXPECT_THAT(ListedLines(), IsEmpty());
        // Equal text means that everything the export writes was read back, down to the record
        // numbers.
        EXPECT_EQ(Export(request), first);
    }
    EXPECT_THAT(CheckDatabase(), IsEmpty());
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
}

TEST_F(ExportTest, NotesComeBackFromOurOwnFileAsTheyWereTyped) {
    std::string words = "The";
    while (words.size() < 300) words += " parish register gives the name in two spellings.";
    // The second to fifth texts put a full stop on the 79th character, counting Filler(n) as n: 14
    // + 63 + 1 characters come before it in the second, 76 + 2 in the fourth. A point inside a
    // number, a date or a name must not gain or lose a blank where a line is cut. The others try
    // addresses too long for a line, short typed lines, leading blanks, blank paragraphs and
    // letters beyond ASCII.
    const std::string typed[] = {
        words,
        "was listed as " + Filler(63) + "2.5 acres in 1843. " + words,
        Filler(77) + "4.11.1790 at the farm",
        Filler(76) + "St.John, his brother",
        std::string(78, 'x') + ". More",
        "The Old Rectory, Church Lane\r\nLittle Snoring\r\nNorfolk",
        "See " + WebAddress(120) + " for the register.",
        WebAddress(300) + "\r\n\r\n" + words,
        "!BIRTH: " + Filler(90) + "from the register.\r\n\r\nPlain " + words,
        "!BIRTH: " + WebAddress(150) + "\r\n\r\n!BIRTH:\r\nalone",
        "Malm\xF6, \x8Aibenik and \x9Cuvres cost \x80 5\r\n" + Filler(74) + "K\xF6ln, M\xFCnster.",
        " " + std::string(49, 'x') + "\r\nMore",
        "Short\r\n  indented\r\n\r\n " + words,
        "Blank paragraphs\r\n\r\n   \r\n\r\nfollow\r\n\r\n ",
        "!BIRTH:  @Reed@\r\n\r\n @Reed@\r\nas he signed",
    };
    for (const std::string& text : typed) {
        sample::SetNotes(AddPerson("Jo", "Reed", 'M', 1850), text);
    }
    for (const bool advanced : {false, true}) {
        const std::string file = Export({.selections = {{EXPSEL_ALL}}, .advanced = advanced});
        // Makes sure that long notes really were split in this form, as the comparison below would
        // otherwise prove little. Advanced files have them one level deeper.
        EXPECT_THAT(file, HasSubstr(advanced ? "\n3 CONC " : "\n2 CONC "));
        EmptyDatabase();
        ASSERT_TRUE(Import());
        EXPECT_THAT(ListedLines(), IsEmpty());
        // The people were added in the order of the array, so the numbers can be counted along
        // with it.
        for (int32_t rin = 1; const std::string& text : typed) {
            EXPECT_EQ(korveld::NotesOf(rin++), text) << "advanced " << advanced;
        }
    }
    EXPECT_THAT(CheckDatabase(), IsEmpty());
}

// The rules by which the README says a typed line break comes back from our own file as a blank.
TEST_F(ExportTest, ATypedLineBreakComesBackAsABlankOnlyWhereTheReadmeSays) {
    const std::string wrapped = "A line long enough to look wrapped, of fifty or more letters";
    // The pairs lie on both sides of a limit. Source: with a blank and 71 letters makes 79
    // characters, and the break is kept. With 72 it makes 80, and the break is taken for a wrap.
    // At the start of the notes a line of 50 characters, its leading blank included, keeps its
    // break and one of 51 loses it. In a later paragraph 50 are enough to lose it.
    const std::pair<std::string, std::string> cases[] = {
        {wrapped + "\r\nnext", wrapped + " next"},
        {wrapped + ".\r\nnext", wrapped + ".\r\nnext"},
        {wrapped + "\r\n  indented", wrapped + "\r\n  indented"},
        {"Source:\r\n" + WebAddress(71), "Source:\r\n" + WebAddress(71)},
        {"Source:\r\n" + WebAddress(72), "Source: " + WebAddress(72)},
        {" " + std::string(49, 'x') + "\r\nnext", " " + std::string(49, 'x') + "\r\nnext"},
        {" " + std::string(50, 'x') + "\r\nnext", " " + std::string(50, 'x') + " next"},
        {"Short\r\n\r\n " + std::string(49, 'x') + "\r\nnext",
         "Short\r\n\r\n " + std::string(49, 'x') + " next"},
    };
    for (const auto& [typed, read] : cases) {
        sample::SetNotes(AddPerson("Jo", "Reed", 'M', 1850), typed);
    }
    Export();
    EmptyDatabase();
    ASSERT_TRUE(Import());
    for (int32_t rin = 1; const auto& [typed, read] : cases) {
        EXPECT_EQ(korveld::NotesOf(rin++), read) << typed;
    }
}

TEST_F(ExportTest, GoesOnOverSeveralDisksAndComesBackFromThem) {
    sample::BuildFamily({{30, 12, 10}});
    const std::string whole = Export();
    const std::string disk = MakeDirectory("disk");
    const std::string shelf = MakeDirectory("shelf");
    // Serves as the host's message handler and can also be called by hand, hence the default
    // argument. Moving the files off the disk stands for putting in an empty one.
    const auto takeDiskOut = [&](const platform::Message& = {}) {
        for (const platform::DirectoryEntry& file : platform::ListDirectory(disk)) {
            ASSERT_TRUE(platform::RenameFile(disk + "/" + file.name, shelf + "/" + file.name));
        }
    };
    // The disk takes a twelfth of the file, so the export has to ask for another again and again.
    machine.Mount(disk, whole.size() / 12, /*removable=*/true);
    host.onMessage = takeDiskOut;
    host.answers.assign(100, platform::Answer::Ok);
    ASSERT_TRUE(ExportGedcomFile(workspace, disk + "/tree.ged", {{{EXPSEL_ALL}}}));
    // The last volume is followed by no message asking for a new disk, so it is fetched by hand.
    takeDiskOut();
    // The first volume is tree.ged and the next ones count from G00, so G11 is the thirteenth.
    EXPECT_TRUE(platform::FileExists(shelf + "/tree.G00") &&
                platform::FileExists(shelf + "/tree.G11"));

    EmptyDatabase();
    // All the volumes now lie together in one folder, where the import finds them by their names.
    ASSERT_TRUE(ImportGedcomFile(workspace, shelf + "/tree.ged"));
    EXPECT_EQ(Export(), whole);
}

TEST_F(ExportTest, EachVolumeMayBeOnAStickInAFolderOfItsOwn) {
    sample::BuildFamily({{30, 12, 10}});
    const std::string whole = Export();
    // Desktops mount each stick in a folder named after its label, and take the folder with it.
    const auto stick = [this](int number) {
        return PathOf("media/STICK" + std::to_string(number));
    };
    const auto shelf = [this](int number) { return PathOf("shelf" + std::to_string(number)); };
    int inserted = 0;
    const auto insert = [&](int number) {
        // The stick in use goes out first: it is unmounted, and its folder is moved away with the
        // files in it.
        if (inserted != 0) {
            machine.Unmount(stick(inserted));
            ASSERT_TRUE(platform::RenameFile(stick(inserted), shelf(inserted)));
        }
        // A stick that was used before comes back with its files. For a new one there is nothing
        // on the shelf, and an empty folder is made below.
        if (platform::DirectoryExists(shelf(number))) {
            ASSERT_TRUE(platform::RenameFile(shelf(number), stick(number)));
        }
        // Two sticks hold four fifths of the file and three hold six fifths, so exactly three are
        // needed.
        machine.Mount(MakeDirectory("media/STICK" + std::to_string(number)), whole.size() * 2 / 5,
                      /*removable=*/true);
        inserted = number;
    };
    insert(1);
    // Just this message asks for a new disk. Changing the stick on any other would upset the
    // count.
    host.onMessage = [&](const platform::Message& message) {
        if (message.text.starts_with("This disk is full")) insert(inserted + 1);
    };
    host.answers.assign(10, platform::Answer::Ok);
    ASSERT_TRUE(ExportGedcomFile(workspace, stick(1) + "/tree.ged", {{{EXPSEL_ALL}}}));
    ASSERT_EQ(inserted, 3);
    // The folder offered first is that of the stick put in last, whose name differs from the one
    // chosen at the start.
    EXPECT_EQ(host.offeredFolders.front(), stick(3));
    // The volumes joined end to end must equal the undivided file, so nothing is added or lost at
    // the cuts. The first two are on the shelf by now, the third is still in place.
    EXPECT_EQ(ReadText(shelf(1) + "/tree.ged") + ReadText(shelf(2) + "/tree.G00") +
                  ReadText(stick(3) + "/tree.G01"),
              whole);

    // Each volume is asked for by its name, and found on its stick whatever its letter case.
    ASSERT_TRUE(platform::RenameFile(stick(3) + "/tree.G01", stick(3) + "/TREE.g01"));
    host.onMessage = [&](const platform::Message& message) {
        // The name of the wanted file is the last line of the message.
        const std::string name = message.text.substr(message.text.rfind('\n') + 1);
        insert(name == "tree.ged" ? 1 : name == "tree.G00" ? 2 : 3);
    };
    insert(1);
    EmptyDatabase();
    // Drops what the export said, so that the texts checked below come from the import alone.
    host.messages.clear();
    ASSERT_TRUE(ImportGedcomFile(workspace, stick(1) + "/tree.ged"));
    const std::string insertDisk = "Insert disk with file:\n\n";
    EXPECT_THAT(host.TakeTexts(), ElementsAre(insertDisk + "tree.G00", insertDisk + "tree.G01"));
    EXPECT_EQ(Export(), whole);
}

TEST_F(ExportTest, ChildrenLeftOutForADamagedChainAreReportedOnce) {
    using korveld::MarrFileRecord;
    for (int i = 0; i < 2; ++i) AddMarriage(0, 0, {AddPerson("Tom", "Reed", 'M')});
    // The database is closed while its file is changed, so that the damage is read from the disk
    // when it is opened again.
    DLLCLOSEDBFILE();
    for (const size_t mrin : {1, 2}) {
        // Record n lies at n times the record size, so the slot of number 0 comes first. No person
        // has the number 999, so the chain of children breaks at its first link.
        test::PatchWord(DatabaseFile("marr2.dat"),
                        mrin * sizeof(MarrFileRecord) + offsetof(MarrFileRecord, youngestChild),
                        999);
    }
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    // The marriage is still written, but without a CHIL line.
    EXPECT_THAT(Export(), HasSubstr("0 @F2@ FAM\n1 DIV N\n0 TRLR"));
    // Both marriages are damaged, yet the user is told once.
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("Run Check/Repair")));
}

TEST_F(ExportTest, AWriteThatFailsAtAnyPointIsReportedOnceWithWhatStays) {
    // The family is large so that the file takes several writes, which the check on point below
    // confirms.
    sample::BuildFamily({{600, 250, 100}});
    machine.Deny("tree.ged");
    EXPECT_FALSE(ExportGedcomFile(workspace, path, {{{EXPSEL_ALL}}}));
    EXPECT_THAT(host.TakeTexts(), ElementsAre("Could not create GEDCOM file."));
    machine.Deny("");

    // The file of an earlier export stays as it was, and nothing else is left.
    test::WriteFile(path, "earlier");
    int point = 1;
    // Each turn lets the failure come one step later, until an export gets through without meeting
    // it.
    for (;; ++point) {
        machine.FailAfter(point, test::SimulatedMachine::Fault::Once, "tree.ged");
        const bool exported = ExportGedcomFile(workspace, path, {{{EXPSEL_ALL}}});
        // StopFailing() tells whether the failure struck. Exactly one of the two must be true: an
        // export that met the failure may not claim success, and one that did not may not give up.
        ASSERT_NE(exported, machine.StopFailing());
        if (exported) break;
        EXPECT_THAT(host.TakeTexts(), ElementsAre(AllOf(HasSubstr("Could not write file"),
                                                        EndsWith(path + "\nis as it was."))));
        EXPECT_EQ(test::FilesOf(scratch.Path(), ".ged"), (test::Files{{"tree.ged", "earlier"}}));
        // The new text is written beside the old file under this name, and must be cleared away
        // after a failure.
        EXPECT_FALSE(platform::FileExists(path + ".new"));
    }
    EXPECT_THAT(test::ReadFile(path), EndsWith("0 TRLR\r\n"));
    EXPECT_GT(point, 3) << "no write failed in the middle of the records";

    // A full disk, where no file was before and where one was.
    const std::string disk = MakeDirectory("disk");
    // 2000 bytes are far too few for this family, so the export cannot finish.
    machine.Mount(disk, 2000);
    path = disk + "/tree.ged";
    // The first turn finds no file. The write at the end of the loop puts one there for the
    // second.
    for (const std::string& stays :
         {std::string("No file was made."), "The file\n" + path + "\nis as it was."}) {
        EXPECT_FALSE(ExportGedcomFile(workspace, path, {{{EXPSEL_ALL}}}));
        EXPECT_THAT(host.TakeTexts(),
                    ElementsAre("Not enough disk space to complete.\n\n" + stays));
        test::WriteFile(path, "earlier");
    }
    EXPECT_EQ(test::ReadFile(path), "earlier");
}

}  // namespace
