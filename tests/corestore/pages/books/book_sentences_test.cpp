/*
 * Checks the English sentences that the book formatters write about a person, a marriage, a spouse
 * and a couple's children. Each test stores people and marriages through the fixture, has a
 * formatter fill the shared text buffer, and compares the whole sentence or its ending. Small
 * builders for events and lives keep the tables of cases short. Numbers shown with names depend on
 * settings picked up by an earlier planning run, so that test saves the settings and plans a book
 * before it formats.
 */
#include <gmock/gmock.h>

#include "corestore/korveld/book_pages.h"
#include "corestore/shared/queries.h"
#include "platform/ini_file.h"
#include "tests/reports/support/recorded_page.h"
#include "tests/support/database_test.h"

namespace {

using namespace sample;

const EventValue kNone = Event(Date());
constexpr int16_t kWithRin = 1;

// A year of 0 with a place gives an event whose place is known but whose date is not.
EventValue Year(int year, std::string_view place = {}, int qualifier = QUAL_NONE) {
    return Event(Date(year, 0, 0, qualifier), place);
}

EventValue Status(int status, std::string_view place = {}) {
    return Event(Date(0, status), place);
}

// Rows may fill this by position, in the order birth, christening, death, burial, or by name;
// whatever they omit stays kNone.
struct Life {
    EventValue birth = kNone;
    EventValue christening = kNone;
    EventValue death = kNone;
    EventValue burial = kNone;
};

class BookSentences : public test::DatabaseTest {
protected:
    static int32_t Add(const char* given, const char* surname, char sex, const Life& life = {}) {
        IndivRecord person = Person(given, surname, sex);
        person.birth = life.birth;
        person.christening = life.christening;
        person.death = life.death;
        person.burial = life.burial;
        return AddPerson(person);
    }

    // Reads the stored record, sets the flag and writes it back, so the marriage must already
    // exist.
    static void Divorce(int32_t mrin) {
        MarrRecord marriage = *korveld::ReadMarriage(mrin);
        marriage.divorced = 'Y';
        Update(marriage);
    }

    // Starts with text that no case expects, so a formatter that writes nothing at first is
    // noticed.
    char text[BOOK_TEXT_SIZE] = "untouched";
};

// The full form gives birth and christening in one sentence, death and burial in the next. The
// short form drops places and keeps one event from each pair: christening stands in for a birth
// without a date, and burial for a death without one. With both births and deaths known only as
// "Lund", it therefore tells 1850 and 1901. A death status such as stillborn counts as a death
// even without a year.
TEST_F(BookSentences, TellALifeInFullAndInShort) {
    const struct {
        const char* given;
        char sex;
        Life life;
        const char* full;
        const char* brief;
    } kCases[] = {
        {"Anna", 'F', {}, "Anna BERG.", "Anna BERG."},
        {"Anna",
         'F',
         {Event(Date(1850, 3, 3), "Lund, Skane"), Year(1851), Year(1920, "", QUAL_ABOUT),
          Year(1921, "Ystad")},
         "Anna BERG was born 3 Mar 1850 in Lund, Skane and was christened 1851. She died about "
         "1920 and was buried 1921 in Ystad.",
         "Anna BERG was born 3 Mar 1850 and died about 1920."},
        {"Anna",
         'F',
         {.death = Year(1920, "", QUAL_BEFORE)},
         "Anna BERG died before 1920.",
         "Anna BERG died before 1920."},
        {"Nils",
         'M',
         {.christening = Year(1850), .burial = Year(1901, "", QUAL_AFTER)},
         "Nils BERG was christened 1850. He was buried after 1901.",
         "Nils BERG was christened 1850 and was buried after 1901."},
        {"Nils",
         'M',
         {Year(0, "Lund"), Year(1850), Year(0, "Lund"), Year(1901)},
         "Nils BERG was born in Lund and was christened 1850. He died in Lund and was buried 1901.",
         "Nils BERG was christened 1850 and was buried 1901."},
        {"Kim",
         ' ',
         {.birth = Year(1850), .death = Status(DATESTAT_STILLBORN, "Lund")},
         "Kim BERG was born 1850. Kim died (stillborn) in Lund.",
         "Kim BERG was born 1850 and died (stillborn)."},
        {"J. Kim",
         ' ',
         {.birth = Year(1850), .death = Status(DATESTAT_INFANT)},
         "J. Kim BERG was born 1850. J. Kim BERG died as an infant.",
         "J. Kim BERG was born 1850 and died as an infant."},
        {"Eva",
         'F',
         {.death = Status(DATESTAT_CHILD)},
         "Eva BERG died as a child.",
         "Eva BERG died as a child."},
        {"Eva", 'F', {.death = Status(DATESTAT_DEAD)}, "Eva BERG died.", "Eva BERG died."},
    };
    for (const auto& [given, sex, life, full, brief] : kCases) {
        const int32_t rin = Add(given, "Berg", sex, life);
        // A book number of 0 gives no leading number, and a marriage of 0 adds no marriage.
        // Without a known sex the second sentence repeats the given name, or the full name when
        // the given name starts with an initial, as in "J. Kim".
        FORMATAHNMODIND(rin, text, 0, 0, 0, 0, 1);
        EXPECT_STREQ(text, full);
        FORMATMODABBREV(rin, text, 0, 1);
        EXPECT_STREQ(text, brief);
    }
}

// With no life events the marriage joins the opening name; after a birth it starts with "She", and
// after a death with the given name again. A not-married status suppresses place and divorce, and
// without a spouse it leaves no marriage text at all. A missing spouse still gives "was married"
// if the wedding has a date or place.
TEST_F(BookSentences, TellAMarriageWithThePersonAndOnItsOwn) {
    const struct {
        Life life;
        bool hasSpouse;
        EventValue wedding;
        bool divorced;
        const char* withPerson;
        const char* alone;
    } kCases[] = {
        {{}, true, kNone, false, "7.  Anna Berg married Per Holm.", "Anna married Per Holm."},
        {{.birth = Year(1850)},
         true,
         Event(Date(1871, 6, 2), "Lund"),
         true,
         "7.  Anna Berg was born 1850. She married Per Holm on 2 Jun 1871 in Lund. The marriage "
         "ended in divorce.",
         "Anna married Per Holm on 2 Jun 1871 in Lund. The marriage ended in divorce."},
        {{.birth = Year(1850), .death = Year(1920)},
         true,
         Year(1871, "", QUAL_ABOUT),
         false,
         "7.  Anna Berg was born 1850. She died 1920. Anna married Per Holm about 1871.",
         "Anna married Per Holm about 1871."},
        {{},
         true,
         Year(0, "Lund"),
         false,
         "7.  Anna Berg married Per Holm in Lund.",
         "Anna married Per Holm in Lund."},
        {{},
         true,
         Status(DATESTAT_NOTMARRIED, "Lund"),
         true,
         "7.  Anna Berg was not married to Per Holm.",
         "Anna was not married to Per Holm."},
        {{},
         false,
         Year(1870, "Lund"),
         false,
         "7.  Anna Berg was married 1870 in Lund.",
         "Anna was married 1870 in Lund."},
        {{},
         false,
         Year(0, "Lund"),
         false,
         "7.  Anna Berg was married in Lund.",
         "Anna was married in Lund."},
        {{}, false, kNone, true, "7.  Anna Berg.", ""},
        {{.birth = Year(1850)},
         false,
         Status(DATESTAT_NOTMARRIED),
         false,
         "7.  Anna Berg was born 1850.",
         ""},
    };
    for (const auto& [life, hasSpouse, wedding, divorced, withPerson, alone] : kCases) {
        const int32_t anna = Add("Anna", "Berg", 'F', life);
        const int32_t per = hasSpouse ? Add("Per", "Holm", 'M') : 0;
        const int32_t mrin = AddMarriage(per, anna, {}, wedding);
        if (divorced) Divorce(mrin);
        FORMATAHNMODIND(anna, text, 7, mrin, 0, 1, 0);
        EXPECT_STREQ(text, withPerson);
        // Removes the previous sentence, so the rows that expect an empty text are not compared
        // with leftovers.
        text[0] = '\0';
        // The return value is the spouse's number, or 0 when the marriage has none.
        EXPECT_EQ(FORMATAHNMODSPOUSE(anna, text, mrin, 0, 1, 0, 0), per);
        EXPECT_STREQ(text, alone);
    }
}

TEST_F(BookSentences, NumberAMarriageAndIntroduceTheSpouseAsTheDatabaseShowsNumbers) {
    const int32_t anna = Add("Anna", "Berg", 'F');
    const int32_t olof = Add("Olof", "Lind", 'M', {Year(1849), Year(1850), Year(1899), Year(1900)});
    const int32_t mrin = AddMarriage(olof, anna);
    const int32_t karl = Add("Karl", "Lind", 'M');
    AddMarriage(karl, Add("Eva", "Ek", 'F'), {olof});
    AddMarriage(karl, 0, {anna});
    // Saves the first numbers to show, then plans a book so that the formatters use them. The book
    // is released while dc still exists, and the numbering outlasts that release.
    const auto showNumbersFrom = [&](int rin, int firstMrin) {
        platform::IniFile settings(DatabaseFile("family.ini"));
        settings.SetInt("Family", "BaseRin", rin);
        settings.SetInt("Family", "BaseMrin", firstMrin);
        ASSERT_TRUE(settings.Save());
        test::RecordedPage dc;
        DETERMINEAHNENPAGES(0, anna, 0, 0, 0, nullptr, 0, 0, 0, 0, 0, 1, 0, &dc, 6500, 108,
                            nullptr);
        RELEASEAHNENPAGES();
    };

    // Stored numbers shift by the base less one: Olof, person 2, shows as 101 + 2 - 1 = 102, and
    // the parents' marriage 2 as 52.
    showNumbersFrom(101, 51);
    // The final argument is the marriage's place in order: 2 gives "also married (2-", 1 gives
    // "married (1)", and 0 leaves it out.
    FORMATAHNMODSPOUSE(anna, text, mrin, kWithRin, 0, 1, 2);
    EXPECT_STREQ(text,
                 "Anna also married (2-MRIN:51) Olof LIND-102, son of Karl LIND-103 and Eva EK-104 "
                 "(MRIN:52). Olof was born 1849. He died 1899.");
    FORMATAHNMODSPOUSE(olof, text, mrin, 0, 1, 0, 1);
    EXPECT_STREQ(text, "Olof married (1) Anna Berg, daughter of Karl Lind.");

    // A base of 0 shows stored numbers unchanged, rather than counting from 0.
    showNumbersFrom(0, 0);
    FORMATAHNMODSPOUSE(olof, text, mrin, kWithRin, 0, 0, 0);
    EXPECT_STREQ(text, "Olof married (MRIN:1) Anna Berg-1, daughter of Karl Lind-3 (MRIN:3).");
    // The largest unsigned 32-bit value; printed as signed it would come out as -1.
    FORMATAHNMODIND(anna, text, 4294967295, mrin, kWithRin, 0, 1);
    EXPECT_STREQ(text, "4294967295.  Anna BERG-1 married Olof LIND-2 (MRIN:1).");
}

TEST_F(BookSentences, HeadTheChildren) {
    const int32_t per = Add("P", "Holm", 'M');
    const int32_t anna = Add("Anna", "Berg", 'F');
    const struct {
        int32_t mrin;
        // Held as std::string so that the expected text can be joined with + and compared by
        // content.
        std::string pronoun;
        std::string names;
    } kCases[] = {
        {AddMarriage(per, anna), "They", "P HOLM and Anna"},
        {AddMarriage(per, 0), "He", "P HOLM and his spouse"},
        {AddMarriage(0, anna), "She", "Anna and her spouse"},
    };
    for (const auto& [mrin, pronoun, names] : kCases) {
        FORMATMODPOSTERITYHDR(mrin, 0, text, 1, 0);
        EXPECT_EQ(text, pronoun + " had the following children:");
        // This form names the couple instead of using a pronoun and puts a line break on both
        // sides. The wife appears by given name alone, and a missing partner becomes "his spouse"
        // or "her spouse".
        FORMATMODPOSTERITYHDR(mrin, 1, text, 1, 1);
        EXPECT_EQ(text, "\r\n" + names + " had the following children:\r\n");
    }
}

// Fills every part of the sentence: 36 characters of given name, a 70-character place on all
// events, and parents for the wife. Only the endings are compared, since text cut short would lose
// its last words.
TEST_F(BookSentences, OfTheLongestNamesAndPlacesAreNotCut) {
    const std::string word(16, 'w');
    const std::string given = "J. " + word + " " + word;
    const EventValue event =
        Event({1710, 12, 28, 1, QUAL_SEENOTES}, word + ", " + word + ", " + word + ", " + word);
    const auto add = [&](char sex) {
        return Add(given.c_str(), word.c_str(), sex, {event, event, event, event});
    };
    const int32_t man = add('M');
    const int32_t woman = add('F');
    const int32_t mrin = AddMarriage(man, woman, {}, event);
    AddMarriage(add('M'), add('F'), {woman});
    Divorce(mrin);

    FORMATAHNMODIND(man, text, 1, mrin, kWithRin, 0, 0);
    EXPECT_THAT(text, testing::EndsWith("The marriage ended in divorce."));
    FORMATAHNMODSPOUSE(man, text, mrin, kWithRin, 0, 0, 2);
    EXPECT_THAT(text, testing::EndsWith(word + "."));
}

}  // namespace
