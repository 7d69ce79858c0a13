/*
 * Checks the family objects that stand between the database records and the rest of the program.
 * Ordinance states are tested on plain values; the other cases store records, load them as objects
 * at various levels of detail, and compare what is saved or linked. An object knows just what its
 * level has loaded: it refuses to be saved before it is full, and its relatives are absent until
 * they are asked for.
 */
#include "app/model/family.h"

#include "app/model/options.h"
#include "corestore/korveld/records.h"
#include "corestore/shared/queries.h"
#include "platform/text.h"
#include "tests/support/database_test.h"

namespace marrowfen {
namespace {

using namespace sample;
using FamilyObjects = test::DatabaseTest;

// Compares records byte by byte, so that a change in any field shows, even in one that no test
// names.
template <typename Record>
std::string BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

TEST(Ordinances, TheStateDependsOnTheStatusAndTheOrdinance) {
    // Baptism, endowment, sealing to parents, sealing to spouse: open, not required or done.
    const std::pair<DateValue, std::string> cases[] = {
        {kNoDate, "oooo"},
        {Date(0, 3, 1), "oooo"},
        {Date(1850, 0, 0, QUAL_ABOUT), "dddd"},
        {Date(0, DATESTAT_COMPLETED), "dddd"},
        {Date(0, DATESTAT_DONE), "dddd"},
        {Date(0, DATESTAT_PRE1970), "dddd"},
        {Date(0, DATESTAT_SUBMITTED), "oooo"},
        {Date(0, DATESTAT_BIC), "oodo"},
        {Date(0, DATESTAT_STILLBORN), "nnno"},
        {Date(0, DATESTAT_INFANT), "nnoo"},
        {Date(0, DATESTAT_CHILD), "nnoo"},
    };
    for (const auto& [date, expected] : cases) {
        std::string states;
        for (const char kind : {'B', 'E', 'P', 'S'}) {
            // The state serves as an index into "ond": 0 is open, 1 not required, 2 done. BIC, for
            // instance, gives "oodo", as it settles the sealing to parents alone.
            states += "ond"[GetOrdinanceState({.date = date, .kind = kind})];
        }
        EXPECT_EQ(states, expected) << FormatDate(date);
    }
}

TEST_F(FamilyObjects, SavingWhatWasLoadedChangesNothing) {
    // Fills as many fields as it can, since a field left blank would look the same after being
    // lost.
    IndivRecord person = Person("Ann Mary Jo", "Reed", 'F');
    platform::SetField(person.title, "Dr");
    platform::SetField(person.id, "R-1");
    person.birth = Event(Date(1850, 3, 12), "Dover, Kent, England, Europe");
    person.christening = Event(Date(1851), "Deal");
    person.death = Event(Date(1920, 0, 0, QUAL_AFTER), "York");
    person.burial = Event(Date(1921), "Hull");
    person.baptism = {Date(1930), "ONE", 'B'};
    person.endowment = {Date(1931), "TWO", 'E'};
    person.sealingToParents = {Date(0, DATESTAT_BIC), "", 'P'};
    const int32_t rin = AddPerson(person);
    const int32_t mrin = AddMarriage(0, rin, {}, Event(Date(1870), "Ely"));
    MarrRecord marriage = *korveld::ReadMarriage(mrin);
    marriage.sealing = {Date(1932), "THREE", 'S'};
    marriage.divorced = 'Y';
    Update(marriage);
    // Read after the marriage is stored, so that it includes any link which that put into her
    // record.
    const IndivRecord before = *korveld::ReadIndividual(rin);

    // The longest way to a full object: from the index, which lacks even the ID.
    AlphaRecord entry{};
    ASSERT_EQ(DLLGETRECORD(1, STORE_ALPHA, &entry, 0, NAV_EXACT, 0), 1);
    CIndividual loaded(entry);
    IndivRecord saved{};
    // Refused at this level, because saving would overwrite the stored fields that the index does
    // not carry.
    EXPECT_FALSE(loaded.SaveToRecord(saved));
    ASSERT_TRUE(loaded.Raise(Level::Full));
    ASSERT_TRUE(loaded.SaveToRecord(saved));
    Update(saved);
    // Starts from zeros, so anything SaveToRecord leaves out would differ from the stored record.
    MarrRecord savedMarriage{};
    LoadMarriage(mrin)->SaveToRecord(savedMarriage);
    Update(savedMarriage);

    EXPECT_EQ(BytesOf(*korveld::ReadIndividual(rin)), BytesOf(before));
    EXPECT_EQ(BytesOf(*korveld::ReadMarriage(mrin)), BytesOf(marriage));
}

TEST_F(FamilyObjects, LoadsRelativesInOrderAndFreesThemAll) {
    const int32_t rin = AddPerson("Tom", "Reed", 'M');
    const int32_t wife = AddPerson("Ann", "Lee", 'F');
    const int32_t elder = AddPerson("Bea", "Reed", 'F');
    const int32_t younger = AddPerson("Cy", "Reed", 'M');
    const int32_t mother = AddPerson("Eve", "Fox", 'F');
    // The father is missing here, and the last marriage below has no wife, to cover relatives that
    // come back as null.
    const int32_t parents = AddMarriage(0, mother, {rin});
    AddMarriage(rin, wife, {elder, younger}, Event(Date(1870), "Ely"));
    AddMarriage(rin, 0);

    IndividualPtr person = LoadIndividual(rin, Level::Names);
    // Null because the marriages are not loaded yet, not because there are none.
    EXPECT_EQ(person->GetMarriage(0), nullptr);
    LoadMarriages(*person, Level::Names);
    LoadParents(*person, Level::Detail);
    MarriagePtr first = person->GetMarriage(0);
    LoadChildren(*first, Level::Detail);
    // The child now has its parents loaded as well, a link back up the family that could keep
    // objects alive in a circle.
    LoadParents(*first->GetChild(0), Level::Detail);

    EXPECT_EQ(first->SpouseOf(rin)->rin, wife);
    EXPECT_EQ(first->GetChild(0)->rin, elder);
    EXPECT_EQ(first->GetChild(1)->rin, younger);
    EXPECT_EQ(first->GetChild(2), nullptr);
    EXPECT_EQ(person->GetMarriage(1)->SpouseOf(rin), nullptr);
    EXPECT_EQ(person->ParentsMarriage()->husband, nullptr);
    EXPECT_EQ(person->ParentsMarriage()->wife->detail->spouseMrin, parents);
    // BaseMrin is the number shown for marriage 1. This is marriage 2, so it prints as 100 + 2 - 1
    // = 101.
    EXPECT_EQ(first->GetDatePlaceText({.BaseMrin = 100}), "1870 - Ely -- 101");
    EXPECT_EQ(person->GetMarriage(1)->GetDatePlaceText({}), "");

    const IndividualPtr kept = first->wife;
    // Weak pointers watch the objects without keeping them alive.
    const std::weak_ptr<void> released[] = {person, first, first->GetChild(0),
                                            person->ParentsMarriage()};
    person.reset();
    first.reset();
    // Two owners were let go and everything reached through them must be gone too. The wife is
    // still held, so the marriage's release also shows that she does not own it.
    for (const auto& object : released) EXPECT_TRUE(object.expired());
    EXPECT_EQ(kept->surname, "Lee");
}

}  // namespace
}  // namespace marrowfen
