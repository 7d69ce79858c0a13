/*
 * Checks how the store keeps people, marriages, names and notes: stepping over deleted records,
 * updating, sharing names, filling up and meeting damaged links. A test builds its data with the
 * helpers, calls the DLL functions, then compares their answers, the messages taken from host and
 * often the bytes of the files. Record numbers count up from 1 in a new database, so literal
 * numbers depend on the order of the adds. Taking the messages empties the list, so a later check
 * sees just what came after.
 */
#include <functional>

#include "tests/corestore/records/store_test.h"

namespace test {
namespace {

using RecordsTest = StoreTest;

std::string StoredSpelling(const char* text) {
    char stored[MAX_NAME_LENGTH + 1];
    return DLLCHECKNAME(text, stored) ? stored : "(absent)";
}

TEST_F(RecordsTest, NavigationStepsOverDeletedRecords) {
    for (int i = 0; i < 5; ++i) AddPerson("A", "B", 'M');
    for (const int32_t rin : {1, 3, 5}) DLLDELETERECORD(rin, STORE_INDIV);
    // NAV_FIRST and NAV_NEXT search upwards, NAV_LAST and NAV_PREV downwards, so from the deleted
    // 3 the first gives 4 and the third gives 2. A start outside the file, such as -7 or
    // INT32_MAX, is accepted, and 0 means that nothing live was found.
    const struct {
        int32_t from;
        int16_t mode;
        int32_t expected;
    } cases[] = {{-7, NAV_FIRST, 2}, {3, NAV_FIRST, 4}, {5, NAV_FIRST, 0}, {INT32_MAX, NAV_LAST, 4},
                 {3, NAV_LAST, 2},   {1, NAV_LAST, 0},  {2, NAV_EXACT, 2}, {3, NAV_EXACT, 0},
                 {6, NAV_EXACT, 0},  {0, NAV_NEXT, 2},  {2, NAV_NEXT, 4},  {INT32_MAX, NAV_NEXT, 0},
                 {99, NAV_PREV, 4},  {4, NAV_PREV, 2},  {1, NAV_PREV, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DLLGETRIN(c.from, FILE_INDIV, c.mode), c.expected) << c.from << " " << c.mode;
    }
    EXPECT_EQ(DLLGETSEX(3), 'D');
    EXPECT_EQ(DLLGETSEX(6), 'E');
    EXPECT_EQ(DLLGETRIN(1, FILE_INDIV, 0), 0);
    EXPECT_EQ(DLLGETMAXRECORDCOUNT(0), -1);
    EXPECT_THAT(host.TakeTexts(), ElementsAre("Invalid Option", "Bad Type"));
}

TEST_F(RecordsTest, AnUpdateTouchesNeitherLinksNorLife) {
    const int32_t child = AddPerson("Tom", "Lee", 'M');
    const int32_t mrin = AddMarriage(0, 0, {child});
    SetNotes(child, "Kept");
    // DLLGETSEX answers 'D' for a deleted record and 'E' past the last one, so an update that
    // brings either letter as a sex must store 0, or a live person would read as deleted. A
    // divorce mark is treated the same way.
    for (const char status : {'D', 'E'}) {
        IndivRecord person = Person("Tom", "Lee", status);
        person.rin = child;
        Update(person);
        Update(MarrRecord{.mrin = mrin, .divorced = status});
        EXPECT_EQ(DLLGETSEX(child), 0);
        EXPECT_EQ(ReadMarriage(mrin).value().divorced, 0);
    }
    EXPECT_THAT(ChildrenOf(ParentsOf(child).mrin), ElementsAre(child));
    EXPECT_EQ(NotesOf(child), "Kept");

    const IndivRecord gone = ReadIndividual(AddPerson("Gone", "Lee", 'M')).value();
    DLLDELETERECORD(gone.rin, STORE_INDIV);
    EXPECT_EQ(DLLUPDATERECORD(gone.rin, STORE_INDIV, &gone, 0, 0), 0);
    EXPECT_EQ(DLLGETSEX(gone.rin), 'D');
}

TEST_F(RecordsTest, AControlCharacterInAFixedFieldIsRefused) {
    const int32_t rin = AddPerson("Ann", "Lee", 'F');
    const int32_t mrin = AddMarriage(rin, 0);
    // The labels double as expected wording, since refuses builds the message from them. Bad bytes
    // stand first, in the middle and last, and in later array elements, so checking one position
    // would not be enough.
    const std::pair<const char*, std::function<void(IndivRecord&)>> people[] = {
        {"surname", [](IndivRecord& r) { platform::SetField(r.surname, "Lee\r\n0 @I9@ INDI"); }},
        {"given name", [](IndivRecord& r) { platform::SetField(r.given[1], "Jo\fAnn"); }},
        {"title", [](IndivRecord& r) { platform::SetField(r.title, "Dr\v"); }},
        {"ID", [](IndivRecord& r) { platform::SetField(r.id, "A1\x1B[0m"); }},
        {"burial place",
         [](IndivRecord& r) { platform::SetField(r.burial.place[2], "Ohio\r\n1 NOTE"); }},
        {"endowment temple",
         [](IndivRecord& r) { platform::SetField(r.endowment.temple, "\nSLAKE"); }},
    };
    const std::pair<const char*, std::function<void(MarrRecord&)>> marriages[] = {
        {"marriage place",
         [](MarrRecord& r) { platform::SetField(r.marriage.place[0], "Here\r\n"); }},
        {"sealing temple", [](MarrRecord& r) { platform::SetField(r.sealing.temple, "X\x7FY"); }},
    };
    const std::pair<const char*, std::function<void(SubmitterRecord&)>> submitters[] = {
        {"submitter's address",
         [](SubmitterRecord& r) { platform::SetField(r.address[1], "Main St\r\n0 TRLR"); }},
        {"submitter's telephone number",
         [](SubmitterRecord& r) { platform::SetField(r.phone, "555\x01"); }},
    };
    const Files before = FilesOf(directory);
    const auto refuses = [&](auto update, const char* field) {
        EXPECT_EQ(update(), 0) << field;
        EXPECT_THAT(host.TakeTexts(),
                    ElementsAre(HasSubstr(std::string("The ") + field + " holds a ")));
        EXPECT_TRUE(FilesOf(directory) == before) << field;
    };
    for (const auto& [field, change] : people) {
        IndivRecord person = ReadIndividual(rin).value();
        change(person);
        refuses([&] { return DLLUPDATERECORD(rin, STORE_INDIV, &person, 0, 0); }, field);
    }
    for (const auto& [field, change] : marriages) {
        MarrRecord marriage = ReadMarriage(mrin).value();
        change(marriage);
        refuses([&] { return DLLUPDATERECORD(mrin, STORE_MARR, &marriage, 0, 0); }, field);
    }
    for (const auto& [field, change] : submitters) {
        SubmitterRecord submitter{};
        change(submitter);
        refuses([&] { return DLLUPDATERECORD(0, STORE_SUBMITTER, &submitter, 0, 0); }, field);
    }
    // The codes in the messages are unsigned decimals: \x9D is 157, not -99. \x1B and Ann are
    // separate literals because a hex escape takes in every hex digit that follows, and A is one.
    const std::pair<const char*, const char*> names[] = {
        {"Jo\nAnn", "line break"},
        {"Jo\rAnn", "line break"},
        {"Jo\x1B"
         "Ann",
         "control character (code 27)"},
        {"\x1F", "control character (code 31)"},
        {"Jo\x7F", "control character (code 127)"},
        {"Jo\x9D", "control character (code 157)"},
    };
    for (const auto& [name, says] : names) {
        EXPECT_EQ(DLLSETNAME(name, 0), 0);
        EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr(std::string("holds a ") + says)));
    }
    EXPECT_TRUE(FilesOf(directory) == before);

    // What follows a field's NUL is the caller's leftover, and is not stored.
    IndivRecord person = ReadIndividual(rin).value();
    // The s suffix keeps the text behind the embedded NUL, and copy adds no NUL of its own, so the
    // field holds Ann, its end, and then bytes that would be refused if they counted.
    const std::string leftover = "Ann\0\r\n0 @I9@ INDI"s;
    leftover.copy(person.surname, sizeof person.surname);
    EXPECT_EQ(DLLUPDATERECORD(rin, STORE_INDIV, &person, 0, 0), 1);
    EXPECT_STREQ(ReadIndividual(rin)->surname, "Ann");
    // The search covers the binary link words too, so adding more people here could make a name
    // number of 10 or 13 look like a line break.
    EXPECT_EQ(Bytes("name2.dat").find_first_of("\r\n"), std::string::npos);
    EXPECT_NE(DLLSETNAME("Tab\tand \xC5ngstr\xF6m", 0), 0);
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
}

TEST_F(RecordsTest, NamesAreStoredOnceInAnyLetterCase) {
    const int32_t baker = DLLSETNAME("Baker", 0);
    for (const char* same : {"BAKER", "Baker  ", " Baker"}) EXPECT_EQ(DLLSETNAME(same, 0), baker);
    EXPECT_EQ(StoredSpelling("baker"), "Baker");
    // With 1 as the second argument the new spelling replaces the stored one under the same
    // number. Spaces are dropped even inside a name, and names are cut to 16 characters.
    EXPECT_EQ(DLLSETNAME("BAKER", 1), baker);
    DLLSETNAME(" van Dyke", 0);
    DLLSETNAME("Featherstonehaugh-X", 0);
    Reopen();
    EXPECT_EQ(StoredSpelling("baker"), "BAKER");
    EXPECT_EQ(StoredSpelling("VANDYKE"), "vanDyke");
    EXPECT_EQ(StoredSpelling("Featherstonehaugh-X"), "Featherstonehaug");
    EXPECT_EQ(StoredSpelling("Bake"), "(absent)");
    EXPECT_EQ(DLLSETNAME("name", 0), 1);
    EXPECT_EQ(DLLSETNAME("", 0), 0);
}

TEST_F(RecordsTest, ATreeAsDeepAsAListStaysInOrder) {
    std::map<std::string, int32_t> numbers;
    // Step 2 adds N000, N002 up to N598 in rising order, which gives an unbalanced search tree one
    // long branch. Step 37 then scatters: i = 1 brings the new N037, while i = 17 gives 629 % 601
    // = 28, a name already there that must keep its number.
    for (const int step : {2, 37}) {
        for (int i = 0; i < 300; ++i) {
            const std::string name = platform::Format("N%03d", i * step % 601);
            const int32_t number = DLLSETNAME(name.c_str(), 0);
            EXPECT_EQ(numbers.try_emplace(name, number).first->second, number);
        }
    }
    EXPECT_EQ(DLLGETMAXRECORDCOUNT(STORE_NAMES), 7 + std::ssize(numbers));
    EXPECT_THAT(CheckDatabase(), IsEmpty());
}

TEST_F(RecordsTest, AFullFileRefusesAndKeepsWhatItHad) {
    const int32_t rin = AddPerson("Ann", "Lee", 'F');
    SetNotes(rin, "Old notes");
    DLLCLOSEDBFILE();
    // Records that nothing leads to fill a file as well as any.
    for (const auto& [name, size] :
         {std::pair{"indiv2.dat", 92}, {"marr2.dat", 28}, {"name2.dat", 21}, {"notes2.dat", 256}}) {
        // Slot 0 is the header, whose count starts at its second byte. With 65534 records counted,
        // the one number left to give is 65535, the largest that 16 bits hold.
        WriteFile(DatabaseFile(name), Padded(Bytes(name).replace(1, 5, "65534"), 65535 * size));
    }
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    EXPECT_EQ(DLLADDRECORD(STORE_INDIV), 65535);
    EXPECT_EQ(DLLADDRECORD(STORE_MARR), 65535);
    const Files full = FilesOf(directory);

    IndivRecord renamed = Person("Last", "TooMany", 'F');
    renamed.rin = rin;
    EXPECT_EQ(DLLPEEKADDRECORD(STORE_INDIV), 65536);
    EXPECT_EQ(DLLADDRECORD(STORE_INDIV), 0);
    EXPECT_EQ(DLLSETRELATION(rin, 0, REL_HUSBAND, 0), -1);
    // Last and TooMany are two new names for a single free slot, so the first must not stay behind
    // when the second fails.
    EXPECT_EQ(DLLUPDATERECORD(rin, STORE_INDIV, &renamed, 0, 0), 0);
    // 600 characters need at least three blocks of 256 bytes, more than the old block and the last
    // free one together.
    EXPECT_EQ(DLLSAVENOTES(rin, std::string(600, 'x').c_str(), 0, 0), -1);
    EXPECT_THAT(host.TakeTexts(), AllOf(testing::SizeIs(4), Each(HasSubstr("is full"))));
    EXPECT_STREQ(ReadIndividual(rin)->surname, "Lee");
    EXPECT_EQ(NotesOf(rin), "Old notes");
    EXPECT_EQ(DLLFLUSHDBFILE(), 1);
    EXPECT_TRUE(FilesOf(directory) == full);
}

TEST_F(RecordsTest, AnAddNeverReusesWhatIsLive) {
    for (int i = 0; i < 2; ++i) AddPerson("A", "B", 'M');
    SetNotes(1, "In use");
    DLLDELETERECORD(2, STORE_INDIV);
    // The first word of a deleted record leads to the next deleted one, so this puts the live
    // record 1 in line for reuse. The first add may take 2, but the second must refuse 1.
    Damage(InIndividual(2, 0), 1);
    Damage(InNotes(1), 2);
    EXPECT_EQ(DLLADDRECORD(STORE_INDIV), 2);
    EXPECT_EQ(DLLADDRECORD(STORE_INDIV), 0);
    EXPECT_EQ(DLLSAVENOTES(2, "New", 0, 0), -1);
    EXPECT_THAT(host.TakeTexts(), ElementsAre(kInvalidPointer, kInvalidPointer));
    EXPECT_EQ(NotesOf(1), "In use");
}

TEST_F(RecordsTest, DamagedLinksReadAsNoneAndEndEveryWalk) {
    const int32_t rin = AddPerson("Ann", "Lee", 'F');
    Damage(InIndividual(rin, 0), 999);
    IndivRecord person;
    EXPECT_EQ(DLLGETRECORD(rin, STORE_INDIV, &person, 0, NAV_EXACT, 1), 1);
    EXPECT_STREQ(person.surname, "");
    EXPECT_THAT(
        host.TakeTexts(),
        ElementsAre(testing::StartsWith("RIN: 1\n\nThis record contains invalid pointers.")));

    // Leads a link of the name tree back to an earlier name, so that a search for Zed would go
    // round forever. Both calls give up with 0, and the pair leaves one message.
    Damage(InName(7, 19), 3);
    EXPECT_EQ(DLLCHECKNAME("Zed", nullptr), 0);
    EXPECT_EQ(DLLSETNAME("Zed", 0), 0);
    EXPECT_THAT(host.TakeTexts(), ElementsAre(kEndlessLoop));
}

}  // namespace
}  // namespace test
