/*
 * Corrupts link fields in stored records and checks that FamilyGroup::OfPerson still returns, with
 * an empty list and a message that names the fault.
 */
#include "app/family/family_group.h"

#include "tests/corestore/records/store_test.h"

namespace test {
namespace {

using marrowfen::FamilyGroup;
using FamilyGroupTest = StoreTest;

TEST_F(FamilyGroupTest, ADamagedChainDoesNotPassForAnEmptyOne) {
    constexpr int kOlderSibling = 74;
    constexpr int kHusbandsNextMarriage = 23;
    const int32_t tom = sample::AddPerson("Tom", "Reed", 'M');
    const int32_t may = sample::AddPerson("May", "Reed", 'F');
    const int32_t mrin = sample::AddMarriage(tom, 0, {may});
    // May belongs to no marriage as a spouse, so an empty list without any message is right here;
    // only the messages below tell damage apart from this.
    EXPECT_THAT(FamilyGroup::OfPerson(may).marriages, IsEmpty());
    EXPECT_THAT(host.TakeTexts(), IsEmpty());

    // May's sibling link now leads back to May, so following it would go on for ever.
    Damage(InIndividual(may, kOlderSibling), may);
    EXPECT_THAT(FamilyGroup::OfPerson(tom).children, IsEmpty());
    EXPECT_THAT(host.TakeTexts(), ElementsAre(kEndlessLoop));

    // Only one marriage was added, so 99 names no record.
    Damage(InMarriage(mrin, kHusbandsNextMarriage), 99);
    EXPECT_THAT(FamilyGroup::OfPerson(tom).marriages, IsEmpty());
    EXPECT_THAT(host.TakeTexts(), ElementsAre(kInvalidPointer));
}

}  // namespace
}  // namespace test
