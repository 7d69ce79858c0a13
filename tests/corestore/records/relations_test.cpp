/*
 * Checks the links between people and marriages: setting and unsetting relations, ordering
 * children, walking the chains of marriages and siblings, and judging whether ordinances are done.
 * The fixture adds the same five people for each test, so they are 1 to 5 and the next is 6, while
 * marriages count from 1 in the order made. Setting a relation returns the marriage number, or -1
 * when it is refused.
 */
#include "tests/corestore/records/store_test.h"

namespace test {
namespace {

class RelationsTest : public StoreTest {
protected:
    const int32_t man = AddPerson("Al", "Lee", 'M');
    const int32_t woman = AddPerson("Bea", "Fox", 'F');
    const int32_t x = AddPerson("X", "Lee", 'M');
    const int32_t y = AddPerson("Y", "Lee", 'F');
    const int32_t z = AddPerson("Z", "Lee", '\0');
};

TEST_F(RelationsTest, ParentsShareOneMarriageAndLeaveItSingly) {
    const int32_t other = DLLSETRELATION(y, man, REL_HUSBAND, 0);
    EXPECT_EQ(CoupleOf(other).wife, y);
    // man already has the marriage other, yet naming him as father without a marriage number makes
    // a new one. The mother then joins it because it is where x has parents, and z joins it by its
    // number.
    const int32_t mrin = DLLSETRELATION(x, man, REL_FATHER, 0);
    EXPECT_EQ(DLLGETRELATIONCOUNT(x, REL_MOTHER, 0), 0);
    EXPECT_EQ(DLLSETRELATION(x, woman, REL_MOTHER, 0), mrin);
    EXPECT_EQ(DLLSETRELATION(z, man, REL_FATHER, mrin), mrin);
    EXPECT_THAT(ChildrenOf(mrin), ElementsAre(x, z));
    EXPECT_EQ(DLLHASCHILDREN(man, STORE_INDIV), 1);
    EXPECT_EQ(DLLHASCHILDREN(other, STORE_MARR), 0);

    // With room for one child the call gives the youngest, z. The -1 in front shows that nothing
    // is written before the pointer passed.
    int32_t youngest[2] = {-1, -1};
    EXPECT_EQ(DLLGETRELATION(mrin, REL_CHILDREN, 1, youngest + 1), 1);
    EXPECT_THAT(youngest, ElementsAre(-1, z));

    // man leaves the marriage itself, so z loses him as father too, while woman and the children
    // stay in it.
    EXPECT_EQ(DLLUNSETRELATION(x, 0, REL_FATHER), 0);
    EXPECT_THAT(MarriagesOf(man), ElementsAre(other));
    EXPECT_THAT(ParentsOf(x), testing::FieldsAre(mrin, 0, woman));
}

TEST_F(RelationsTest, NoLinkMakesALoopOrCrossesChains) {
    const int32_t first = AddMarriage(man, woman, {x, y});
    const int32_t second = AddMarriage(man, z);
    AddChild(first, x);
    EXPECT_EQ(DLLSETRELATION(0, man, REL_HUSBAND, first), first);
    EXPECT_EQ(DLLSETRELATION(0, man, REL_WIFE, second), -1);
    // The count of 2 matches the number of children, so it is the duplicate that is refused;
    // accepting it would drop y from the family.
    const int32_t twice[] = {x, x};
    EXPECT_EQ(DLLSETORDER(first, twice, REL_CHILDREN, 2), 0);
    EXPECT_THAT(ChildrenOf(first), ElementsAre(x, y));
    EXPECT_THAT(MarriagesOf(man), ElementsAre(first, second));

    EXPECT_EQ(DLLGETRELATIONCOUNT(z, REL_SPOUSES, 0), 0) << "unknown sex counts no marriages";
    EXPECT_EQ(DLLUNLINKRIN(z, STORE_INDIV), 0);
    EXPECT_EQ(CoupleOf(second).wife, 0) << "but leaves them all the same";
    EXPECT_THAT(CheckDatabase(), IsEmpty());
}

// Somebody of unknown sex is followed through the words of the place that their marriages give
// them, in every list of their marriages and by Check/Repair.
TEST_F(RelationsTest, UnknownSexIsFollowedByThePlaceInTheMarriage) {
    const int32_t husband = AddPerson("Lee", "Cole", ' ');
    const int32_t first = AddMarriage(husband, woman);
    const int32_t second = AddMarriage(husband, y);
    // From first, woman's marriages go on to hers and husband's to second. The chains part there,
    // so following the other spouse's word would give the wrong list.
    const int32_t hers = AddMarriage(man, woman);
    EXPECT_THAT(MarriagesOf(husband), ElementsAre(first, second));
    EXPECT_THAT(MarriagesOf(woman), ElementsAre(first, hers));
    EXPECT_EQ(DLLHASCHILDREN(husband, STORE_INDIV), 0);
    AddChild(second, x);
    EXPECT_EQ(DLLHASCHILDREN(husband, STORE_INDIV), 1);
    EXPECT_THAT(CheckDatabase(), IsEmpty());

    // Word 76 leads from a person to the first of their marriages. Without it both marriages name
    // a husband who does not lead back to them, and the repair rebuilds his chain in the old
    // order.
    Damage(InIndividual(husband, 76), 0);
    EXPECT_THAT(CheckDatabase(true), ElementsAre("(MRIN 1) Has dangling husband (RIN 6)\n(FIXED)",
                                                 "(MRIN 2) Has dangling husband (RIN 6)\n(FIXED)"));
    EXPECT_THAT(MarriagesOf(husband), ElementsAre(first, second));
    EXPECT_THAT(CheckDatabase(), IsEmpty());

    // A sex never set counts no marriages, but the lists of them are whole.
    DLLQUICKCLOSEFILES();
    // The sex is the single byte at 10. Damage would write a 16-bit word and change the byte after
    // it as well.
    Patch(DatabaseFile("indiv2.dat"), InIndividual(husband, 10).offset, std::string(1, '\0'));
    ASSERT_EQ(DLLQUICKOPENFILES(directory.c_str()), 1);
    EXPECT_EQ(DLLGETRELATIONCOUNT(husband, REL_SPOUSES, 0), 0);
    EXPECT_THAT(MarriagesOf(husband), ElementsAre(first, second));
    EXPECT_THAT(MarriagesOf(z), IsEmpty());
    EXPECT_THAT(CheckDatabase(), IsEmpty());
}

TEST_F(RelationsTest, NobodyBecomesTheirOwnParentChildOrSpouse) {
    const int32_t family = AddMarriage(man, woman, {x});
    const Files before = FilesOf(directory);
    struct Case {
        int32_t a, b;
        int16_t relation;
        int32_t mrin;
    };
    for (const Case c : {Case{z, z, REL_FATHER, 0},
                         {x, x, REL_MOTHER, 0},
                         {0, x, REL_HUSBAND, family},
                         {0, woman, REL_CHILDREN, family},
                         {z, z, REL_WIFE, 0}}) {
        EXPECT_EQ(DLLSETRELATION(c.a, c.b, c.relation, c.mrin), -1) << c.relation;
        EXPECT_EQ(host.TakeTexts().size(), 1u) << c.relation;
        EXPECT_EQ(FilesOf(directory), before) << c.relation;
    }

    // A marriage that is not there has nobody to lose.
    for (const auto& [a, b, relation] : {std::tuple{man, 0, REL_HUSBAND},
                                         {woman, 99, REL_WIFE},
                                         {x, 0, REL_CHILDREN},
                                         {x, 99, REL_CHILDREN}}) {
        EXPECT_EQ(DLLUNSETRELATION(a, b, int16_t(relation)), 0) << b;
    }
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
    EXPECT_EQ(FilesOf(directory), before);
}

TEST_F(RelationsTest, DamagedChainsEndReadsAndRefuseChanges) {
    AddMarriage(man, woman, {x, y});
    AddMarriage(man, 0);
    AddMarriage(0, 0);
    // Children are chained from the youngest back, y then x, so pointing x at y closes a ring, as
    // marriage 2 pointing at itself does; 99 is no record at all. The second pass overwrites the
    // same words, so the two kinds of damage do not add up.
    for (const auto& [link, message] : {std::pair{2, kEndlessLoop}, {99, kInvalidPointer}}) {
        Damage(InMarriage(2, 23), link);
        Damage(InIndividual(x, 74), link == 2 ? y : link);
        const Files before = FilesOf(directory);
        int32_t numbers[9];
        EXPECT_EQ(DLLGETRELATION(man, REL_MARRIAGES, 9, numbers), 0);
        EXPECT_EQ(DLLGETRELATIONCOUNT(1, REL_CHILDREN, 0), -1);
        EXPECT_EQ(DLLISCHILDORDDONE(1, STORE_MARR), 0);
        EXPECT_THAT(host.TakeTexts(), IsEmpty());

        // These calls do report: the last argument 1 brings the message that 0 kept back above,
        // and the other three must find the damage before they write anything.
        EXPECT_EQ(DLLGETRELATIONCOUNT(man, REL_SPOUSES, 1), -1);
        EXPECT_EQ(DLLSETRELATION(0, man, REL_HUSBAND, 3), -1);
        EXPECT_EQ(DLLSETRELATION(0, z, REL_CHILDREN, 1), -1);
        EXPECT_EQ(DLLUNLINKRIN(1, STORE_MARR), -1);
        EXPECT_THAT(host.TakeTexts(), ElementsAre(message, message, message, message));
        EXPECT_EQ(FilesOf(directory), before);
    }
}

TEST_F(RelationsTest, OrdinancesAreDoneByDateOrStatus) {
    const int32_t mrin = AddMarriage(man, woman);
    EXPECT_EQ(DLLISCHILDORDDONE(mrin, STORE_MARR), 0);
    AddChild(mrin, x);
    const int32_t own = AddMarriage(x, y);
    const DateValue dated = Date(1950);
    const auto status = [](int code) { return Date(0, code); };
    // A status can stand in for a date, but not everywhere: BIC serves for the sealing to parents
    // and not for baptism, PRE1970 serves for the sealing to a spouse, and SUBMITTED there leaves
    // both answers false. The endowment is dated in each row, so it never decides the result.
    const struct {
        DateValue baptism, toParents, toSpouse;
        bool done, sealed;
    } cases[] = {{dated, dated, dated, true, true},
                 {status(DATESTAT_INFANT), status(DATESTAT_BIC), Date(), true, false},
                 {dated, dated, status(DATESTAT_PRE1970), true, true},
                 {dated, dated, status(DATESTAT_SUBMITTED), false, false},
                 {status(DATESTAT_BIC), dated, dated, false, true},
                 {dated, status(DATESTAT_DNS), dated, false, true},
                 {Date(), dated, dated, false, true}};
    for (const auto& c : cases) {
        IndivRecord child = ReadIndividual(x).value();
        child.baptism.date = c.baptism;
        child.endowment.date = dated;
        child.sealingToParents.date = c.toParents;
        Update(child);
        Update(MarrRecord{.mrin = own, .sealing = {c.toSpouse}});
        EXPECT_EQ(DLLISCHILDORDDONE(man, STORE_INDIV), c.done) << &c - cases;
        EXPECT_EQ(DLLISMARSEALED(own, STORE_MARR), c.sealed) << &c - cases;
    }
}

}  // namespace
}  // namespace test
