/*
 * Runs GEDCOM files through the import by its C functions. A test writes a small file, opens it,
 * takes the individuals until there are no more, then the families, and closes it. It then
 * compares the text of each record, and the numbers of the lines that the listing names as not
 * fully taken. The individuals get their numbers in the first pass, and the families of the second
 * refer to them. The later tests add further disks, answers of the user and faults, which the host
 * and the machine of the fixture play.
 */
#include <filesystem>

#include "platform/text.h"
#include "tests/gedcom/transfer_test.h"

namespace {

using platform::Answer;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Lines = std::vector<int>;

// Ends the listing of an import that the user or a fault cut short. The tests match it at the very
// end of the listing, so its line break counts too.
constexpr char kStoppedEarly[] =
    "The import stopped before the end of the file, and read no more of it.\n";

// An empty value leaves no trace, not even its label, so a record of which nothing was stored
// gives the empty text, and an expected "" means just that.
void Describe(std::string& text, const char* label, std::string_view value) {
    if (!value.empty())
        text.append(text.empty() ? "" : " ").append(label).append("=").append(value);
}

// Only the bars at the end are dropped, so a part is known by the bars before it: no date, "Town",
// no second place and "State" give "|Town||State". If all parts are empty, find_last_not_of gives
// npos, and npos + 1 is 0, which leaves an empty text.
std::string Joined(std::initializer_list<const char*> parts) {
    std::string text;
    for (const char* part : parts) text.append(part).append("|");
    return text.substr(0, text.find_last_not_of('|') + 1);
}

std::string TextOf(const GedcomEvent& event) {
    return Joined({event.date, event.place[0], event.place[1], event.place[2], event.place[3]});
}

std::string TextOf(const GedcomOrdinance& ordinance) {
    return Joined({ordinance.date, ordinance.temple});
}

// Each paragraph gets its own brackets, so that two notes differ from one note of two lines. The
// text is taken by its length. Stored lines end in a carriage return and a line feed; the first is
// erased here, and the expected texts have the second alone.
std::string TextOf(const GedcomNoteNode* node) {
    std::string text;
    for (; node; node = node->next) text.append("[").append(node->text, node->length).append("]");
    std::erase(text, '\r');
    return text;
}

// The fields that are not empty.
std::string TextOf(const GedcomIndivRecord& person) {
    std::string text;
    Describe(text, "given", Joined({person.given[0], person.given[1], person.given[2]}));
    Describe(text, "surname", person.surname);
    Describe(text, "title", person.title);
    // The comparison serves as the count of characters: none for a zero, else one. A zero put into
    // the text would count as a value and be printed as "sex=".
    Describe(text, "sex", std::string(person.sex != 0, person.sex));
    Describe(text, "id", person.id);
    Describe(text, "birth", TextOf(person.birth));
    Describe(text, "christening", TextOf(person.christening));
    Describe(text, "death", TextOf(person.death));
    Describe(text, "burial", TextOf(person.burial));
    Describe(text, "baptism", TextOf(person.baptism));
    Describe(text, "endowment", TextOf(person.endowment));
    Describe(text, "sealing", TextOf(person.sealingToParents));
    Describe(text, "notes", TextOf(person.notes));
    return text;
}

std::string TextOf(const GedcomMarrRecord& family) {
    std::string text;
    Describe(text, "husband", family.husband);
    Describe(text, "wife", family.wife);
    for (const GedcomChildNode* node = family.children; node; node = node->next) {
        // A child whose pointer led to nobody still has a node, with an empty reference. Shown as
        // "none", it proves that the child was counted, and its sealing stays with it and not with
        // the child before.
        Describe(text, "child", node->child[0] ? node->child : "none");
        Describe(text, "sealed", TextOf(node->sealingToParents));
    }
    Describe(text, "marriage", TextOf(family.marriage));
    Describe(text, "sealing", TextOf(family.sealing));
    Describe(text, "divorced", std::string(family.divorced != 0, family.divorced));
    Describe(text, "notes", TextOf(family.notes));
    return text;
}

// The lines have no line break at their end, since ExpectCases adds it. A case that gives no
// listed lines demands that none is listed. The numbers are in the order of the listing, which
// need not be that of the file.
struct Case {
    std::string lines;
    std::string record;
    Lines listed;  // Counted from the first of `lines`.
};

class ReaderTest : public test::TransferTest {
protected:
    bool Open() { return TRELOXOPENFILE(path.c_str(), directory.c_str(), 1); }

    // The individuals are numbered from 1, but not stored.
    std::vector<std::string> ReadAll() {
        std::vector<std::string> records;
        const bool open = Open();
        // The number asked for is the one that the next individual gets, so it grows with the
        // records taken. Each record is made into text before the next call, so nothing here
        // depends on how long a record that was handed out stays valid.
        while (const auto* person = open ? TRELOXGETINDIVRECORD(records.size() + 1) : nullptr) {
            records.push_back(TextOf(*person));
        }
        // Asked for even when the file did not open: a test that expects no records of such a file
        // thereby checks that no family is handed out either. The families come after the
        // individuals because their members are named by the numbers given out above.
        for (int mrin = 1; const auto* family = TRELOXGETMARRRECORD(mrin); ++mrin) {
            records.push_back(TextOf(*family));
        }
        TRELOXCLOSEFILE();
        return records;
    }

    // Each case is the last record of a file, after `before`.
    void ExpectCases(const std::string& before, const std::vector<Case>& cases) {
        // A copy, because its line numbers are moved below. The trace is cut to 200 characters, as
        // one of the cases holds a line of more than 70,000.
        for (Case one : cases) {
            SCOPED_TRACE(one.lines.substr(0, 200));
            WriteRecords(before + one.lines + "\n");
            const std::vector<std::string> records = ReadAll();
            // The families follow the individuals here, so for a case that ends in a family this
            // is that family, wherever it stands in the file.
            EXPECT_EQ(records.empty() ? "no record" : records.back(), one.record);
            for (int& line : one.listed) line += 1 + std::ranges::count(before, '\n');
            EXPECT_EQ(ListedLines(), one.listed);
        }
        // Looked at once, after all cases: a line that cannot be taken belongs in the listing and
        // must not bring up a message.
        EXPECT_THAT(host.TakeTexts(), IsEmpty());
    }

    void ExpectIndividuals(const std::vector<Case>& cases) { ExpectCases("0 @I1@ INDI\n", cases); }
};

// Two blanks part given names for certain, and an underscore stands for a blank inside one; single
// blanks part them too. A tab parts nothing and is kept. A fourth given name or a word after the
// surname is lost, and its line is listed, but a missing closing slash loses nothing.
TEST_F(ReaderTest, SplitsNamesAndPlacesAndListsWhatIsCut) {
    // The fields hold 16 characters of a name, a title or a place, 10 of an id and 5 of a temple.
    // A cut leaves even a blank at the end: "Earl of Nowhere " has 16. A "Y" is listed if nothing
    // follows that tells of the event, but not if a date does. The text with a zero byte needs its
    // length, 14, because a plain literal would end at that byte.
    ExpectIndividuals({
        {"1 NAME First Second /Last/ Jr.", "given=First|Second surname=Last", {1}},
        {"1 NAME First /Last/ ", "given=First surname=Last"},
        {"1 NAME Mary_Ann  Jo/van_der Berg/", "given=Mary Ann|Jo surname=van der Berg"},
        {"1 NAME Solo", "given=Solo"},
        {"1 NAME Dr.  Charles J.", "given=Dr.|Charles|J."},
        {"1 NAME   Ann   Lee   /Reed/  ", "given=Ann|Lee surname=Reed"},
        {"1 NAME A B C   /X/", "given=A|B|C surname=X"},
        {"1 NAME A  B  C  D", "given=A|B|C", {1}},
        {"1 NAME Ann\tLee  Jo /Reed/", "given=Ann\tLee|Jo surname=Reed"},
        {"1 NAME A B C /Open", "given=A|B|C surname=Open"},
        {"1 NAME A B C D /X/", "given=A|B|C surname=X", {1}},
        {"1 NAME /Abcdefghijklmnopq/", "surname=Abcdefghijklmnop", {1}},
        {"1 TITL Earl of_Nowhere at all", "title=Earl of Nowhere ", {1}},
        {"1 REFN 12345678901", "id=1234567890", {1}},
        {"1 BIRT\n2 PLAC Town,, State,", "birth=|Town||State"},
        {"1 BURI\n2 PLAC a,b,c,d,e", "burial=|a|b|c|d", {2}},
        {"1 CHR\n2 PLAC Abcdefghijklmnopq,b", "christening=|Abcdefghijklmnop|b", {2}},
        {"1 ENDL\n2 TEMP ABCDEF", "endowment=|ABCDE", {2}},
        {"1 BIRT 1900\n1 DEAT Y\n2 DATE 1950", "death=1950", {1}},
        {"1 DEAT Y\n1 BIRT\n1 BURI Y", "", {1, 3}},
        {"0 @I2@ INDI Ann Reed", "", {1}},
        {std::string("1 NAME A\0B /C/", 14), "", {1}},
        {"1 TITL Dr\x7F\n1 BIRT\n2 PLAC Town\x1B,\vState", "title=Dr  birth=|Town | State", {1, 3}},
        {"1 TITL Dr\x81", "title=Dr ", {1}},
    });
}

// A tag counts only at its level and under the right parent: the DATE under DATA is not that of
// the birth, while the SLGC under FAMC is the sealing to parents. The FAMC itself is listed last,
// after the PEDI below it, since whether its family exists is known only when the file has been
// read. Tags are matched whole and in capitals, so CHRA, SEXY and "name" are unknown.
TEST_F(ReaderTest, TakesALineByItsOwnTagAndPlace) {
    ExpectIndividuals({
        {"1 BIRT\n2 PLAC Here\n2 SOUR BIRTH PLACE RECORD",
         "birth=|Here notes=[!BIRTH: BIRTH PLACE RECORD\n]"},
        {"1 BIRT\n2 SOUR Book\n3 DATA\n4 DATE 1990\n2 DATE 1850",
         "birth=1850 notes=[!BIRTH: Book\n]",
         {3, 4}},
        {"1 OBJE\n2 TITL Photo\n2 NAME File\n1 TITL Dr", "title=Dr", {1, 2, 3}},
        {"1 CHRA\n2 DATE 1900\n1 SEXY M\n1 name x", "", {1, 2, 3, 4}},
        {"1 BIRT\n2 TEMP SLAKE\n1 BAPL\n2 PLAC Here\n1 DATE 1900", "", {2, 4, 5}},
        {"1 FAMC @F2@\n2 SLGC\n3 DATE BIC\n2 PEDI birth", "sealing=BIC", {4, 1}},
        // A note record that nobody points to is listed last.
        {"1 SEX F\n0 @N1@ NOTE INDIAN\n1 SEX M\n0 @S1@ SOUR FAMILY", "sex=F", {3, 4, 2}},
        {"1 SEX D\n1 SEX U", "", {1}},
        {"007 was here\n1 SEX M", "sex=M", {1}},
    });
}

// The first of two wins as a whole. A second DEAT is listed with all its lines and does not lend
// its place to the first, and a second PLAC does not fill the parts that the first left empty. AFN
// and REFN share one field, so they count as two of a kind.
TEST_F(ReaderTest, KeepsTheFirstOfTwo) {
    ExpectIndividuals({
        {"1 NAME Ann /Reed/\n1 NAME A B /Cole/\n2 NOTE Married", "given=Ann surname=Reed", {2, 3}},
        {"1 DEAT\n2 DATE 1900\n1 DEAT\n2 PLAC There\n2 SOUR Stone\n1 SEX F",
         "sex=F death=1900",
         {3, 4, 5}},
        {"1 BIRT\n2 DATE 1900\n2 DATE 1901\n2 PLAC a\n2 PLAC ,b", "birth=1900|a", {3, 5}},
        {"1 BAPL 1900\n1 BAPL\n2 TEMP SLAKE", "baptism=1900", {2, 3}},
        {"1 AFN ABCD-12\n1 REFN 7\n1 SEX M\n1 SEX F", "sex=M id=ABCD-12", {2, 4}},
    });
}

// The whole value is tried as a date first. Otherwise "12 MARCH" would lose its month and "SEE
// NOTES" its second word, as both end in a word of five letters like a temple. "COMPLETED SLAKE"
// is no date as a whole, so its last word goes to the temple. A TEMP that repeats the temple split
// off is not listed.
TEST_F(ReaderTest, SplitsATempleOffOnlyWhatIsNotValidWhole) {
    ExpectIndividuals({
        {"1 BAPL\n2 DATE 12 JAN 1900 ABCDE", "baptism=12 JAN 1900|ABCDE"},
        {"1 ENDL 1900 SL\n2 TEMP SL", "endowment=1900|SL"},
        {"1 BAPL COMPLETED", "baptism=COMPLETED"},
        {"1 BAPL COMPLETED SLAKE", "baptism=COMPLETED|SLAKE"},
        {"1 SLGC\n2 DATE SEE NOTES", "sealing=SEE NOTES"},
        {"1 SLGC\n2 DATE 12 MARCH", "sealing=12 MARCH"},
        {"1 BAPL\n2 DATE NEVER KNOWN\n2 TEMP SLAKE", "baptism=|SLAKE", {2}},
        {"1 BAPL SUB 1990", "baptism=SUBMITTED", {1}},
    });
}

TEST_F(ReaderTest, ValidatesDatesByTheKindOfField) {
    // What a date may say depends on its field: "Stillborn" fits a death and DNS a sealing, but a
    // birth takes neither word and an endowment takes no BIC. Long dates come back shortened, and
    // where a valid date is left after something is dropped, as in "1850?", it is stored and the
    // line is listed as well.
    std::vector<Case> cases = {
        {"1 BIRT\n2 DATE before 12 September 1750/51", "birth=BEF 12 SEP 1750/1751"},
        {"1 BIRT\n2 DATE About    September 1850", "birth=ABT SEP 1850"},
        {"1 BIRT\n2 DATE 1850?\n1 CHR\n2 DATE 3 JUN1850\n1 BURI\n2 DATE AFT1849 1850",
         "birth=1850 burial=AFT 1850",
         {2, 4, 6}},
        {"1 BAPL 1750/51\n1 SLGC DNS/CAN\n1 ENDL BIC", "", {1, 2, 3}},
        {"1 DEAT\n2 DATE Stillborn\n1 SLGC DNS", "death=Stillborn sealing=DNS"},
    };
    // All of these are stored letter for letter. A day may come before or after its month, and 29
    // FEB passes without a year, as some year has it. A double year may shorten its second part,
    // even over a century: 1799/800.
    for (const std::string date :
         {"ABT 1850", "BEF JAN 1900", "12 JAN 1900", "JAN 12 1900", "1 12 1900", "12 1900", "3-15",
          "JUNE", "1750/51", "1799/800", "29 FEB 2000", "29 FEB", "see notes", "Jan. 5, 1900"}) {
        cases.push_back({"1 BIRT\n2 DATE " + date, "birth=" + date});
    }
    // None of these leaves anything to store. 1750/49 goes backwards and 1900 was no leap year.
    // 4294969146 is 2 to the power of 32 plus 1850: a year that overflowed 32 bits would pass as
    // 1850.
    for (const std::string date :
         {"1750/49", "1750-51", "1750/51/52", "1100/1400", "29 FEB 1900", "31 APR 1900",
          "32 JAN 1900", "12 JAN 99", "13 13 1900", "ABOUT", "12", "2048", "4294969146", "--",
          "STILLBORN", "NOT MARRIED", "BET 1850 AND 1860"}) {
        cases.push_back({"1 BIRT\n2 DATE " + date, "", {2}});
    }
    ExpectIndividuals(cases);
}

// A word that only begins like a month is none, and a date of another calendar than ours, the
// Gregorian, would stand for another day: both are listed, and not stored.
TEST_F(ReaderTest, TakesAMonthByItsNameAndADateOnlyInOurCalendar) {
    // The name of our own calendar, as a plain word or between the signs of an escape, is taken
    // off, and the rest is judged like any date. Where the date is refused, the rest of the event
    // stays: the place York is stored though "JULIAN" is not.
    std::vector<Case> cases = {
        {"1 BIRT\n2 DATE GREGORIAN 12 JAN 1900", "birth=12 JAN 1900"},
        {"1 BIRT\n2 DATE @#DGREGORIAN@ 1750/51", "birth=1750/51"},
        {"1 BIRT\n2 DATE abt @#dGregorian@ sept 1850", "birth=abt sept 1850"},
        {"1 BAPL @#DGREGORIAN@ 1900 SLAKE", "baptism=1900|SLAKE"},
        {"1 BAPL\n2 DATE @#DJULIAN@ 1401 SLAKE", "", {2}},
        {"1 DEAT\n2 DATE JULIAN\n2 PLAC York", "death=|York", {2}},
    };
    for (const std::string date : {"JUL 1401", "JULY 1401", "JUNE", "jun 1850", "12 SEPT 1850",
                                   "SEPTEMBER", "MAY 1850", "DEC 1900", "3 December"}) {
        cases.push_back({"1 BIRT\n2 DATE " + date, "birth=" + date});
    }
    // A comparison of the first three letters alone would store "JULIAN 1401" as a July and "MAYBE
    // 1850" as a May. Longer beginnings of a name, such as "Augu", are refused too; only the short
    // and the full names count, and SEPT.
    for (const std::string date : {"JULIAN 1401",
                                   "JULIAN",
                                   "JULI 1401",
                                   "JUNIOR 1850",
                                   "JUNES",
                                   "MAYBE 1850",
                                   "MARCHING 1850",
                                   "12 DECEMBERS 1900",
                                   "DECEA 1900",
                                   "Augu 1850",
                                   "@#DJULIAN@ 1401",
                                   "@#DJULIAN@ 12 MAR 1401",
                                   "BEF JULIAN 1401",
                                   "ABT @#DJULIAN@ 1401",
                                   "HEBREW 1850",
                                   "@#DHEBREW@ 1 TSH 5500",
                                   "FRENCH_R 1800",
                                   "@#DFRENCH R@ 1 VEND 1800",
                                   "@#DUNKNOWN@ 1850",
                                   "_MAYAN 1850"}) {
        cases.push_back({"1 BIRT\n2 DATE " + date, "", {2}});
    }
    ExpectIndividuals(cases);
}

TEST_F(ReaderTest, ReadsNotesAndSourcesAsParagraphs) {
    // Cut after 200 characters, this line would go on with a record.
    const std::string longNote = std::string(193, 'x') + "0 @I2@ INDI" + std::string(70000, 'y');
    ExpectIndividuals({
        {"1 NOTE On\n2 CONC e\n2 CONT Tw\n2 CONC o \n1 NOTE Three", "notes=[One\nTwo \n][Three\n]"},
        {"1 DEAT\n2 SOUR A\n3 CONT a\n2 SOUR B\n2 CONT b",
         "notes=[!DEATH: A\na\n][!DEATH: B\nb\n]"},
        {"1 NOTE A\n2 SOUR B\n1 SOUR C\n2 CONT c", "notes=[A\n][!NOTE: B\n]", {3, 4}},
        {"1 BIRT\n2 SOUR A\n3 TEXT b\n4 CONT c", "notes=[!BIRTH: A\n]", {3, 4}},
        {"1 NOTE " + longNote + "\n1 OCCU", "notes=[" + longNote + "\n]", {2}},
    });

    TRELOXSETNOTESOPT(1, NOTESOPT_LOGTONOTES);
    ExpectIndividuals({{"1 NOTE A\n2 OCCU b\n2 CONT c",
                        "notes=[A\nc\n][GEDCOM line 4 not recognizable or too long:\n"
                        "  (NOTE) 2 OCCU b\n]",
                        {2}}});

    // With notes switched off their lines are listed instead of stored, so that the user can see
    // what is missing. The options are set before the file is opened, and hold for each file that
    // is opened after that.
    TRELOXSETNOTESOPT(0, NOTESOPT_LOGTONOTES);
    TRELOXSETNOTESOPT(0, NOTESOPT_NOTES);
    ExpectIndividuals({{"1 NOTE A\n2 CONT a\n1 BIRT\n2 SOUR B", "", {1, 2, 4}}});
}

TEST_F(ReaderTest, TakesNoteRecordsWhereverTheyStandAndListsWhatTheyLack) {
    // ReadAll stores nobody, so the husband that the family names must be in the database already,
    // as RIN 1.
    sample::AddPerson("A", "B", 'M');
    // One note record may serve several owners, before or after it in the file: N2, near the end,
    // goes to both persons and to the family. A pointer is a value between single signs; "@@home@"
    // begins with a doubled one and is therefore text.
    WriteRecords(
        "0 @N1@ NOTE Before\n1 CONT its us\n1 CONC e\n1 CHAN\n2 DATE 1 JAN 2000\n"  // 2-6
        "0 @I1@ INDI\n1 NOTE @N1@\n1 BIRT\n2 NOTE @N2@\n2 SOUR @S3@\n3 PAGE 12\n"   // 7-12
        "1 NOTE @N9@\n"                                                             // 13
        "0 @I2@ INDI\n1 NOTE @N2@\n1 NOTE @@home@\n2 CONT @@ at @@\n"               // 14-17
        "0 @F1@ FAM\n1 HUSB @I1@\n1 NOTE @N2@\n"                                    // 18-20
        "0 @N2@ NOTE After\n0 @N3@ NOTE Nobody's\n1 CONT line\n");                  // 21-23
    EXPECT_THAT(ReadAll(),
                ElementsAre("notes=[Before\nits use\n][After\n]",
                            "notes=[After\n][@home@\n@ at @\n]", "husband=1 notes=[After\n]"));
    EXPECT_EQ(ListedLines(), (Lines{5, 6, 11, 12, 13, 22, 23}));
    EXPECT_THAT(Listing(), HasSubstr("line 13 not recognizable or too long for RIN 1:\n"
                                     "  () 1 NOTE @N9@ \n"));
}

// Notes take no control character but the tab: each other one is a blank, and the line that held
// it is listed, in a listing that has none either.
TEST_F(ReaderTest, BlanksTheControlCharactersOfNotesAndOfTheListing) {
    WriteRecords(
        "1 SOUR Mk\x1B]0;x\x07\n"                                            // 2
        "0 @I1@ INDI\n1 NOTE Bell\x07 \x1B[1mbold\t\x08\n"                   // 3-4
        "2 CONT \x7F\x0B\x0C\x1C\x1F\x81\x9D.\n1 NOTE @N1@\n1 NOTE plain\n"  // 5-7
        "1 OCCU \x1B[31mred\n0 @N1@ NOTE rec\x01\x02\x03ord\n");             // 8-9
    EXPECT_THAT(ReadAll(),
                ElementsAre("notes=[Bell   [1mbold\t \n       .\n][rec   ord\n][plain\n]"));
    EXPECT_EQ(ListedLines(), (Lines{4, 5, 9, 8}));
    const std::string listing = Listing();
    EXPECT_THAT(listing, AllOf(HasSubstr("Source: Mk ]0;x  \n"),
                               HasSubstr("for RIN 1:\n  (NOTE) 1 NOTE Bell   [1mbold\t  \n"),
                               HasSubstr("  (NOTE) 2 CONT        . \n"),
                               HasSubstr("  () 1 OCCU  [31mred \n")));
    // Bytes from 0x80 on are left out, since the listing is UTF-8 and its longer characters
    // consist of such bytes. The two control characters above ASCII that the file holds are looked
    // for as whole characters below.
    EXPECT_EQ(std::ranges::count_if(listing,
                                    [](char c) {
                                        return c != '\n' && static_cast<unsigned char>(c) < 0x80 &&
                                               platform::IsControlCharacter(c);
                                    }),
              0);
    EXPECT_THAT(listing, AllOf(Not(HasSubstr("\u0081")), Not(HasSubstr("\u009D"))));

    TRELOXSETNOTESOPT(1, NOTESOPT_LOGTONOTES);
    WriteRecords("0 @I1@ INDI\n1 OCCU \x1B[31mred\n");
    EXPECT_THAT(ReadAll(), ElementsAre("notes=[GEDCOM line 3 not recognizable or too long:\n"
                                       "  () 1 OCCU  [31mred\n]"));
}

// GEDCOM 7 calls a note record a shared note, and points to it with a tag of its own.
TEST_F(ReaderTest, TakesSharedNotesAsNoteRecords) {
    // The woman is added first, because Ann is the first individual of the file and so RIN 1, the
    // wife.
    for (const char sex : {'F', 'M'}) sample::AddPerson("A", "B", sex);
    WriteRecords(
        "1 GEDC\n2 VERS 7.0\n"                                                               // 2-3
        "0 @N1@ SNOTE Born in the old mill house,\n1 CONT which still stands.\n1 LANG en\n"  // 4-6
        "0 @I1@ INDI\n1 NAME Ann /Reed/\n1 SNOTE @N1@\n1 BIRT\n2 DATE 1850\n"                // 7-11
        "2 SNOTE @N2@\n1 SNOTE @VOID@\n1 SNOTE Not shared\n"                          // 12-14
        "0 @I2@ INDI\n1 SEX M\n"                                                      // 15-16
        "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 SNOTE @N2@\n1 MARR\n2 SNOTE @N1@\n"  // 17-22
        "0 @N2@ SNOTE Parish register, page 12\n0 @N3@ SNOTE Nobody's\n");            // 23-24
    // Notes stand in the order of the pointers, whatever level these have. Ann points to the mill
    // and then, from her birth, to the register; the family does it the other way round.
    const std::string mill = "[Born in the old mill house,\nwhich still stands.\n]";
    const std::string register_ = "[Parish register, page 12\n]";
    EXPECT_THAT(ReadAll(),
                ElementsAre("given=Ann surname=Reed birth=1850 notes=" + mill + register_, "sex=M",
                            "husband=2 wife=1 notes=" + register_ + mill));
    EXPECT_EQ(ListedLines(), (Lines{6, 13, 14, 24}));
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
}

// The pieces are joined before the value is taken apart, so a surname may be broken between its
// slashes, and the 16 characters are counted over the whole: the cut is listed at the line where
// the value began. A CONC belongs to the line one level above it; the one right under BIRT has no
// value to continue. A single blank as its text is kept.
TEST_F(ReaderTest, JoinsConcToTheValueThatItContinues) {
    ExpectIndividuals({
        {"1 NAME Jo/Re\n2 CONC ed/\n1 TITL D\n2 CONC r", "given=Jo surname=Reed title=Dr"},
        {"1 NAME /Abcdefgh\n2 CONC ijklmnopq/", "surname=Abcdefghijklmnop", {1}},
        {"1 BIRT\n2 PLAC Le\n3 CONC eds\n2 CONC x", "birth=|Leeds", {4}},
        {"1 NOTE Air\n2 CONC  \n2 CONC port\n2 CONT\n2 CONC z", "notes=[Air port\nz\n]"},
    });
}

// GEDCOM 5 doubles every "@" of a text, as other programs write it; GEDCOM 7 and our own export
// double only one that begins a value.
TEST_F(ReaderTest, UndoublesTheAtSignsThatTheFilesKindDoubles) {
    // The signs stand at the start, in the middle and at the end of values. In the last two kinds
    // "@@y" keeps both signs, because a CONC begins no value, while the CONT does: "@@@@" becomes
    // "@@@". In the first kind each pair becomes one sign wherever it stands.
    const std::string record =
        "0 @I1@ INDI\n1 TITL @@Dr@@\n1 NOTE john@@example.org @@@@x\n"
        "2 CONC @@y\n2 CONT @@@@\n";
    const struct {
        std::string header;
        std::string record;
    } kinds[] = {
        {"", "title=@Dr@ notes=[john@example.org @@x@y\n@@\n]"},
        {"1 GEDC\n2 VERS 7.0\n", "title=@Dr@@ notes=[john@@example.org @@@@x@@y\n@@@\n]"},
        {"1 SOUR QZV\n", "title=@Dr@@ notes=[john@@example.org @@@@x@@y\n@@@]"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.header);
        ExpectCases(kind.header, {{record, kind.record}});
    }
}

// Our own export writes a paragraph of notes in the lines in which it was stored.
TEST_F(ReaderTest, ReadsNotesOfOurOwnFilesAsTheStoreReadsItsLines) {
    // This line is long enough to have been wrapped, so the CONT after it goes on with the
    // paragraph after a blank. "a third" is short, so the next CONT begins a line of its own.
    // Unlike the notes of other files, these get no line break at their end, and empty lines there
    // are dropped.
    const std::string wrapped = "The parish register of St. Mary gives the name in two spellings,";
    ExpectCases("1 SOUR QZV\n0 @I1@ INDI\n",
                {
                    {"1 NOTE " + wrapped + "\n2 CONT a third\n2 CONT Leeds",
                     "notes=[" + wrapped + " a third\nLeeds]"},
                    {"1 NOTE See \n2 CONC www.\n2 CONC example.org\n2 CONT ok",
                     "notes=[See www.example.org\nok]"},
                    {"1 NOTE @@home\n2 CONC @x\n2 CONC", "notes=[@home@x]"},
                    {"1 NOTE a\n2 CONT\n2 CONT b\n2 CONT\n2 CONT", "notes=[a\n\nb]"},
                    {"1 NOTE one\x02\n2 CONT two\x03\n2 CONT three", "notes=[one\ntwo\nthree]"},
                    {"1 BIRT\n2 DATE 1900\n2 SOUR\n3 CONT Leeds\n2 SOUR \n3 CONC York",
                     "birth=1900 notes=[!BIRTH:\nLeeds][!BIRTH: York]"},
                });
}

TEST_F(ReaderTest, ReadsEachCharacterSetIntoStoredText) {
    const std::string utf8 = "UTF-8, as the header says.";
    const std::string ansel = "ANSEL, as the header says.";
    // The expected records are Windows-1252, as they are stored, and a letter that it lacks
    // becomes "?" and has its line listed. A mark and its letter are joined into one character; in
    // ANSEL the mark comes first, in Unicode last. Where a hex escape is followed by a letter that
    // is a hex digit too, as in "\xE2" and "Eb", the literal must stay split, or the digit would
    // join the escape.
    const struct {
        std::string header;
        std::string lines;
        std::string record;
        Lines listed;
        std::string characterSet;  // As the listing names it.
    } kCases[] = {
        {"1 CHAR UTF-8",
         "1 NAME J\u00FCrgen /\u0160imek/",
         "given=J\xFC"
         "rgen surname=\x8Aimek",
         {},
         utf8},
        {"1 CHAR UNICODE",
         "1 NAME Zoe\u0308 /Ba\u0301n \u20AC/",
         "given=Zo\xEB surname=B\xE1n \x80",
         {},
         utf8},
        {"1 CHAR UTF-8",
         "1 NAME \u0141ukasz /Dvo\u0159\u00E1k/",
         "given=?ukasz surname=Dvo?\xE1k",
         {1},
         utf8},
        {"1 CHAR UTF-8", "1 NOTE A\u0151\n2 CONT b", "notes=[A?\nb\n]", {1}, utf8},
        // A mark at the start of a value has no letter; the line is still taken apart.
        {"1 CHAR UTF-8", "1 BIRT\n2 PLAC \u0301Leeds", "birth=|?Leeds", {2}, utf8},
        // No character is cut in two at the end of a field.
        {"1 CHAR UTF-8", "1 NAME /Abcdefghijklmno\u00FC/", "surname=Abcdefghijklmno\xFC", {}, utf8},
        {"1 CHAR UTF-8", "1 NAME /Abcdefghijklmnop\u00FC/", "surname=Abcdefghijklmnop", {1}, utf8},
        {"1 CHAR UTF-8",
         "1 NAME /Abcdefghijklmno\n2 CONC \u00FC/",
         "surname=Abcdefghijklmno\xFC",
         {},
         utf8},
        // A byte that begins no UTF-8 sequence stands for itself; so do the bytes of a longer form
        // than a character needs, and of a surrogate.
        {"1 CHAR UTF-8",
         "1 NAME J\xFC"
         "rgen \xC1\x80 /\xED\xA0\x80/",
         "given=J\xFC"
         "rgen|\xC1\x80 surname=\xED\xA0\x80",
         {},
         utf8},
        {"1 CHAR ANSEL",
         "1 NAME J\xE8urgen /\xE2"
         "Eb\xF0"
         "c\xA5/",
         "given=J\xFC"
         "rgen surname=\xC9"
         "b\xE7\xC6",
         {},
         ansel},
        {"1 CHAR ANSEL",
         "1 NAME \xA1od\xE9z\xCF /X\xE8/",
         "given=?od\x9E\xDF surname=X?",
         {1},
         ansel},
        {"1 CHAR ANSI",
         "1 NAME J\xFC"
         "rgen",
         "given=J\xFC"
         "rgen",
         {},
         "Windows-1252, as the header says."},
        {"1 CHAR ASCII",
         "1 NAME J\u00FCrgen",
         "given=J\xC3\xBC"
         "rgen",
         {},
         "Windows-1252, in place of the header's \"ASCII\"."},
        // GEDCOM 7 is UTF-8, whatever else the header says; another VERS says nothing of it.
        {"1 GEDC\n2 VERS 7.0.1\n1 CHAR ANSEL",
         "1 NAME Ren\u00E9",
         "given=Ren\xE9",
         {},
         "UTF-8, as in every GEDCOM 7 file."},
        {"1 SOUR X\n2 VERS 7.0\n1 CHAR ANSI",
         "1 NAME Ren\u00E9",
         "given=Ren\xC3\xA9",
         {},
         "Windows-1252, as the header says."},
        // Our own export always wrote Windows-1252, before it said so too.
        {"1 SOUR QZV",
         "1 NAME Ren\u00E9",
         "given=Ren\xC3\xA9",
         {},
         "Windows-1252, in which this program writes GEDCOM."},
        // Where nothing names the set, the first line that is not ASCII decides, with what
        // follows it.
        {"1 SOUR X",
         "1 NAME Ren\u00E9 /Dvo\u0159\u00E1k/",
         "given=Ren\xE9 surname=Dvo?\xE1k",
         {1},
         "UTF-8, which line 4, the first that is not plain ASCII, is written in."},
        {"1 SOUR X",
         "1 NAME J\xFC"
         "rgen\n1 TITL \u00E9",
         "given=J\xFC"
         "rgen title=\xC3\xA9",
         {},
         "Windows-1252, as line 4, the first that is not plain ASCII, is not UTF-8."},
        {"1 SOUR X",
         "1 NAME Ren\u00E9\n1 TITL Dr\xE9",
         "given=Ren\xC3\xA9 title=Dr\xE9",
         {},
         "Windows-1252: line 4, the first that is not plain ASCII, is UTF-8, but the text after "
         "it is not."},
    };
    for (const auto& one : kCases) {
        SCOPED_TRACE(one.header + " " + one.lines);
        WriteRecords(one.header + "\n0 @I1@ INDI\n" + one.lines + "\n");
        EXPECT_THAT(ReadAll(), ElementsAre(one.record));
        Lines listed = one.listed;
        for (int& line : listed) line += 3 + std::ranges::count(one.header, '\n');
        EXPECT_EQ(ListedLines(), listed);
        EXPECT_THAT(Listing(), HasSubstr("Character set: " + one.characterSet + "\n"));
    }

    // The byte-order mark says UTF-8.
    test::WriteFile(path,
                    "\xEF\xBB\xBF"
                    "0 HEAD\n0 @I1@ INDI\n1 NAME \u0141ukasz /\u00DCber/\n0 TRLR\n");
    EXPECT_THAT(ReadAll(), ElementsAre("given=?ukasz surname=\xDC"
                                       "ber"));
    EXPECT_THAT(Listing(), HasSubstr("Character set: UTF-8, as the byte-order mark says.\n"));

    // Notes hold stored text only.
    TRELOXSETNOTESOPT(1, NOTESOPT_LOGTONOTES);
    // The note has "?" for the letter, because it is stored text, though the listing can quote the
    // letter itself.
    WriteRecords("1 CHAR UTF-8\n0 @I1@ INDI\n1 TITL \u0141\n");
    EXPECT_THAT(ReadAll(), ElementsAre("title=? notes=[GEDCOM line 4 not recognizable or too "
                                       "long:\n  () 1 TITL ?\n]"));
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
}

// In UTF-8, whatever the file is written in, so that the user sees what became "?".
TEST_F(ReaderTest, TheListingQuotesTheLettersThatTheFileHolds) {
    // The blank before each line break is the listing's own. The 0xE9 in the UTF-8 file begins no
    // sequence and stands for itself, so it is quoted as the letter that it is in Windows-1252.
    // The last case shows the same for a line of the header, which has no tag in parentheses
    // before it.
    const std::pair<std::string, std::string> kCases[] = {
        {"1 CHAR ANSEL\n0 @I1@ INDI\n1 BIRT\n2 PLAC \xB1\xE2od\xE2z, K\xB2"
         "benhavn\n",
         "(BIRT) 2 PLAC \u0142o\u0301dz\u0301, K\u00F8"
         "benhavn \n"},
        {"1 CHAR UTF-8\n0 @I1@ INDI\n1 TITL \u0141 \xE9\n", "() 1 TITL \u0141 \u00E9 \n"},
        {"1 SOUR X\n0 @I1@ INDI\n1 OCCU Caf\xE9 \x80"
         "12 \x84"
         "in full\x93\n",
         "() 1 OCCU Caf\u00E9 \u20AC12 \u201Ein full\u201C \n"},
        {"1 SOUR Caf\xE9\n1 ODD \x80\n", "  1 ODD \u20AC \n"},
    };
    for (const auto& [records, quoted] : kCases) {
        SCOPED_TRACE(records);
        WriteRecords(records);
        ReadAll();
        EXPECT_THAT(Listing(), HasSubstr(quoted));
    }
    // This is still the listing of the last case: its heading names the source by the same
    // conversion.
    EXPECT_THAT(Listing(), HasSubstr("Source: Caf\u00E9 \n"));
}

TEST_F(ReaderTest, ResolvesAndChecksTheMembersOfAFamily) {
    // The two long pointers differ only after 301 characters, so a comparison that stopped early
    // would take the third person for the fourth.
    const std::string longXref = "@" + std::string(300, 'I');
    // The sexes are those of RIN 1 to 5, in the order of the INDI records below, and decide who
    // can be husband or wife: @P12@ is RIN 2, a woman, and is refused as husband.
    for (const char sex : {'M', 'F', 'M', 'F', 'M'}) sample::AddPerson("A", "B", sex);
    // Makes RIN 5 a child in a stored marriage, so a CHIL that names @I12A@ is refused, while the
    // same person can still be a husband.
    sample::AddMarriage(0, 0, {5});
    // Pointers are compared as text and not by their number: neither @I012@ nor @12@ finds @I12@.
    // One person cannot fill two places in a family, so after a CHIL the HUSB with the same
    // pointer is listed. A DIV without a value or any detail says too little and is listed.
    ExpectCases(
        "0 @I12@ INDI\n0 @P12@ INDI\n0 " + longXref + "1@ INDI\n0 " + longXref +
            "2@ INDI\n0 @I12A@ INDI\n0 @F1@ FAM\n",
        {
            {"1 HUSB @I12A@\n1 WIFE @P12@\n1 CHIL " + longXref + "2@\n1 CHIL @I12@",
             "husband=5 wife=2 child=4 child=1"},
            {"1 HUSB @P12@\n1 WIFE @I012@\n1 CHIL @12@\n1 CHIL",
             "child=none child=none",
             {1, 2, 3, 4}},
            {"1 HUSB @I12@\n1 HUSB @I12A@", "husband=1", {2}},
            {"1 CHIL @I12@\n1 CHIL @I12@\n1 HUSB @I12@\n1 CHIL @I12A@",
             "child=1 child=none child=none",
             {2, 3, 4}},
            {"1 SLGC BIC\n1 CHIL @I12@\n2 SLGC\n3 DATE 1900 SL\n1 CHIL @X@\n2 SLGC BIC",
             "child=1 sealed=1900|SL child=none",
             {1, 5, 6}},
            {"1 MARR\n2 DATE NOT MARRIED\n2 PLAC a,b\n1 SLGS DNS/CAN\n1 DIV Y\n1 MARR\n2 DATE 1900",
             "marriage=NOT MARRIED|a|b sealing=DNS/CAN divorced=Y",
             {6, 7}},
            {"1 DIV D\n1 DIVF Y", "", {1, 2}},
            // A divorce with what is known of it took place; only its letter is stored.
            {"1 DIV\n2 DATE 12 MAR 1990\n2 PLAC Leeds", "divorced=Y", {2, 3}},
            {"1 DIV N\n2 DATE 1990\n1 DIV\n2 TYPE Court", "divorced=N", {2, 3, 4}},
            {"1 DIV\n1 MARR\n2 DATE 1900", "marriage=1900", {1}},
            {"1 DIV ", "", {1}},
            {"1 MARR\n2 SOUR Banns\n1 WIFE @P12@", "wife=2 notes=[!MARRIAGE: Banns\n]"},
            // These notes have nobody to go to.
            {"1 NOTE A\n2 CONT b", "notes=[A\nb\n]", {1, 2}},
        });
}

TEST_F(ReaderTest, ListsTheLinksAndSealingsOnWhichPersonAndFamilyDisagree) {
    for (const char sex : {'M', 'F'}) sample::AddPerson("A", "B", sex);
    const std::string family = "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n";
    const std::string linked = "husband=1 child=2";
    // The family's own lines decide who belongs to it, and a link of a person that they do not
    // bear out is listed, in the second case both. Sealings that agree are merged, 1900 with "1900
    // SL", but of two dates the person's is kept: the family's 1950 is listed, and its temple goes
    // with it.
    ExpectCases("0 @I1@ INDI\n1 FAMS @F1@\n0 @I2@ INDI\n",
                {
                    {"1 FAMC @F1@\n" + family, linked},
                    {"1 FAMS @F1@\n1 FAMC @F2@\n" + family, linked, {1, 2}},
                    {"1 SLGC 1900\n" + family + "2 SLGC 1900 SL", linked + " sealed=1900|SL"},
                    {"1 SLGC 1900\n" + family + "2 SLGC 1950 SL", linked + " sealed=1900", {5}},
                });
}

TEST_F(ReaderTest, ListsEveryOtherRecordWhereverItStands) {
    WriteRecords(
        "0 @U1@ SUBM\n1 NAME Sender\n0 @R1@ REPO\n1 NAME Archive\n0 @F1@ FAM\n1 DIV Y\n"
        "0 @S1@ SOUR\n1 DATA\n0 @I1@ INDI\n0 @U2@ SUBM\n0 TRLR\n\x1A\nPS\n");
    EXPECT_THAT(ReadAll(), ElementsAre("", "divorced=Y"));
    EXPECT_EQ(ListedLines(), (Lines{4, 5, 8, 9, 11, 14}));
}

TEST_F(ReaderTest, WritesTheListingWithTheSameNumbersForAnyLineEnd) {
    sample::AddPerson("A", "B", 'M');
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        std::string file = "\xEF\xBB\xBF";
        for (const char* line : {"0 HEAD", "1 SOUR ID", "2 NAME Product", "1 ODD", "2 VERS 1",
                                 "0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I1@", "", "0 @I1@ INDI",
                                 "1 BIRT", "2 AGE 0", "1 OCCU", "0 @I1@ INDI"}) {
            file += line + end;
        }
        test::WriteFile(path, file + "0 TRLR\x1A");

        EXPECT_THAT(ReadAll(), ElementsAre("", "", "husband=1"));
        EXPECT_EQ(Listing(),
                  "GEDCOM File Name: tree.ged \nSource: Product \nDate:  7 Mar 2001 \n"
                  "Character set: UTF-8, as the byte-order mark says.\n\n"
                  "The following GEDCOM lines were partially added or could not be added\n"
                  "     to the database files:\n\n"
                  "GEDCOM line 4 not recognizable or too long:\n  1 ODD \n\n"
                  "GEDCOM line 5 not recognizable or too long:\n  2 VERS 1 \n\n"
                  "GEDCOM line 12 not recognizable or too long for RIN 1:\n  (BIRT) 2 AGE 0 \n\n"
                  "GEDCOM line 13 not recognizable or too long for RIN 1:\n  () 1 OCCU \n\n"
                  "GEDCOM line 14 not recognizable or too long for RIN 2:\n  0 @I1@ INDI \n\n"
                  "GEDCOM line 8 not recognizable or too long for MRIN 1:\n  1 WIFE @I1@ \n\n");
    }
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
    EXPECT_EQ(host.viewedFiles.back(), DatabaseFile("tree.lst"));
    EXPECT_EQ(host.progress.back().layout.title, "GEDCOM Import");
    // The window counted two individuals and one family.
    EXPECT_THAT(host.progress.back().values, ElementsAre("2", "1", "Source: Product"));
}

// Both counted in characters, whatever the file's character set, and none cut in two.
TEST_F(ReaderTest, QuotesTheStartOfALongLineAndHowLongItIs) {
    // The tag with its blanks has 7 characters, so this start has 299 and the quote takes one
    // more.
    const std::string start = "1 OCCU " + std::string(292, 'x');
    const struct {
        std::string header;
        std::string tail;  // Of the line, after its first 299 characters.
        std::string quoted;
        std::string length;
    } kCases[] = {
        {"", "\xC3\xA9" + std::string(1'000'000, 'y'), "\u00E9", "1,000,300"},
        {"1 CHAR ANSI\n", std::string(400, '\xE9'), "\u00E9", "699"},
        {"1 CHAR ANSEL\n", std::string("o\xE2") + "e" + std::string(8, 'o'), "o", "310"},
    };
    // The lengths are 299 + 1 + 1,000,000, 299 + 400, and 299 + 11. In the last the ANSEL mark and
    // its letter count as two, and the quote ends before the mark, so as not to part them. The
    // second line has 7 + 293 = 300 characters, the most that is quoted whole, and so has no
    // length after it.
    for (const auto& one : kCases) {
        SCOPED_TRACE(one.header);
        WriteRecords(one.header + "0 @I1@ INDI\n" + start + one.tail + "\n1 OCCU " +
                     std::string(293, 'z') + "\n");
        ReadAll();
        EXPECT_THAT(Listing(), HasSubstr("for RIN 1:\n  () " + start + one.quoted + " ... (" +
                                         one.length + " characters in all) \n\nGEDCOM line " +
                                         std::to_string(4 + !one.header.empty()) +
                                         " not recognizable or too long for RIN 1:\n  () 1 OCCU " +
                                         std::string(293, 'z') + " \n\n"));
    }
}

TEST_F(ReaderTest, ReadsNoMoreOfAHugeNoteThanTheNotesFileCouldHold) {
    // The first note line has 7 + 16,777,216 + 1,000 = 16,778,223 bytes. The listing gives that
    // full length, though the part beyond the limit was not kept.
    constexpr size_t kLongest = size_t{16} << 20;  // Of a line, with its tag.
    std::string run = "1 NOTE ";
    for (int i = 0; i < 17; ++i) run += "\n2 CONC " + std::string(1 << 20, 'y');
    WriteRecords("0 @I1@ INDI\n1 NOTE " + std::string(kLongest + 1000, 'x') + "\n" + run +
                 "\n1 NOTE more\n0 @I2@ INDI\n1 NOTE fresh\n");
    // Only the lengths are collected, so that a failure does not print megabytes of text.
    std::vector<std::vector<size_t>> lengths;
    ASSERT_TRUE(Open());
    for (int32_t rin = 1; const GedcomIndivRecord* person = TRELOXGETINDIVRECORD(rin); ++rin) {
        std::vector<size_t>& notes = lengths.emplace_back();
        for (const GedcomNoteNode* node = person->notes; node; node = node->next) {
            notes.push_back(node->length);
        }
    }
    TRELOXCLOSEFILE();
    // A record's notes have room for two such lines, each of which counts 64 bytes more.
    const size_t first = kLongest - 7;
    EXPECT_THAT(lengths, ElementsAre(ElementsAre(first + 2, 2 * kLongest - first - 2 * 64 + 2),
                                     ElementsAre(7)));
    EXPECT_EQ(ListedLines(), (Lines{3, 4, 22}));
    EXPECT_THAT(Listing(), AllOf(HasSubstr(" ... (16,778,223 bytes in all) \n"),
                                 HasSubstr(" ... (17,825,986 bytes in all) \n")));
}

TEST_F(ReaderTest, CountsALineEndThatStraddlesTheBufferOnce) {
    const std::string start = "0 HEAD\r\n0 @I1@ INDI\r\n1 NOTE ";
    test::WriteFile(path, start + std::string(65535 - start.size(), 'x') + "\r\n1 OCCU\r\n0 TRLR");
    ReadAll();
    EXPECT_EQ(ListedLines(), Lines{4});
}

TEST_F(ReaderTest, TheListingReplacesALinkAtItsName) {
    const std::string victim = PathOf("victim");
    test::WriteFile(victim, "mine");
    std::filesystem::create_symlink(victim, DatabaseFile("tree.lst"));
    WriteRecords("0 @I1@ INDI\n1 OCCU Smith\n");
    ReadAll();
    // The text behind the link must be unchanged and the link gone, and the last check shows that
    // a real listing was written in its place.
    EXPECT_EQ(test::ReadFile(victim), "mine");
    EXPECT_FALSE(platform::IsSymbolicLink(DatabaseFile("tree.lst")));
    EXPECT_EQ(ListedLines(), Lines{3});
}

TEST_F(ReaderTest, SaysWhyAnImportCannotStart) {
    EXPECT_FALSE(Open());
    EXPECT_THAT(host.TakeTexts(), ElementsAre("Could not open GEDCOM file."));

    // The file to import now has the very name that its listing would get. It must be refused
    // before the listing is begun, which would destroy it; hence the look at its contents.
    path = DatabaseFile("tree.lst");
    WriteRecords("");
    EXPECT_FALSE(Open());
    EXPECT_THAT(host.TakeTexts(), ElementsAre("Could not create list file."));
    EXPECT_EQ(test::ReadFile(path), "0 HEAD\n0 TRLR\n");
    // Closing succeeds even though opening failed, and shows the user no listing.
    EXPECT_TRUE(TRELOXCLOSEFILE());
    EXPECT_THAT(host.viewedFiles, IsEmpty());

    // The listing says why nothing was imported.
    path = PathOf("tree.ged");
    const std::string invalid =
        "Nothing was imported: the file does not begin with a GEDCOM header.";
    const std::string utf16 =
        "Nothing was imported: the file is written in UTF-16, which cannot be read.";
    // The texts with zero bytes carry their lengths, since a plain literal would end at the first
    // zero. "\0" and the "0" after it are separate literals because "\00" would be a single
    // escape. UTF-16 is told by its byte-order mark or by the zeros between the letters, in either
    // order, but zeros alone are just an invalid file.
    const std::pair<std::string, std::string> kFiles[] = {
        {std::string(), invalid},
        {std::string(100000, '\0'), invalid},
        {"0 @I1@ INDI AHEAD\n0 TRLR\n", invalid},
        {std::string("\xFF\xFE"
                     "0\0 \0H\0E\0A\0D\0\n\0",
                     14),
         utf16},
        {std::string("\0"
                     "0\0 \0H\0E\0A\0D\0\n",
                     12),
         utf16},
        {std::string("0\0 \0H\0E\0A\0D\0\n\0", 12), utf16},
    };
    for (const auto& [bytes, listed] : kFiles) {
        test::WriteFile(path, bytes);
        EXPECT_THAT(ReadAll(), IsEmpty());
        EXPECT_EQ(host.messages.back().title, "IMPORT FAILED");
        EXPECT_THAT(host.TakeTexts(),
                    ElementsAre(listed == invalid ? HasSubstr("Invalid GEDCOM file.")
                                                  : HasSubstr("written in UTF-16")));
        EXPECT_THAT(Listing(), testing::EndsWith(listed + "\n"));
    }
}

TEST_F(ReaderTest, AsksForEachVolumeOfBothPasses) {
    // A CONC at the top of a volume continues the line at the end of the one before.
    test::WriteFile(path, "0 HEAD\n0 @F1@ FAM\n1 DIV Y\n0 @I1@ INDI\n1 NOTE Air\n");
    test::WriteFile(PathOf("TREE.g00"), "2 CONC port\n1 BIRT\n2 DATE 1900\n0 @F2@ FAM\n1 ODD\n");
    // Puts the missing volume in place while the user reads that it could not be opened, so the
    // next request for it succeeds.
    host.onMessage = [&](const platform::Message& message) {
        if (message.text.starts_with("Could not")) test::WriteFile(PathOf("tree.G01"), "0 TRLR\n");
    };
    host.answers.assign(6, Answer::Ok);

    EXPECT_THAT(ReadAll(), ElementsAre("birth=1900 notes=[Airport\n]", "divorced=Y", ""));
    EXPECT_EQ(ListedLines(), Lines{10});
    const std::string insert = "Insert disk with file:\n\n";
    // The second volume is found in whatever case its name is written, and is then asked for by
    // that name. After the individuals, the pass for the families starts again from the first
    // disk.
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(insert + "TREE.g00", insert + "tree.G01",
                            "Could not open file:\n\ntree.G01", insert + "tree.G01",
                            insert + "tree.ged", insert + "TREE.g00", insert + "tree.G01"));
}

TEST_F(ReaderTest, TakesEachVolumeFromTheFolderChosenForIt) {
    // A note record on the next disk is read from there once that disk has been found, but not
    // for a record that was handed out before.
    test::WriteFile(path, "0 HEAD\n0 @I1@ INDI\n1 NOTE @N1@\n0 @I3@ INDI\n");
    const std::string stick = MakeDirectory("STICK2");
    test::WriteFile(stick + "/TREE.g00", "0 @N1@ NOTE Later\n0 @I2@ INDI\n1 NOTE @N1@\n0 TRLR\n");
    host.typedFolders = {stick};
    host.answers = {Answer::Ok};
    EXPECT_THAT(ReadAll(), ElementsAre("", "", "notes=[Later\n]"));
    EXPECT_EQ(ListedLines(), Lines{3});
    EXPECT_THAT(host.TakeTexts(), ElementsAre("Insert disk with file:\n\ntree.G00"));
}

TEST_F(ReaderTest, ReadsANoteRecordOnIntoTheNextVolume) {
    const std::string first = "0 HEAD\n0 @I1@ INDI\n1 NOTE @N1@\n0 @N1@ NOTE part one\n";
    // The first blank after CONC ends the tag, and the second belongs to the text. Without it the
    // note would read "part onepart two".
    const std::string next = "1 CONC  part two\n1 CONT three\n0 @I2@ INDI\n1 NOTE @N1@\n0 TRLR\n";
    const std::string whole = "notes=[part one part two\nthree\n]";
    test::WriteFile(path, first);
    test::WriteFile(PathOf("tree.G00"), next);
    host.answers = {Answer::Ok};
    EXPECT_THAT(ReadAll(), ElementsAre(whole, whole));
    EXPECT_THAT(Listing(), HasSubstr("Nothing was left out."));

    // Read for a person before its disk was found, the record keeps what the first disk holds.
    std::filesystem::remove(PathOf("tree.G00"));
    test::WriteFile(MakeDirectory("STICK2") + "/tree.G00", next);
    host.typedFolders = {PathOf("STICK2")};
    host.answers = {Answer::Ok};
    EXPECT_THAT(ReadAll(), ElementsAre("notes=[part one\n]", whole));
    EXPECT_EQ(ListedLines(), Lines{3});
    EXPECT_THAT(host.TakeTexts(), ElementsAre("Insert disk with file:\n\ntree.G00",
                                              "Insert disk with file:\n\ntree.G00"));
}

// Once the user quits, nothing more is read, and no fault of reading is shown, though the file
// ends in its header.
TEST_F(ReaderTest, EndsATruncatedFileWhenTheUserQuitsOrNobodyAnswers) {
    const std::pair<std::string, std::vector<std::string>> files[] = {
        {"0 HEAD\n0 @F1@ FAM\n0 @I1@ INDI\n1 SEX M\n0 @I2@ INDI\n1 SE", {"sex=M"}},
        {"0 HEAD\n1 CHAR UTF-8\n", {}},
    };
    for (const auto& [file, records] : files) {
        SCOPED_TRACE(file);
        test::WriteFile(path, file);
        // Cancel answers the request for the disk, and Yes the question whether to quit. The file
        // breaks off inside the second person, who is not handed out, and the family that was
        // complete is not read any more.
        host.answers = {Answer::Cancel, Answer::Yes};
        EXPECT_EQ(ReadAll(), records);
        EXPECT_THAT(host.TakeTexts(),
                    ElementsAre("Insert disk with file:\n\ntree.G00",
                                "Import is not complete.\nAre you sure you want to quit?"));
        // No answers are left for this second run, and it must end in the same way instead of
        // asking for ever.
        EXPECT_EQ(ReadAll(), records);
        EXPECT_THAT(Listing(), testing::EndsWith(kStoppedEarly));
        host.TakeTexts();
    }
}

// The families are not read without their members, and the listing does not say that all was
// taken.
TEST_F(ReaderTest, AFaultStopsBothPasses) {
    test::WriteFile(path,
                    "0 HEAD\n0 @F1@ FAM\n1 DIV Y\n0 @I1@ INDI\n1 SEX M\n0 @I2@ INDI\n1 SEX F\n");
    // Throws from inside the host, which the reader calls on its way to the next volume. The
    // exception must not leave the C functions: it becomes a message, and the individuals end with
    // the one that was complete.
    host.onMessage = [](const platform::Message& message) {
        if (message.text.starts_with("Insert disk")) throw std::bad_alloc();
    };
    EXPECT_THAT(ReadAll(), ElementsAre("sex=M"));
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("Insert disk"), "Not enough memory"));
    EXPECT_THAT(Listing(), testing::EndsWith(kStoppedEarly));
}

TEST_F(ReaderTest, CancelStopsBothPassesOnlyWhenConfirmed) {
    WriteRecords("0 @F1@ FAM\n0 @I1@ INDI\n0 @I2@ INDI\n");
    // On No the import goes on to its end, with two individuals and a family. On Yes only the
    // first individual has been handed out, and the families are left out too.
    for (const auto& [answer, records] : {std::pair(Answer::No, 3u), std::pair(Answer::Yes, 1u)}) {
        host.cancelAfterPolls = 1;
        host.answers = {answer};
        EXPECT_EQ(ReadAll().size(), records);
        EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("Import is not complete.")));
        EXPECT_THAT(
            Listing(),
            testing::EndsWith(answer == Answer::Yes ? kStoppedEarly : "Nothing was left out.\n"));
    }
}

TEST_F(ReaderTest, StopsWhenTheListingFillsItsDisk) {
    std::string lines;
    // Each line has 257 characters, so the four make 1028, which the listing cannot hold on a disk
    // of 1000 bytes.
    for (int i = 0; i < 4; ++i) lines += "1 OCCU " + std::string(250, 'x') + "\n";
    WriteRecords("0 @I1@ INDI\n0 @I2@ INDI\n" + lines + "0 @I3@ INDI\n");
    const std::string disk = MakeDirectory("disk");
    machine.Mount(disk, 1000, /*removable=*/true);
    // The listing goes to the small disk, while the GEDCOM file stays where it was, so it is
    // writing that fails and not reading.
    ASSERT_TRUE(TRELOXOPENFILE(path.c_str(), disk.c_str(), 1));
    EXPECT_TRUE(TRELOXGETINDIVRECORD(1));
    EXPECT_FALSE(TRELOXGETINDIVRECORD(2));
    // Asked again after the fault, the reader must not go on with the third person, nor show the
    // message a second time.
    EXPECT_FALSE(TRELOXGETINDIVRECORD(2));
    TRELOXCLOSEFILE();
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre("Not enough disk space to complete.\n\nNo file was made."));
}

}  // namespace
