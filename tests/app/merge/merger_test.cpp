/*
 * Merges pairs of people in a test database and checks which records, links and notes survive. The
 * cases add people and marriages through the sample helpers, merge them by hand through Merge or
 * in bulk through AutoMergeOnId, and read the links back by number. Numbers are given out in the
 * order of adding, so the order of the Add calls is part of a case: it decides which record is the
 * lower one and which children come first.
 */
#include "app/merge/merger.h"

#include "app/merge/auto_merge.h"
#include "app/model/workspace.h"
#include "app/transfer/core/export.h"
#include "app/transfer/core/import.h"
#include "bench/sample/family.h"
#include "corestore/korveld/database.h"
#include "corestore/korveld/records.h"
#include "corestore/shared/queries.h"
#include "platform/text.h"
#include "tests/support/database_test.h"

namespace test {
namespace {

using namespace marrowfen;
using korveld::ChildrenOf;
using korveld::MarriagesOf;
using korveld::ParentsOf;
using korveld::ReadIndividual;
using sample::AddMarriage;
using sample::AddPerson;
using Numbers = std::vector<int32_t>;
using Texts = std::vector<std::string>;

class MergerTest : public DatabaseTest {
protected:
    // Runs after each test, so a merge that gives the expected links but leaves the database
    // inconsistent still fails.
    void TearDown() override { EXPECT_EQ(CheckDatabase(), Texts{}); }

    static int32_t Man() { return AddPerson("John", "Reed", 'M'); }
    static int32_t Woman() { return AddPerson("Ann", "Reed", 'F'); }

    static int32_t WithId(const char* id, char sex) {
        IndivRecord person = sample::Person("Kim", "Reed", sex);
        platform::SetField(person.id, id);
        return AddPerson(person);
    }

    // Hands over all the duplicate's marriages and its notes, but asks for no field of the
    // duplicate except, on request, its parents. The return value is that of MergeIndividuals,
    // false when the merge failed.
    static bool Merge(int32_t primary, int32_t duplicate, bool takeParents = false) {
        return MergeIndividuals(*LoadIndividual(primary, Level::Full),
                                *LoadIndividual(duplicate, Level::Full),
                                {.fields = MergeFields().set(kParentsField, takeParents),
                                 .appendNotes = true,
                                 .marriages = MarriagesOf(duplicate)});
    }

    static Numbers LiveRins() {
        Numbers rins;
        // Numbers start at 1 and a merged person leaves a gap, so the scan goes up to the highest
        // number and skips whatever cannot be read.
        for (int32_t rin = 1; rin <= DLLGETMAXRECORDCOUNT(STORE_INDIV); ++rin) {
            if (ReadIndividual(rin)) rins.push_back(rin);
        }
        return rins;
    }
};

TEST_F(MergerTest, TwoMarriagesOfOneCoupleBecomeTheOneWithTheLowerNumber) {
    const int32_t primary = Man(), duplicate = Man(), wife = Woman(), elder = Man(),
                  younger = Man();
    // Added first and so the lower number, although it belongs to the duplicate: the number, not
    // the side of the merge, decides which record stays.
    const int32_t kept = AddMarriage(duplicate, wife, {elder}, sample::Event(sample::Date(1870)));
    const int32_t removed =
        AddMarriage(primary, wife, {younger}, sample::Event(sample::Date(1871), "Dover"));
    const int32_t other = AddMarriage(duplicate, Woman());
    MarrRecord record = korveld::ReadMarriage(kept).value();
    // Left blank in the record that stays, so that the 'Y' of the other one has a gap to fill.
    record.divorced = 0;
    sample::Update(record);
    record = korveld::ReadMarriage(removed).value();
    record.divorced = 'Y';
    platform::SetField(record.sealing.temple, "OSLO");
    sample::Update(record);

    ASSERT_TRUE(Merge(primary, duplicate));
    EXPECT_EQ(MarriagesOf(primary), (Numbers{kept, other}));
    EXPECT_EQ(MarriagesOf(wife), Numbers{kept});
    EXPECT_EQ(ChildrenOf(kept), (Numbers{elder, younger}));
    record = korveld::ReadMarriage(kept).value();
    // The surviving record keeps its own date, 1870 and not 1871, and has its empty place, temple
    // and divorce filled from the removed one.
    EXPECT_EQ((Texts{FormatDate(record.marriage.date),
                     record.marriage.place[0],
                     record.sealing.temple,
                     {record.divorced}}),
              (Texts{"1870", "Dover", "OSLO", "Y"}));
}

TEST_F(MergerTest, ACoupleWhoMarriedTwiceKeepsBothMarriages) {
    const int32_t primary = Man(), duplicate = Man(), third = Man(), wife = Woman();
    // Both marriages belong to the duplicate, so they are one person's own and must not be taken
    // for copies of each other, though husband and wife are the same.
    const Numbers marriages = {AddMarriage(duplicate, wife, {}, sample::Event(sample::Date(1870))),
                               AddMarriage(duplicate, wife, {}, sample::Event(sample::Date(1880)))};
    ASSERT_TRUE(Merge(primary, duplicate));
    EXPECT_EQ(MarriagesOf(primary), marriages);

    const int32_t child = Man();
    AddMarriage(third, wife, {}, sample::Event(sample::Date(1870)));
    // Now each marriage has a counterpart with the same date. The child hangs on the one of 1880,
    // so it shows that the pairs were matched rightly: it has to end up in marriages[1], not in
    // marriages[0].
    AddMarriage(third, wife, {child}, sample::Event(sample::Date(1880)));
    ASSERT_TRUE(Merge(primary, third));
    EXPECT_EQ(MarriagesOf(primary), marriages);
    EXPECT_EQ(ChildrenOf(marriages[1]), Numbers{child});
}

TEST_F(MergerTest, MarriagesWithoutAHusbandStayApart) {
    const int32_t primary = Woman(), duplicate = Woman();
    // A husband of 0 means that none is recorded. After the merge both marriages read as 0 and
    // primary, but two unknown husbands are no proof of one couple, so both stay, each with its
    // child.
    const Numbers marriages = {AddMarriage(0, primary, {Man()}),
                               AddMarriage(0, duplicate, {Man()})};
    ASSERT_TRUE(Merge(primary, duplicate));
    EXPECT_EQ(MarriagesOf(primary), marriages);
    EXPECT_EQ(host.TakeTexts(), Texts{});
}

TEST_F(MergerTest, ThePrimaryTakesTheDuplicatesPlaceAmongTheChildren) {
    const int32_t primary = Man(), first = Man(), duplicate = Man(), third = Man();
    const int32_t former = AddMarriage(Man(), 0, {primary});
    const int32_t parents = AddMarriage(Man(), 0, {first, duplicate, third});
    ASSERT_TRUE(Merge(primary, duplicate, /*takeParents=*/true));
    // The primary steps into the duplicate's position, the second, instead of going to the end,
    // and leaves the parents it had before.
    EXPECT_EQ(ChildrenOf(parents), (Numbers{first, primary, third}));
    EXPECT_EQ(ChildrenOf(former), Numbers{});

    ASSERT_TRUE(Merge(first, third, /*takeParents=*/true));
    // Here both are children of the same marriage. From {first, primary, third}, first gives up
    // its own place and takes that of third, which leaves {primary, first}.
    EXPECT_EQ(ChildrenOf(parents), (Numbers{primary, first}));
}

// Merging a mother with her daughter would make one woman both wife and child in the marriage
// called parents. The four rounds cover who stays and whose parents are asked for; each adds new
// people, so no round depends on another.
TEST_F(MergerTest, NobodyBecomesHerOwnParent) {
    for (const bool motherStays : {true, false}) {
        for (const bool takeParents : {true, false}) {
            SCOPED_TRACE(testing::Message() << motherStays << takeParents);
            const int32_t mother = Woman(), daughter = Woman();
            const int32_t grandparents = AddMarriage(Man(), 0, {mother});
            const int32_t parents = AddMarriage(Man(), mother, {daughter});
            const int32_t own = AddMarriage(Man(), daughter);
            const int32_t primary = motherStays ? mother : daughter;
            ASSERT_TRUE(Merge(primary, motherStays ? daughter : mother, takeParents));

            // She stays the wife in that marriage, and a child of the grandparents, unless the
            // daughter is kept with her own parents. In that one case she remains the child and
            // the wife's place is emptied to 0.
            const bool isTheMother = motherStays || takeParents;
            EXPECT_EQ(ParentsOf(primary).mrin, isTheMother ? grandparents : parents);
            EXPECT_EQ(korveld::CoupleOf(parents).wife, isTheMother ? primary : 0);
            EXPECT_EQ(korveld::CoupleOf(own).wife, primary);
        }
    }
}

TEST_F(MergerTest, TheDuplicateLosesNothingWhenItsNotesCannotBeWritten) {
    const int32_t primary = Man(), duplicate = Man();
    const int32_t mrin = AddMarriage(duplicate, Woman());
    sample::SetNotes(duplicate, "The only copy");
    // Makes a write of the notes fail once. The merge must then report failure with one message
    // and leave both the notes and the marriage with the duplicate, since deleting it would lose
    // them.
    machine.FailAfter(0, SimulatedMachine::Fault::Once, "notes2.dat");
    EXPECT_FALSE(Merge(primary, duplicate));
    EXPECT_EQ(host.TakeTexts().size(), 1u);
    EXPECT_EQ(korveld::NotesOf(duplicate), "The only copy");
    EXPECT_EQ(MarriagesOf(duplicate), Numbers{mrin});
}

TEST_F(MergerTest, AutoMergeJoinsThoseWithTheIdAndSexOfTheFirstInTheGroup) {
    for (const char* id : {"", "", " ", " "}) WithId(id, 'M');     // 1-4
    for (const char sex : {'M', 'M', 'M', 'M'}) WithId("A", sex);  // 5-8
    for (const char sex : {'F', 'M', 'F'}) WithId("B", sex);       // 9-11
    // The first of the group is a man, so neither woman joins him, and the two women are not
    // joined to each other although they match.
    for (const char sex : {'M', 'F', 'F'}) WithId("C", sex);       // 12-14
    IndivRecord richer = ReadIndividual(7).value();
    richer.burial = sample::Event(sample::Date(1900), "Dover");
    sample::Update(richer);
    sample::SetNotes(5, "Ill");
    sample::SetNotes(8, "Last");

    AppOptions options;
    options.MrgNotes = false;
    // Three merges into 5 (from 6, 7 and 8) and one into 9 (from 11). Person 10 differs in sex
    // from 9 and stays.
    EXPECT_EQ(AutoMergeOnId(options), 4);
    EXPECT_EQ(LiveRins(), (Numbers{1, 2, 3, 4, 5, 9, 10, 12, 13, 14}));
    EXPECT_STREQ(ReadIndividual(5)->burial.place[0], "Dover");
    // The notes are joined, with a blank line between, even though MrgNotes is off.
    EXPECT_EQ(korveld::NotesOf(5), "Ill\r\n\r\nLast");
    EXPECT_EQ(host.TakeTexts(), Texts{});
}

TEST_F(MergerTest, AFamilyImportedTwiceIsAutoMergedIntoTheFamilyImportedOnce) {
    // Lists the links by number: the count of marriages, the living people, then each one's
    // marriages and their children. Equal lists mean the same numbers in the same order, not just
    // families of the same shape.
    const auto describe = [] {
        std::vector<Numbers> links = {{DLLGETACTIVERECORDCOUNT(STORE_MARR)}, LiveRins()};
        for (const int32_t rin : LiveRins()) {
            links.push_back(MarriagesOf(rin));
            for (const int32_t mrin : MarriagesOf(rin)) links.push_back(ChildrenOf(mrin));
        }
        return links;
    };
    const sample::FamilyRecipe recipe{.size = {400, 170, 100}};
    sample::BuildFamily(recipe);
    Workspace workspace;
    workspace.DatabaseOpened(directory);
    const std::string path = PathOf("family.ged");
    ASSERT_TRUE(ExportGedcomFile(workspace, path, {{{EXPSEL_ALL}}}));
    DLLCLOSEDBFILE();
    // Starts again from an empty database, so that the people come from the exported file alone.
    ASSERT_TRUE(DLLCREATEDBFILE(directory.c_str()) && DLLOPENDBFILE(directory.c_str()) == 1);

    ASSERT_TRUE(ImportGedcomFile(workspace, path, {}));
    const std::vector<Numbers> once = describe();
    ASSERT_TRUE(ImportGedcomFile(workspace, path, {}));

    // Each person of the second import has to find its counterpart, so there are as many merges as
    // people.
    EXPECT_EQ(AutoMergeOnId({}), recipe.size.individuals);
    // Reads the result from the files again and not from anything held in memory.
    Reopen();
    EXPECT_EQ(describe(), once);
}

}  // namespace
}  // namespace test
