// Merges that meet failing disks and sudden death.
#include <gmock/gmock.h>

#include "app/merge/auto_merge.h"
#include "app/merge/merger.h"
#include "corestore/korveld/records.h"
#include "corestore/shared/change_group.h"
#include "corestore/shared/queries.h"
#include "platform/text.h"
#include "tests/support/database_test.h"
#include "tests/support/hard_use.h"

namespace test {
namespace {

using namespace marrowfen;
using testing::AnyOf;
using testing::IsEmpty;
using Fault = SimulatedMachine::Fault;

// AddFamily adds John, Ann, Tom and Sam in that order, so the first family has RINs 1 to 4 and the
// second John is number 5. A change in that order must be followed here.
constexpr int32_t kHusband = 1;
constexpr int32_t kHusbandAgain = 5;

// Both records are dereferenced without a check, so this needs the unmerged families, which SetUp
// and PutFamiliesBack provide. The change group makes the many writes of one merge succeed or fail
// together.
bool MergeTheHusbands() {
    const MergePlan plan = {.fields = ~MergeFields(),
                            .appendNotes = true,
                            .marriages = korveld::MarriagesOf(kHusbandAgain),
                            .keepMatchIndex = true};
    return korveld::ChangeTogether([&] {
        return MergeIndividuals(*LoadIndividual(kHusband, Level::Full),
                                *LoadIndividual(kHusbandAgain, Level::Full), plan);
    });
}

bool MergeEverybody() {
    // The result is a count of merged people, so finding nobody to merge counts as failure too.
    return AutoMergeOnId({}) > 0;
}

// Every person's birthplace, notes and links.
std::string Contents() {
    std::string text;
    for (int32_t rin = 1; rin <= DLLGETMAXRECORDCOUNT(STORE_INDIV); ++rin) {
        const std::optional<IndivRecord> person = korveld::ReadIndividual(rin);
        // A merged duplicate leaves a gap in the numbers, so a missing record is skipped and does
        // not end the list.
        if (!person) continue;
        text += platform::Format("\n%d %s [%s] of %d", rin, person->birth.place[0],
                                 korveld::NotesOf(rin).c_str(), person->parentsMrin);
        for (const int32_t mrin : korveld::MarriagesOf(rin)) {
            text += platform::Format(", in %d with ", mrin);
            text += testing::PrintToString(korveld::ChildrenOf(mrin));
        }
    }
    return text;
}

// The parameter is the function that merges, so each test runs once for a manual merge and once
// for the automatic one.
class HardMergeTest : public DatabaseTest, public testing::WithParamInterface<bool (*)()> {
protected:
    // One family twice over, of which the second knows more.
    void SetUp() override {
        AddFamily("");
        AddFamily("Dover");
        before = Contents();
        // The files are copied before the merge, so files_ holds the two separate families to
        // which each round returns. The merge that follows serves only to learn what a complete
        // one looks like.
        Reopen();
        files_ = FilesOf(directory, "");
        ASSERT_TRUE(Merge());
        after = Contents();
        // If a merge changed nothing, the comparisons with before and after could not tell success
        // from failure.
        ASSERT_NE(after, before);
    }

    static void AddFamily(const char* birthplace) {
        const auto add = [birthplace](const char* name, char sex) {
            IndivRecord person = sample::Person(name, "Reed", sex);
            person.birth = sample::Event(sample::Date(1850), birthplace);
            // The ID equals the given name, so each person shares an ID with just one other, the
            // namesake in the other family. The automatic merge relies on that.
            platform::SetField(person.id, name);
            const int32_t rin = sample::AddPerson(person);
            sample::SetNotes(rin, "Note " + std::to_string(rin));
            return rin;
        };
        const int32_t husband = add("John", 'M'), wife = add("Ann", 'F');
        sample::AddMarriage(husband, wife, {add("Tom", 'M')});
        sample::AddMarriage(add("Sam", 'M'), 0, {husband});
    }

    static bool Merge() { return GetParam()(); }

    // Leaves the database closed.
    void PutFamiliesBack() {
        // The database is closed before its files are replaced. Messages are dropped so that the
        // next round sees only its own.
        DLLCLOSEDBFILE();
        WriteFiles(directory, files_);
        host.TakeTexts();
    }

    bool Open() const { return DLLOPENDBFILE(directory.c_str()) == 1; }

    std::string before;
    std::string after;

private:
    Files files_;
};

TEST_P(HardMergeTest, AWriteThatFailsAtAnyPointIsReportedAndLosesNothing) {
    for (const Fault fault : {Fault::Once, Fault::FromThenOn}) {
        bool struck = true;
        // Moves the failure one write further each round. The round in which it no longer strikes
        // has covered the whole merge and ends the loop, as does the first failed expectation.
        for (int point = 0; struck && !HasFailure(); ++point) {
            SCOPED_TRACE(point);
            PutFamiliesBack();
            ASSERT_TRUE(Open());
            machine.FailAfter(point, fault);
            const bool merged = Merge();
            struck = machine.StopFailing();
            // A merge may succeed in spite of a failed write, but one that gives up must have met
            // a failure and have told the user.
            EXPECT_TRUE(merged || (struck && !host.messages.empty()));

            // What the user was told holds both now and at the next start.
            EXPECT_EQ(Contents(), merged ? after : before);
            DLLCLOSEDBFILE();
            ASSERT_TRUE(Open());
            EXPECT_EQ(Contents(), merged ? after : before);
            EXPECT_THAT(CheckDatabase(), IsEmpty());
        }
    }
}

TEST_P(HardMergeTest, BeingKilledAtAnyPointLeavesAllOfItOrNone) {
    bool killed = true;
    for (int point = 0; killed && !HasFailure(); ++point) {
        SCOPED_TRACE(point);
        PutFamiliesBack();
        // The database is opened inside the callback because PutFamiliesBack left it closed, and
        // again afterwards to see what the kill left on disk.
        killed = IsKilledDuring([&] {
            Open();
            machine.FailAfter(point, Fault::Kill);
            Merge();
        });
        ASSERT_TRUE(Open());
        EXPECT_THAT(Contents(), AnyOf(before, after));
        EXPECT_THAT(CheckDatabase(), IsEmpty());
    }
    // The last round was not killed, so its merge must have run to the end.
    EXPECT_EQ(Contents(), after);
}

// Test names must be unique within a suite, so a third merge function would need a name of its own
// here.
INSTANTIATE_TEST_SUITE_P(, HardMergeTest, testing::Values(MergeTheHusbands, MergeEverybody),
                         [](const auto& test) { return test.index == 0 ? "Manual" : "Auto"; });

}  // namespace
}  // namespace test
