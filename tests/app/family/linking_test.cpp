/*
 * Links, unlinks and deletes relatives in a test database and checks the result by reading the
 * records back. Join makes a link the way the program does, with a fixed pick in place of the
 * user's choice of marriage. Questions are answered from host.answers in order, so each list of
 * answers must follow the order in which the code asks. host.TakeTexts hands over the messages so
 * far and clears them, and machine makes writes fail on demand.
 */
#include "app/family/linking.h"

#include <gmock/gmock.h>

#include "app/model/deletion.h"
#include "corestore/korveld/records.h"
#include "corestore/shared/change_group.h"
#include "tests/support/database_test.h"

namespace marrowfen {
namespace {

using enum FamilyRole;
using korveld::ChildrenOf;
using korveld::CoupleOf;
using korveld::MarriagesOf;
using korveld::ParentsOf;
using platform::Answer;
using sample::AddMarriage;
using sample::AddPerson;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LinkingTest : public test::DatabaseTest {
protected:
    // `picked` is what the user would pick if a list of marriages were offered.
    std::optional<Link> Join(int32_t primary, FamilyRole role, int32_t rin, int32_t picked = 0) {
        // The FamilyGroup is read afresh for each call, so a second Join sees the links that the
        // first one made. The callback ignores what it is offered and returns `picked`, which is 0
        // unless a test expects a choice.
        return LinkRelative(FamilyGroup::OfPerson(primary), role, rin,
                            [=](int32_t, MarriageFilter) { return picked; });
    }

    // Adds records until the number reported by DLLPEEKADDRECORD passes MAX_RECORD_NUMBER, all
    // within one change group. It returns void because a fatal ASSERT may only stand in a function
    // that does.
    static void Fill(int16_t store) {
        ASSERT_TRUE(korveld::ChangeTogether([store] {
            while (DLLPEEKADDRECORD(store) <= MAX_RECORD_NUMBER) DLLADDRECORD(store);
            return true;
        }));
    }

    AppOptions options;
    // Members are initialised in this order, after the base class, so the database has to be open
    // once the DatabaseTest constructor is done. Tom gets RIN 1, as the text "Tom REED-1" further
    // down expects; moving these lines would change the numbers.
    const int32_t tom = AddPerson("Tom", "Reed", 'M');
    const int32_t john = AddPerson("John", "Reed", 'M');
    const int32_t ann = AddPerson("Ann", "Hale", 'F');
    const int32_t eve = AddPerson("Eve", "Lund", 'F');
};

TEST_F(LinkingTest, AFirstParentBringsAMarriageAndTheSecondJoinsIt) {
    const int32_t johnsOwn = AddMarriage(john, 0);
    const int32_t annsOther = AddMarriage(0, ann);
    // isNew is true although the marriage Tom ends up under is the one John already had.
    EXPECT_TRUE(Join(tom, Father, john, johnsOwn)->isNew);
    EXPECT_EQ(ParentsOf(tom).mrin, johnsOwn);

    // Tom's parents' marriage has no wife yet, so Ann joins it and the picked annsOther goes
    // unused. She then has both marriages, the older one first.
    EXPECT_FALSE(Join(tom, Mother, ann, annsOther)->isNew);
    EXPECT_EQ(ParentsOf(tom).mother, ann);
    EXPECT_THAT(MarriagesOf(ann), ElementsAre(annsOther, johnsOwn));
    EXPECT_THAT(CheckDatabase(), IsEmpty());
}

TEST_F(LinkingTest, ASpouseFillsEitherPartnersVacancyOrStartsAMarriage) {
    const int32_t annsOwn = AddMarriage(0, ann);
    EXPECT_FALSE(Join(john, Spouse, ann, annsOwn)->isNew);
    EXPECT_EQ(CoupleOf(annsOwn).husband, john);
    EXPECT_THAT(host.messages, IsEmpty());

    const int32_t evesOwn = AddMarriage(0, eve);
    // The No turns down the vacancy in evesOwn and the Yes agrees to a new marriage. evesOwn
    // therefore still lacks a husband, and Tom can fill that place afterwards.
    host.answers = {Answer::No, Answer::Yes};
    const Link second = Join(eve, Spouse, john).value();
    EXPECT_TRUE(second.isNew);
    EXPECT_EQ(CoupleOf(second.mrin).husband, john);
    EXPECT_EQ(CoupleOf(second.mrin).wife, eve);
    EXPECT_EQ(Join(eve, Spouse, tom)->mrin, evesOwn);
    EXPECT_EQ(CoupleOf(evesOwn).husband, tom);
    EXPECT_THAT(CheckDatabase(), IsEmpty());
}

TEST_F(LinkingTest, AChildOfAnUnmarriedPersonBringsAMarriageOrOnFailureNothing) {
    // The very first write fails. StopFailing reports whether a failure struck, which proves that
    // Join gave up because of it, and the count of 0 shows that no half-made marriage stays
    // behind.
    machine.FailAfter(0);
    EXPECT_FALSE(Join(ann, Child, tom));
    EXPECT_TRUE(machine.StopFailing());
    EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_MARR), 0);

    const Link link = Join(ann, Child, tom).value();
    EXPECT_TRUE(link.isNew);
    // Ann has a marriage by now, so the second child joins it instead of bringing another.
    EXPECT_FALSE(Join(ann, Child, eve)->isNew);
    EXPECT_EQ(CoupleOf(link.mrin).wife, ann);
    EXPECT_THAT(ChildrenOf(link.mrin), ElementsAre(tom, eve));
}

TEST_F(LinkingTest, RefusesCandidatesWhoAlreadyHaveAPlace) {
    const int32_t sister = AddPerson("Sue", "Reed", 'F');
    const int32_t daughter = AddPerson("May", "Reed", 'F');
    const int32_t man = AddPerson("Ned", "Cole", 'M');
    const int32_t woman = AddPerson("Liz", "Cole", 'F');
    // Lee's sex is not recorded, but he is already a husband, which rules him out as Tom's wife.
    // Pat, at the end of this test, has no recorded sex either but no marriage, and is accepted.
    const int32_t husbandOfUnknownSex = AddPerson("Lee", "Cole", 0);
    AddMarriage(husbandOfUnknownSex, woman);
    AddMarriage(john, ann, {tom, sister});
    // A marriage without a wife comes first, so Eve and the daughter hang on Tom's second one. A
    // check that looked at the first marriage alone would let them through.
    AddMarriage(tom, 0);
    AddMarriage(tom, eve, {daughter});
    const FamilyGroup family = FamilyGroup::OfPerson(tom);
    const struct {
        FamilyRole role;
        int32_t rin;
        const char* reason;
    } cases[] = {{Child, tom, "linked to itself"},
                 {Child, john, "as a father in this family"},
                 {Spouse, ann, "as a mother in this family"},
                 {Child, sister, "as a child."},
                 {Mother, sister, "as a child in this family"},
                 {Spouse, daughter, "as a child in this family"},
                 {Child, eve, "as a spouse in this family"},
                 {Spouse, man, "must be Female"},
                 {Spouse, husbandOfUnknownSex, "must be Female"},
                 {Father, woman, "must be Male"}};
    // TakeTexts clears the messages each time round, so each case must bring exactly one of its
    // own.
    for (const auto& [role, rin, reason] : cases) {
        EXPECT_FALSE(CheckLinkCandidate(family, role, rin)) << reason;
        EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr(reason)));
    }
    EXPECT_TRUE(CheckLinkCandidate(family, Child, man));
    EXPECT_TRUE(CheckLinkCandidate(family, Spouse, AddPerson("Pat", "Cole", 0)));
}

TEST_F(LinkingTest, SomebodyOfUnknownSexCanHaveParentsButNoFamilyOfTheirOwn) {
    const FamilyGroup family = FamilyGroup::OfPerson(AddPerson("Pat", "Cole", 0));
    // Adding a father brings no message, so the two texts expected below belong to Spouse and
    // Child, in the order of the calls.
    EXPECT_TRUE(MayAdd(family, Father));
    EXPECT_FALSE(MayAdd(family, Spouse));
    EXPECT_FALSE(MayAdd(family, Child));
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(HasSubstr("to add spouse"), HasSubstr("to add child")));
}

TEST_F(LinkingTest, AFullFileStopsOnlyTheCommandsThatNeedIt) {
    AddMarriage(john, 0, {tom});
    // What still works is whatever fits into the one real marriage, John's, which has no wife: a
    // mother for Tom, another child or a wife for John. A spouse or child for Tom, or a father for
    // John, would need a new marriage record.
    Fill(STORE_MARR);
    const FamilyGroup son = FamilyGroup::OfPerson(tom);
    const FamilyGroup father = FamilyGroup::OfPerson(john);
    EXPECT_TRUE(MayAdd(son, Mother));
    EXPECT_TRUE(MayAdd(father, Child));
    EXPECT_TRUE(MayAdd(father, Spouse));
    EXPECT_FALSE(MayAdd(son, Spouse));
    EXPECT_FALSE(MayAdd(son, Child));
    EXPECT_FALSE(MayAdd(father, Father));
    // The No refuses the vacancy in John's marriage, which leaves only a new marriage, and there
    // is no room for one. Hence the question is followed by a fourth "maximum number" message.
    host.answers = {Answer::No};
    EXPECT_FALSE(Join(john, Spouse, ann));
    const auto full = HasSubstr("maximum number of marriages");
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(full, full, full, HasSubstr("Add this spouse"), full));

    // The parents' marriage still has its vacancy, but the mother herself would need a new
    // individual record.
    Fill(STORE_INDIV);
    EXPECT_FALSE(MayAdd(son, Mother));
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("maximum number of individuals")));
}

TEST_F(LinkingTest, UnlinkingTheLastMemberOffersToDeleteTheMarriage) {
    // Shifts the number on show: the first marriage appears as MRIN 101 in the question below,
    // while calls go on using mrin.
    options.BaseMrin = 101;
    const int32_t mrin = AddMarriage(john, ann, {tom});
    const FamilyGroup son = FamilyGroup::OfPerson(tom);
    // Cancel stops the first attempt, the three Oks confirm the unlinking of father, mother and
    // child, and Yes deletes the marriage that is then empty.
    host.answers = {Answer::Cancel, Answer::Ok, Answer::Ok, Answer::Ok, Answer::Yes};
    EXPECT_FALSE(UnlinkRelative(son, Father, john, options));
    EXPECT_EQ(ParentsOf(tom).father, john);
    EXPECT_TRUE(UnlinkRelative(son, Father, john, options));
    EXPECT_TRUE(UnlinkRelative(son, Mother, ann, options));
    // Tom is a child in this marriage, so he is unlinked from the marriage's own group and not
    // from `son`, where he is the primary person.
    EXPECT_TRUE(UnlinkRelative(FamilyGroup::OfMarriage(mrin), Child, tom, options));
    EXPECT_EQ(host.TakeTexts().back(),
              "MRIN 101:\n\nThis marriage is not linked to any Individuals\n"
              "Do you wish to delete it?");
    EXPECT_FALSE(korveld::ReadMarriage(mrin));
    EXPECT_THAT(CheckDatabase(), IsEmpty());
}

TEST_F(LinkingTest, ADeletionThatCannotBeWrittenKeepsEveryLink) {
    const int32_t parents = AddMarriage(john, ann, {tom});
    const int32_t own = AddMarriage(tom, eve);
    sample::SetNotes(tom, "A miller.");
    // Lets 0 writes succeed, then 1, then 2, and so on until a deletion gets through, so that the
    // failure falls on each write in turn. The answer is set again each round because each attempt
    // asks once more.
    for (int writes = 0;; ++writes) {
        host.answers = {Answer::Ok};
        machine.FailAfter(writes);
        const bool deleted = DeleteIndividual(tom, options);
        machine.StopFailing();
        if (deleted) break;
        // These are fatal so that the loop ends at the first round that lost a link, with `writes`
        // telling which one.
        ASSERT_EQ(ParentsOf(tom).mrin, parents) << writes;
        ASSERT_THAT(MarriagesOf(tom), ElementsAre(own));
        ASSERT_THAT(korveld::NotesOf(tom), HasSubstr("A miller."));
    }
    // No round takes the texts, so the front one is the question of the first attempt, asked while
    // all links were in place.
    EXPECT_EQ(host.TakeTexts().front(),
              "Tom REED-1\n\nThis individual will be removed from disk and unlinked from any "
              "existing relations.\n\nIndividual is linked as a child.\n"
              "Individual is linked to 1 marriage(s).");
    EXPECT_FALSE(korveld::ReadIndividual(tom));
    EXPECT_THAT(CheckDatabase(), IsEmpty());
}

}  // namespace
}  // namespace marrowfen
