/*
 * Checks the two indexes over the individuals: the alphabetical one in alpha.dat, and the one for
 * finding duplicates in merge.dat, which is ordered by Soundex codes or by ids. The tests add,
 * change and delete records, look them up by place, name key or match, and compare some files byte
 * for byte. Progress titles collected by the host show whether a lookup used the index at hand or
 * had to build it, which is why many tests reopen the database and then count builds.
 */
#include "corestore/shared/name_key.h"
#include "tests/corestore/records/store_test.h"

namespace test {
namespace {

class IndexesTest : public StoreTest {
protected:
    // How many times an index was built since the last call.
    int64_t TakeBuilds() {
        // The exchange empties the list, so that the next call counts later builds only.
        return std::ranges::count_if(std::exchange(host.progress, {}), [](const auto& shown) {
            return shown.layout.title.find("Sort") != std::string::npos;
        });
    }
};

// Everybody added here has the same name, so only id and sex tell them apart.
int32_t AddWithId(const char* id, char sex = 'M') {
    IndivRecord person = Person("Al", "Lee", sex);
    platform::SetField(person.id, id);
    return AddPerson(person);
}

// The RIN found, or 0.
int32_t Match(int32_t a, int32_t b, bool candidates, bool idMode = false,
              int16_t direction = NAV_NEXT) {
    MatchRecord found{};
    return DLLGETMATCH(a, b, candidates, idMode, &found, direction) == 1 ? found.rin : 0;
}

TEST_F(IndexesTest, BothIndexFilesByteForByte) {
    AddPerson("Paul", "Thomas", 'M');
    AddPerson("David", "", 'M');
    AddPerson("", "George", 'F');
    EXPECT_EQ(DLLGETRIN(INT32_MAX, STORE_ALPHA, NAV_LAST), 3);
    std::string buckets = Padded("", 26 * 12);
    // A letter's bucket begins with the place of its first entry, counted from 1. David has no
    // surname and sorts first, so George is at 2 and Thomas at 3.
    buckets[('G' - 'A') * 12] = 2;
    buckets[('T' - 'A') * 12] = 3;
    EXPECT_EQ(Bytes("alpha.dat"), Padded(" 29        0          ", 24) + Padded("\2\0\0\0\4"s, 12) +
                                      Padded("\3\0\2"s, 12) + Padded("\1\0\3\0\6"s, 12) + buckets);

    EXPECT_EQ(DLLGETMATCHRIN(1, 0), 2);
    EXPECT_EQ(Bytes("merge.dat"), "\2\0\0\0\0\0\0\0    \0D130\0"s +
                                      "\3\0\0\0\1\0\0\0G620\0    \0"s +
                                      "\1\0\0\0\2\0\0\0T520\0P400\0"s);
    const int32_t rin = AddWithId("AB-1", 'F');
    // The second argument chooses ids instead of codes, and the result is a place counted from 0.
    // An entry takes 18 bytes with codes but 20 with an id, so the one at place 3 begins at byte
    // 60.
    EXPECT_EQ(DLLGETMATCHRIN(rin, 1), 3);
    EXPECT_EQ(Bytes("merge.dat").substr(60), Padded("\4\0\0\0\3\0\0\0AB-1"s, 19) + "F");
}

// An index that somebody who may not write the records could have written is not believed; where
// it cannot be replaced, the user is told why.
TEST_F(IndexesTest, AnIndexThatAnotherAccountLeftIsMadeAgain) {
    AddPerson("Ann", "Lee", 'F');
    EXPECT_EQ(DLLGETRIN(1, STORE_ALPHA, NAV_FIRST), 1);
    Reopen();
    TakeBuilds();
    EXPECT_EQ(DLLGETRIN(1, STORE_ALPHA, NAV_FIRST), 1);
    EXPECT_EQ(TakeBuilds(), 0);

    machine.GiveTo(4242, "alpha.dat");
    Reopen();
    EXPECT_EQ(DLLGETRIN(1, STORE_ALPHA, NAV_FIRST), 1);
    EXPECT_EQ(TakeBuilds(), 1);

    Reopen();
    // The lookup still succeeds when the new index cannot be written, and the second lookup
    // neither builds again nor repeats the message.
    machine.FailAfter(3, Fault::Once, "alpha.dat", EPERM);
    EXPECT_EQ(DLLGETRIN(1, STORE_ALPHA, NAV_FIRST), 1);
    EXPECT_TRUE(machine.StopFailing());
    EXPECT_EQ(DLLGETRIN(1, STORE_ALPHA, NAV_FIRST), 1);
    EXPECT_EQ(TakeBuilds(), 1);
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(HasSubstr(DatabaseFile("alpha.dat") +
                                      "\ncould not be written (Operation not permitted), and the "
                                      "file there belongs to the account number 4242.")));
}

TEST_F(IndexesTest, ANameKeyLeadsToItsNeighbours) {
    for (const char* given : {"Ann", "John Paul", "John Peter", "Mary"})
        AddPerson(given, "Lee", 'M');
    // The people stand in the order 1 to 4. An unpadded key matches as a prefix, whatever its
    // case, comma or spacing: "lee,  john p" covers 2 and 3, so next is 4 and previous 1. Padded
    // with blanks, LEE JOHN is a whole name that nobody has; it falls between 1 and 2. An empty
    // key gives 1 in every mode.
    const struct {
        const char* key;
        std::array<int32_t, 5> firstLastExactNextPrev;
    } cases[] = {{"lee,  john p", {2, 3, 2, 4, 1}},
                 {"LEE JOHN                          ", {2, 1, 0, 2, 1}},
                 {"Abel", {1, 0, 0, 1, 0}},
                 {"Zed", {0, 4, 0, 0, 4}},
                 {"", {1, 1, 1, 1, 1}}};
    for (const auto& c : cases) {
        for (int16_t mode = NAV_FIRST; mode <= NAV_PREV; ++mode) {
            // For STORE_NAMEKEY the first argument carries the address of the key, not a number.
            // The modes must be consecutive, in the order of the array.
            EXPECT_EQ(DLLGETRIN(reinterpret_cast<intptr_t>(c.key), STORE_NAMEKEY, mode),
                      c.firstLastExactNextPrev[mode - NAV_FIRST])
                << c.key << mode;
        }
    }
}

TEST(ReportNameKey, EachNameIsLaidOutWholeOverTheTailOfTheOneBefore) {
    const auto key = [](const char* surname, const char* given, const char* second,
                        size_t width = NAME_KEY_LENGTH) {
        IndivRecord person = Person(given, surname, 'M');
        platform::SetField(person.given[1], second);
        const NameKey made = NameKeyOf(person, 2, width);
        const std::string text(made.begin(), made.end());
        return text.substr(0, text.find_last_not_of(' ') + 1);
    };
    const std::string seventeen = "Abcdefghijklmnopq";
    EXPECT_EQ(key("Avery", "Lee", "Mona"), "AVERY LEE MO");
    EXPECT_EQ(key(seventeen.c_str(), "", ""), "ABCDEFGHIJKLMNOPQ");
    // A following name starts after at most 16 characters of the one before, so LEE covers the Q
    // that the surname keeps when it stands alone.
    EXPECT_EQ(key(seventeen.c_str(), "Lee", ""), "ABCDEFGHIJKLMNOPLEE");
    EXPECT_EQ(key("Lee", seventeen.c_str(), ""), "LEE ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(key("Lee", seventeen.c_str(), "Mona"), "LEE ABCDEFGHIJKLMNOPMO");
    EXPECT_EQ(key("Lee", seventeen.c_str(), "", 32), "LEE ABCDEFGHIJKLMNOP");
    // The alphabetical index keeps to its columns.
    const NameKey indexed = NameKeyOf(seventeen, "", "");
    EXPECT_EQ(std::string(indexed.begin(), indexed.begin() + 17), "ABCDEFGHIJKLMNOP ");
}

TEST_F(IndexesTest, TheAlphabeticalIndexIsRebuiltOnlyWhenItMustBe) {
    IndivRecord person = ReadIndividual(AddPerson("Ann", "Lee", 'F')).value();
    const auto titleListed = [] {
        AlphaRecord entry{};
        DLLGETRECORD(1, STORE_ALPHA, &entry, 0, NAV_EXACT, 0);
        return std::string(entry.title);
    };
    const auto entitle = [&](const char* title) {
        platform::SetField(person.title, title);
        Update(person);
        Reopen();
    };
    EXPECT_EQ(titleListed(), "");
    entitle("Dame");
    EXPECT_EQ(titleListed(), "Dame");
    EXPECT_EQ(TakeBuilds(), 1);
    // The one build so far served both lookups. From here on an update no longer reaches the
    // index, and the next lookup has to build it.
    DLLSETALPHASYNC(0);
    entitle("Lady");

    // One that cannot be written is kept for the user alone while the database is open, is told
    // of once, and is not vouched for: the file there is an older one.
    machine.FailAfter(1, Fault::Once, "alpha.dat");
    EXPECT_EQ(DLLGETRIN(1, STORE_ALPHA, NAV_FIRST), 1);
    EXPECT_EQ(titleListed(), "Lady");
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(HasSubstr(DatabaseFile("alpha.dat") +
                                      "\ncould not be written (Input/output error).")));
    EXPECT_EQ(TakeBuilds(), 1);
    Reopen();
    EXPECT_EQ(titleListed(), "Lady");
    EXPECT_EQ(TakeBuilds(), 1);

    // An open that cannot take back what the close vouched for takes away the index instead.
    Reopen();
    EXPECT_EQ(TakeBuilds(), 0);
    DLLCLOSEDBFILE();
    machine.FailAfter(0, Fault::Once, "family.ini");
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    EXPECT_TRUE(machine.StopFailing());
    EXPECT_FALSE(platform::FileExists(DatabaseFile("alpha.dat")));
    EXPECT_EQ(titleListed(), "Lady");
    EXPECT_EQ(TakeBuilds(), 1);
}

TEST_F(IndexesTest, SoundexCodes) {
    // Neighbours with the same digit count once, even across a blank (the two Cs of Mac Carthy) or
    // with the first letter (Pf). An H does part them: S and C in Ashcraft give 22.
    const std::pair<const char*, const char*> cases[] = {
        {"Robert", "R163"},   {"rupert", "R163"}, {"Tymczak", "T522"},   {"Pfister", "P236"},
        {"Ashcraft", "A226"}, {"O", "O000"},      {"Mac Carthy", "M263"}};
    for (const auto& [surname, code] : cases) {
        const int32_t position = DLLGETMATCHRIN(AddPerson("", surname, 'M'), 0);
        EXPECT_EQ(Bytes("merge.dat").substr(position * 18 + 8, 4), code);
    }
}

TEST_F(IndexesTest, MatchWalksPassOverBlankedEntries) {
    for (const char* surname : {"Abel", "Baker", "Bakr", "Becker", "Cole", "Dunn", "Dun"})
        AddPerson("Al", surname, 'M');
    // RIN n is at place n - 1. Baker, Bakr and Becker share B260, Dunn and Dun share D500; Abel
    // and Cole match nobody and are passed over. Without candidates the walk goes from group to
    // group, with them it stays among the matches of the entry at place a.
    EXPECT_EQ(Match(-1, 0, false), 2);
    EXPECT_EQ(Match(1, 0, false), 6);
    EXPECT_EQ(Match(5, 0, false), 0);
    EXPECT_EQ(Match(5, 0, false, false, NAV_PREV), 4);
    EXPECT_EQ(Match(1, -1, true), 3);
    EXPECT_EQ(Match(3, -1, true), 2);
    EXPECT_EQ(Match(1, -1, true, false, NAV_PREV), 4);
    EXPECT_EQ(Match(1, 2, true), 4);
    EXPECT_EQ(Match(1, 3, true), 0);

    TakeBuilds();
    // Place 2 is RIN 3, the record deleted next. The blanked entry keeps its room, so RIN 7 is
    // still at place 6 and nothing is built.
    EXPECT_EQ(DLLDELMATCH(2), 1);
    DLLDELETERECORD(3, STORE_INDIV);
    Reopen();
    EXPECT_EQ(Match(1, -1, true), 4);
    EXPECT_EQ(DLLGETMATCHRIN(7, 0), 6);
    EXPECT_EQ(TakeBuilds(), 0);

    DLLDELMATCH(0);
    DLLDELETERECORD(5, STORE_INDIV);
    EXPECT_EQ(DLLGETMATCHRIN(1, 0), 0) << "the wrong entry was blanked, so the index is rebuilt";
}

TEST_F(IndexesTest, AnyChangeOfIdOrSexReachesTheIdIndex) {
    AddWithId("X12");
    IndivRecord person = ReadIndividual(AddWithId("X12")).value();
    for (const char* id : {"X1", "X12", "", "X12"}) {
        DLLGETMATCHRIN(1, 1);
        platform::SetField(person.id, id);
        Update(person);
        // Ids match only as a whole: X1 does not match X12, and an empty id matches nobody.
        EXPECT_EQ(Match(DLLGETMATCHRIN(1, 1), -1, true, true), id == "X12"s ? 2 : 0) << id;
    }
    person.sex = 'F';
    Update(person);
    MatchRecord found{};
    DLLGETMATCH(0, -1, 1, 1, &found, NAV_NEXT);
    EXPECT_EQ(found.key.id.sex, 'F');
}

}  // namespace
}  // namespace test
