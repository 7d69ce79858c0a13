#include "app/model/date.h"
#include "corestore/korveld/indexes.h"
#include "corestore/shared/change_group.h"
#include "tests/app/transfer/core/exchange_test.h"

namespace {

using korveld::ChildrenOf;
using korveld::CoupleOf;
using korveld::NotesOf;
using korveld::ReadIndividual;
using korveld::ReadMarriage;
using marrowfen::FormatDate;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ImportTest = test::ExchangeTest;

TEST_F(ImportTest, StoresFactsLinksAndNotes) {
    WriteRecords(test::kSmallFamily);
    ASSERT_TRUE(Import());
    EXPECT_THAT(Listing(), testing::EndsWith("to the database files:\n\nNothing was left out.\n"));
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
    // The database is opened again before the reads, so that they show what was saved and not what
    // the import still had at hand.
    Reopen();

    const IndivRecord john = ReadIndividual(1).value();
    EXPECT_STREQ(john.given[1], "Paul");
    EXPECT_STREQ(john.title, "Dr");
    EXPECT_STREQ(john.id, "1A2B-3C");
    EXPECT_EQ(FormatDate(john.birth.date), "Abt 1750/1751");
    EXPECT_STREQ(john.birth.place[2], "Yorkshire");
    // A date field can hold a word in place of a day. "Dead" here, and "BIC", "Not Married" and
    // "DNS/CAN" below, come back from FormatDate as the text of such a value.
    EXPECT_EQ(FormatDate(john.death.date), "Dead");
    EXPECT_STREQ(john.baptism.temple, "SLAKE");
    // Notes from several places are joined with an empty line between them. The note of an event
    // starts with its name, as "!BIRTH: ", and a line break inside a note is kept as CR LF.
    EXPECT_EQ(NotesOf(1), "!BIRTH: Parish book\r\npage 12\r\n\r\nThey met at the fair.");

    // Nothing is left over from the record before.
    const IndivRecord ann = ReadIndividual(2).value();
    // The two texts are joined so that one check covers both: the sum is empty only if neither
    // date was set.
    EXPECT_EQ(FormatDate(ann.birth.date) + FormatDate(ann.death.date), "");
    EXPECT_EQ(FormatDate(ann.christening.date), "15 Mar 1760");

    // The family gives the child's temple, which does not wipe out the child's own date.
    const IndivRecord tom = ReadIndividual(3).value();
    EXPECT_EQ(FormatDate(tom.sealingToParents.date), "BIC");
    EXPECT_STREQ(tom.sealingToParents.temple, "LOGAN");

    const MarrRecord marriage = ReadMarriage(1).value();
    EXPECT_EQ(FormatDate(marriage.marriage.date), "Not Married");
    EXPECT_EQ(FormatDate(marriage.sealing.date), "DNS/CAN");
    EXPECT_EQ(marriage.divorced, 'Y');
    EXPECT_EQ(CoupleOf(1).husband, 1);
    EXPECT_EQ(CoupleOf(1).wife, 2);
    EXPECT_THAT(ChildrenOf(1), ElementsAre(3));
}

TEST_F(ImportTest, AddsToWhatIsThereAndMovesTheViewOnlyInAnEmptyDatabase) {
    WriteRecords(test::kSmallFamily);
    ASSERT_TRUE(Import());
    // The database was empty, so the view goes to the first imported individual.
    EXPECT_EQ(workspace.CurrentRin(), 1);

    // The number of a deleted person is used again, so the new numbers are not in a row.
    const int32_t deleted = sample::AddPerson("Gone", "Away", 'M');
    // The import took RIN 1 to 3, so "Gone" is 4 and this person 5. The view is sent to 5 by hand,
    // which lets the check after the second import tell whether that import moved it.
    workspace.Send(marrowfen::UM_GOTORIN{sample::AddPerson("Stays", "Here", 'F')});
    ASSERT_TRUE(DLLDELETERECORD(deleted, STORE_INDIV));
    // The second import gets 4, then 6 and 7, because 5 is still in use. Links must therefore go
    // by the number that each individual was given: husband 4 and wife 6, not 4 and 5.
    ASSERT_TRUE(Import({.notes = false}));
    EXPECT_EQ(workspace.CurrentRin(), 5);
    EXPECT_EQ(CoupleOf(2).husband, 4);
    EXPECT_EQ(CoupleOf(2).wife, 6);
    // With notes turned off the individual is stored as before, but its notes are not.
    EXPECT_EQ(NotesOf(4), "");

    AlphaRecord second = {};
    ASSERT_TRUE(DLLGETRECORD(2, STORE_ALPHA, &second, 0, NAV_EXACT, 0));
    EXPECT_STREQ(second.surname, "Cole");
}

// Names that differ only in capitals are one, spelt as it was stored last.
TEST_F(ImportTest, TheListingNamesEachStoredNameThatTheFileRespells) {
    // This person is RIN 1 and is not in the file. The surname checked below is this one, which
    // changes only because records share a single stored name.
    sample::AddPerson("Ian", "MacDonald", 'M');
    WriteRecords(
        "0 @I1@ INDI\n1 NAME Ann /Macdonald/\n1 BIRT\n2 PLAC Leeds, Leeds\n"
        "0 @I2@ INDI\n1 NAME Jo /MACDONALD/\n1 DEAT\n2 PLAC Leeds\n"
        "0 @F1@ FAM\n1 MARR\n2 PLAC LEEDS\n");
    ASSERT_TRUE(Import());
    EXPECT_STREQ(ReadIndividual(1)->surname, "MACDONALD");
    EXPECT_THAT(Listing(),
                testing::EndsWith(
                    "to the database files:\n\n"
                    "\"MacDonald\" is now spelt \"Macdonald\" in every record, as the individual "
                    "@I1@ on line 2 spells it.\n\n"
                    "\"Macdonald\" is now spelt \"MACDONALD\" in every record, as the individual "
                    "@I2@ on line 6 spells it.\n\n"
                    "\"Leeds\" is now spelt \"LEEDS\" in every record, as the family @F1@ on line "
                    "10 spells it.\n\n"));
}

TEST_F(ImportTest, AFamilysNotesGoToTheWifeWhenThereIsNoHusband) {
    WriteRecords("0 @W@ INDI\n1 SEX F\n1 NOTE Ill\n0 @F@ FAM\n1 WIFE @W@\n1 NOTE Widow\n1 ODD\n");
    ASSERT_TRUE(Import({.listingInNotes = true}));
    EXPECT_THAT(NotesOf(1), testing::StartsWith("Ill\r\n\r\nWidow\r\n\r\nGEDCOM line 8 not "
                                                "recognizable or too long for MRIN 1:"));
}

// A date that the reader passes and the parser then refuses would be lost without an entry.
TEST_F(ImportTest, EveryDateIsEitherStoredOrListed) {
    // Whole words, beginnings of words, and numbers at the edge of what a day or year can be. Each
    // is tried alone and before every word, itself included: 23 + 23 * 23 = 552 dates.
    const std::vector<std::string> words = {"ABT", "MAR",  "DECE",   "DECEAS",   "DECEA", "DEA",
                                            "SEE", "N",    "NOT",    "DNS",      "C",     "CAN",
                                            "PRE", "SUB",  "INF",    "3",        "30",    "+5",
                                            "099", "1750", "1750/1", "1750A/51", "MA"};
    std::vector<std::string> dates = words;
    for (const std::string& first : words) {
        for (const std::string& second : words) dates.push_back(first + " " + second);
    }
    // One INDI line, four events of two lines each, the FAM line, the SLGS line and the empty line
    // after it make twelve. The empty line counts too, so a change to the records below must
    // change this number.
    constexpr int kLinesPerDate = 12;
    std::string records;
    for (const std::string& date : dates) {
        records += "0 INDI\n";
        for (const char* tag : {"BIRT", "DEAT", "BAPL", "SLGC"}) {
            records += "1 " + std::string(tag) + "\n2 DATE " + date + "\n";
        }
        // The date stands on the SLGS line itself, with no DATE line under it. With the FAM line
        // before it, it is still two lines below the last date of the individual.
        records += "0 FAM\n1 SLGS " + date + "\n\n";
    }
    WriteRecords(records);
    ASSERT_TRUE(Import());

    const std::vector<int> listed = ListedLines();
    for (int32_t number = 1; number <= std::ssize(dates); ++number) {
        const IndivRecord person = ReadIndividual(number).value();
        // The line of the individual's INDI record. For number 1 this is 2, and the steps of two
        // in the loop give 4, 6, 8 and 10 for the events and 12 for the family. Number 2 starts at
        // 14.
        int line = 2 + (number - 1) * kLinesPerDate;
        // The order must be that of the tags written above, with the family's date last, or a date
        // is looked up on the line of another.
        for (const DateValue& date :
             {person.birth.date, person.death.date, person.baptism.date,
              person.sealingToParents.date, ReadMarriage(number).value().sealing.date}) {
            line += 2;
            EXPECT_TRUE(marrowfen::HasDate(date) || std::ranges::count(listed, line))
                << dates[number - 1] << " on line " << line;
        }
    }
}

// As other programs write it: names with runs of blanks, and dates that name their calendar.
TEST_F(ImportTest, StoresNoDateOfAnotherCalendarAndListsIt) {
    // JULIAN and JUNIOR begin with the letters of JUL and JUN. A reader that went by the first
    // three letters would store July 1809 and June 1808.
    WriteRecords(
        "0 @I1@ INDI\n1 NAME Dr.  Charles J. /Darwin/\n1 BIRT\n2 DATE @#DGREGORIAN@ 12 FEB 1809\n"
        "1 CHR\n2 DATE JULIAN 1809\n1 DEAT\n2 DATE 19 APR 1882\n1 BURI\n2 DATE @#DJULIAN@ 1882\n"
        "0 @I2@ INDI\n1 NAME  Emma  /Wedgwood/\n1 BIRT\n2 DATE JUNIOR 1808\n");
    ASSERT_TRUE(Import());
    Reopen();
    const IndivRecord charles = ReadIndividual(1).value();
    // The bars make an empty part visible: if the two blanks after "Dr." counted as two
    // separators, the result would begin "Dr.||Charles".
    EXPECT_EQ(std::string(charles.given[0]) + "|" + charles.given[1] + "|" + charles.given[2],
              "Dr.|Charles|J.");
    EXPECT_EQ(FormatDate(charles.birth.date), "12 Feb 1809");
    EXPECT_EQ(FormatDate(charles.christening.date), "");
    EXPECT_EQ(FormatDate(charles.death.date), "19 Apr 1882");
    EXPECT_EQ(FormatDate(charles.burial.date), "");
    const IndivRecord emma = ReadIndividual(2).value();
    EXPECT_STREQ(emma.given[0], "Emma");
    EXPECT_STREQ(emma.given[1], "");
    EXPECT_EQ(FormatDate(emma.birth.date), "");

    EXPECT_EQ(ListedLines(), (std::vector<int>{7, 11, 15}));
    EXPECT_THAT(Listing(), AllOf(HasSubstr("for RIN 1:\n  (CHR) 2 DATE JULIAN 1809 \n"),
                                 HasSubstr("for RIN 1:\n  (BURI) 2 DATE @#DJULIAN@ 1882 \n"),
                                 HasSubstr("for RIN 2:\n  (BIRT) 2 DATE JUNIOR 1808 \n")));
}

TEST_F(ImportTest, WhatWasReadBeforeCancelStays) {
    WriteRecords(test::kSmallFamily);
    // The import is broken off after two individuals. The family has not had its turn, since
    // families follow the individuals, and the database must still be consistent without it.
    host.cancelAfterPolls = 2;
    host.answers = {platform::Answer::Yes};
    Import();
    Reopen();
    EXPECT_EQ(Individuals(), 2);
    EXPECT_EQ(Marriages(), 0);
    EXPECT_THAT(CheckDatabase(), IsEmpty());
}

// As a current program writes it: UTF-8 with a byte-order mark, shared note records, CONC.
constexpr char kSharedNotes[] =
    "\xEF\xBB\xBF"
    "0 HEAD\n1 SOUR Other\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n"
    "0 @N1@ NOTE Came from K\u00F6ln in 18\n1 CONC 52.\n1 CONT @@home \u20AC12 \u201Ein full\u201C "
    "\u2013 "
    "twice\u2026 \u2030\n"
    "0 @I1@ INDI\n1 NAME J\u00FCrgen /M\u00FCller/\n1 SEX M\n1 NOTE @N1@\n1 FAMS @F1@\n"
    "1 BIRT\n2 DATE 1830\n2 NOTE @N2@\n"
    "0 @I2@ INDI\n1 NAME Zo\u00EB /\u0141uk/\n1 SEX F\n1 NOTE @N1@\n1 FAMS @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 NOTE @N2@\n1 NOTE @N7@\n"
    "0 @N2@ NOTE Bapti\n1 CONC sed twice\n0 TRLR\n";

TEST_F(ImportTest, TakesNoteRecordsAndCharacterSetsAndExportsThemBackTheSame) {
    test::WriteFile(path, kSharedNotes);
    ASSERT_TRUE(Import());
    EXPECT_EQ(ListedLines(), (std::vector<int>{19, 27}));
    EXPECT_STREQ(ReadIndividual(1).value().surname, "M\xFCller");
    EXPECT_STREQ(ReadIndividual(2).value().surname, "?uk");
    // The letters of Windows-1252 that Latin-1 lacks.
    const std::string punctuation =
        "\x80"
        "12 \x84in full\x93 \x96 twice\x85 \x89";
    const std::string shared = "Came from K\xF6ln in 1852.\r\n@home " + punctuation;
    // The husband has the shared note, the note of his birth and the family's note. The last two
    // are both @N2@, and the text is stored once for each use.
    EXPECT_EQ(NotesOf(1), shared + "\r\n\r\nBaptised twice\r\n\r\nBaptised twice");
    EXPECT_EQ(NotesOf(2), shared);

    const std::string first = Export();
    EXPECT_THAT(first, HasSubstr("1 CHAR WINDOWS-1252\n"));
    EXPECT_THAT(first,
                HasSubstr("1 NOTE Came from K\xF6ln in 1852.\n2 CONT @@home " + punctuation));
    // Nothing is written to the file here, so the next import reads what Export() left there. What
    // could not be kept was lost in the first import, so the second lists nothing and exports the
    // same text.
    EmptyDatabase();
    ASSERT_TRUE(Import());
    EXPECT_THAT(ListedLines(), IsEmpty());
    EXPECT_THAT(Listing(), HasSubstr("Character set: Windows-1252, as the header says.\n"));
    EXPECT_EQ(Export(), first);
    EXPECT_EQ(NotesOf(2), shared);
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
}

// Our own export writes each stored line of notes on a line of its own: a CONT there may stand for
// a wrap, which the store tells from the lengths of the lines. In any other file it is a line
// break.
TEST_F(ImportTest, OnlyOurOwnFilesReadContinuedNotesAsTheStoreReadsItsLines) {
    // This line has 64 characters and the next has 36. In our own file the long one is taken as
    // wrapped and joined to the next with a blank, while the short one ends its line, so "Leeds"
    // stays apart.
    const std::string wrapped = "The parish register of St. Mary gives the name in two spellings,";
    const std::string sentence = "and the bishop's copy gives a third.";
    const std::string records = "0 @I1@ INDI\n1 NAME Jo /Reed/\n1 NOTE " + wrapped + "\n2 CONT " +
                                sentence + "\n2 CONT Leeds\n0 TRLR\n";
    // Only a SOUR value that is exactly QZV marks a file as ours. A longer value does not, nor
    // does the same word in the NAME line below SOUR.
    const std::pair<std::string, std::string> cases[] = {
        {"1 SOUR QZV\n", wrapped + " " + sentence + "\r\nLeeds"},
        {"1 SOUR QZVX\n", wrapped + "\r\n" + sentence + "\r\nLeeds"},
        {"1 SOUR Other\n2 NAME QZV\n", wrapped + "\r\n" + sentence + "\r\nLeeds"},
    };
    for (const auto& [header, notes] : cases) {
        EmptyDatabase();
        test::WriteFile(path, "0 HEAD\n" + header + records);
        ASSERT_TRUE(Import());
        EXPECT_EQ(NotesOf(1), notes) << header;
    }
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
}

TEST_F(ImportTest, StopsWhenTheIndividualsFileIsFull) {
    DLLSETALPHASYNC(0);
    // The loop ends when the next number to be given is the highest one, which leaves room for one
    // individual.
    ASSERT_TRUE(korveld::ChangeTogether([] {
        while (DLLPEEKADDRECORD(STORE_INDIV) < MAX_RECORD_NUMBER) DLLADDRECORD(STORE_INDIV);
        return true;
    }));
    WriteRecords(test::kSmallFamily);
    // One free number is enough for the import to begin, even though this file needs three.
    EXPECT_TRUE(marrowfen::HasRoomForImport());
    EXPECT_FALSE(Import());
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(HasSubstr("maximum number of individuals"),
                            HasSubstr("stopped part-way, at the individual @W@ on line 28 ")));
    EXPECT_THAT(Listing(), HasSubstr("Not stored: individual @W@ on line 28\n"
                                     "Not stored: individual @C@ on line 36\n"
                                     "Not stored: family @F@ on line 16; links not made: "
                                     "husband @H@, wife @W@, child @C@\n"));
    EXPECT_EQ(ListedLines(), std::vector<int>{15});
    EXPECT_STREQ(ReadIndividual(MAX_RECORD_NUMBER).value().surname, "Reed");
    EXPECT_EQ(Marriages(), 0);
    EXPECT_FALSE(marrowfen::HasRoomForImport());
}

TEST_F(ImportTest, StopsAtTheFamilyForWhichTheMarriagesFileHasNoRoom) {
    ASSERT_TRUE(korveld::ChangeTogether([] {
        while (DLLPEEKADDRECORD(STORE_MARR) < MAX_RECORD_NUMBER) DLLADDRECORD(STORE_MARR);
        return true;
    }));
    // The family of kSmallFamily takes the last free marriage number, so it is @F2@, the record
    // added after it, that finds no room.
    WriteRecords(std::string(test::kSmallFamily) + "0 @F2@ FAM\n1 HUSB @H@\n1 WIFE @W@\n");
    EXPECT_FALSE(Import());
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("maximum number of marriages"),
                                              HasSubstr("at the family @F2@ on line 41 ")));
    EXPECT_THAT(Listing(), HasSubstr("at the family @F2@ on line 41.\n\nNot stored: family @F2@ on "
                                     "line 41; links not made: husband @H@, wife @W@\n\n"));
    EXPECT_EQ(Individuals(), 3);
    EXPECT_EQ(CoupleOf(MAX_RECORD_NUMBER).husband, 1);
}

TEST_F(ImportTest, CutsNotesWhereTheNotesFileHasNoMoreRoomAndGoesOn) {
    // Room for three blocks of notes.
    ASSERT_TRUE(korveld::ChangeTogether([] {
        while (DLLGETMAXRECORDCOUNT(STORE_NOTES) < MAX_RECORD_NUMBER - 3) DLLADDRECORD(STORE_NOTES);
        return true;
    }));
    std::string words;
    // The words come to 10 * 6 + 90 * 7 + 100 * 8 = 1,490 characters with the blank after each,
    // which is the total that the listing gives.
    for (int i = 0; i < 200; ++i) words += "word" + std::to_string(i) + " ";
    WriteRecords("0 @A@ INDI\n1 SEX M\n1 NOTE " + words + "\n0 @B@ INDI\n1 NOTE Short\n" +
                 "0 @F@ FAM\n1 HUSB @A@\n1 NOTE " + words + "\n");
    ASSERT_TRUE(Import());
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
    EXPECT_EQ(Individuals(), 2);
    EXPECT_EQ(CoupleOf(1).husband, 1);

    // Cut at a blank, where the third block ends.
    const std::string kept = NotesOf(1);
    // The blank after the kept text shows that the cut falls at the end of a word: a cut inside
    // "word57" would have a digit or letter there.
    EXPECT_TRUE(words.starts_with(kept + " ")) << kept;
    EXPECT_GT(kept.size(), 2 * 254u);
    EXPECT_EQ(NotesOf(2), "");
    const std::string cut = "The notes file has no room for all the notes of the ";
    EXPECT_THAT(Listing(),
                AllOf(HasSubstr(cut + "individual @A@ on line 2: RIN 1 keeps " +
                                std::to_string(kept.size()) + " of their 1,490 characters.\n\n"),
                      HasSubstr(cut + "individual @B@ on line 5: RIN 2 keeps 0 of their 5 "
                                      "characters.\n\n"),
                      HasSubstr(cut + "family @F@ on line 7: RIN 1 keeps ")));
}

TEST_F(ImportTest, AFullNamesFileStopsTheImportAndTheListingNamesWhatWasLeftOut) {
    ASSERT_TRUE(korveld::ChangeTogether([] {
        // Each name must be new to use up a record. The multiplier is odd, so the products, taken
        // modulo 2 to the 32nd, do not repeat, and they come in scattered order: 2654435761 for 1,
        // then 1013904226 for 2. Three places are left, enough for A and B but not for C and D as
        // well.
        for (uint32_t i = 0; DLLGETMAXRECORDCOUNT(STORE_NAMES) < MAX_RECORD_NUMBER - 3; ++i) {
            DLLSETNAME(std::to_string(i * 2654435761u).c_str(), 0);
        }
        return true;
    }));
    WriteRecords(
        "0 @A@ INDI\n1 NAME A /B/\n1 FAMS @F1@\n0 @C@ INDI\n1 NAME C /D/\n"
        "0 INDI\n1 NAME A /B/\n1 FAMC @F1@\n0 @F1@ FAM\n1 HUSB @A@\n1 CHIL @E@\n0 FAM\n");
    EXPECT_FALSE(Import());
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(HasSubstr("The database is full"),
                            HasSubstr("at the individual @C@ on line 5 of the GEDCOM file")));
    EXPECT_THAT(Listing(),
                HasSubstr("The import stopped part-way, at the individual @C@ on line 5.\n\n"
                          "Not stored: individual @C@ on line 5\n"
                          "Not stored: individual without a cross-reference on line 7\n"
                          "Not stored: family @F1@ on line 10; links not made: husband @A@, "
                          "child @E@\n"
                          "Not stored: family without a cross-reference on line 13\n\n"));
    EXPECT_EQ(ListedLines(), std::vector<int>{4});
    Reopen();
    // The individual at which the names ran out leaves no half-filled record behind.
    EXPECT_EQ(Individuals(), 1);
    EXPECT_EQ(Marriages(), 0);
    EXPECT_THAT(CheckDatabase(), IsEmpty());
}

}  // namespace
