// Imports that meet failing disks, sudden death and damaged files.
#include <filesystem>
#include <random>

#include "tests/app/transfer/core/exchange_test.h"
#include "tests/support/hard_use.h"

namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Fault = test::SimulatedMachine::Fault;

class HardImportTest : public test::ExchangeTest {
protected:
    // A database with one person, and a file with three more.
    void Prepare() {
        // Each round has to start from the same state, or the step at which the failure strikes
        // would shift from one round to the next.
        EmptyDatabase();
        sample::SetNotes(sample::AddPerson("Already", "Here", 'F'), "Kept");
        WriteRecords(test::kSmallFamily);
        // Removes the listing of the round before, so that one found later was made by this
        // import.
        std::filesystem::remove(DatabaseFile("tree.lst"));
        // Earlier messages are dropped, as the tests take any that are left as a report of the
        // import.
        host.TakeTexts();
    }

    void ExpectAllOrNothing() {
        // Before the import there is one person and no marriage. The file adds three people and
        // one marriage, which gives 4 and 1. Any other pair would be an import that was half kept.
        EXPECT_THAT(std::pair(Individuals(), Marriages()), AnyOf(std::pair(1, 0), std::pair(4, 1)));
        EXPECT_EQ(korveld::NotesOf(1), "Kept");
        EXPECT_THAT(CheckDatabase(), IsEmpty());
    }
};

TEST_F(HardImportTest, AWriteThatFailsAtAnyPointLeavesASoundDatabase) {
    // The first kind of failure passes after one write, so the clean-up can use the disk. With the
    // second, the clean-up fails too.
    for (const Fault fault : {Fault::Once, Fault::FromThenOn}) {
        bool struck = true;
        // The loop ends at the first point that the import no longer reaches, so every earlier one
        // has been tried.
        for (int point = 0; struck; ++point) {
            SCOPED_TRACE(point);
            Prepare();
            machine.FailAfter(point, fault);
            const bool imported = Import();
            // The disk works again from here on, before the database is closed and opened for the
            // checks.
            struck = machine.StopFailing();
            // An import that fails must have told the user something.
            EXPECT_TRUE(imported || !host.messages.empty());
            // Opening it afresh makes the checks see what is on the disk and not what was still in
            // memory.
            DLLCLOSEDBFILE();
            ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
            // Success promises all four people. After a failure either state is accepted, and the
            // next call checks that it is one of the two.
            EXPECT_TRUE(!imported || Individuals() == 4);
            ExpectAllOrNothing();
            // A listing that could not be written leaves none.
            if (Individuals() == 1 && std::filesystem::exists(DatabaseFile("tree.lst"))) {
                EXPECT_THAT(test::ReadFile(DatabaseFile("tree.lst")),
                            Not(HasSubstr("Nothing was left out.")));
            }
        }
    }
}

TEST_F(HardImportTest, BeingKilledAtAnyPointLeavesASoundDatabase) {
    bool killed = true;
    for (int point = 0; killed; ++point) {
        SCOPED_TRACE(point);
        Prepare();
        // Closed here because the callback opens it for itself. The process that dies then holds
        // the open database, and the test lives on to inspect it.
        DLLCLOSEDBFILE();
        killed = test::IsKilledDuring([&] {
            DLLOPENDBFILE(directory.c_str());
            // Set after the opening, so that the points are counted from the start of the import.
            machine.FailAfter(point, Fault::Kill);
            Import();
        });
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        ExpectAllOrNothing();
    }
    // The last round was not killed, so its import must be complete.
    EXPECT_EQ(Individuals(), 4);
}

void Mutate(std::string& file, std::mt19937& random) {
    // Besides separators and stray bytes, there are records and links that clash with the family,
    // such as a father who is a child or a child who is a husband. The null is built with a count,
    // as a literal would end before it.
    static const std::string kPieces[] = {"\n",
                                          "\r",
                                          "@",
                                          "/",
                                          ",",
                                          " ",
                                          std::string(1, '\0'),
                                          "\x01",
                                          "\xFF",
                                          std::string(300, '9'),
                                          "\n0 @H@ INDI\n",
                                          "\n0 @G@ FAM\n",
                                          "\n1 CHIL @H@\n",
                                          "\n1 CHIL @W@\n",
                                          "\n1 HUSB @C@\n",
                                          "\n1 SEX M\n",
                                          "\n2 CONT \n",
                                          "\n0 TRLR\n"};
    // The end of the file counts as a place too. The added 1 also keeps the division valid when
    // earlier changes have left the file empty.
    const auto anywhere = [&] { return random() % (file.size() + 1); };
    const size_t at = anywhere();
    const size_t length = random() % 60;
    switch (random() % 4) {
        case 0:
            file.replace(at, 1, 1, static_cast<char>(random()));
            break;
        case 1:
            file.erase(at, length);
            break;
        case 2:
            // The copied piece starts at a place drawn separately, so lines can turn up twice or
            // in the wrong record.
            file.insert(at, file.substr(anywhere(), length));
            break;
        default:
            file.insert(at, kPieces[random() % std::size(kPieces)]);
    }
}

TEST_F(HardImportTest, MutatedFilesLeaveASoundDatabaseThatCanBeExported) {
    for (int round = 0; round < test::Rounds(50) && !HasFailure(); ++round) {
        // The round is the seed, so a failing one can be repeated without those before it.
        std::mt19937 random(round);
        std::string file = std::string("0 HEAD\n") + test::kSmallFamily + "0 TRLR\n";
        for (int count = 1 + random() % 12; count > 0; --count) Mutate(file, random);
        // About one file in ten is also cut short, possibly to nothing.
        if (random() % 10 == 0) file.resize(random() % (file.size() + 1));
        SCOPED_TRACE("round " + std::to_string(round) + ":\n" + file);

        EmptyDatabase();
        test::WriteFile(path, file);
        // The result is not checked, since a damaged file may be refused or taken in part. What
        // counts is the state of the database afterwards.
        Import({.notes = random() % 4 != 0, .listingInNotes = random() % 2 != 0});
        // The import may complain about such a file. Its messages are dropped so that the last
        // check covers the export alone.
        host.TakeTexts();
        EXPECT_THAT(CheckDatabase(), IsEmpty());
        // These selections follow the links between people upwards and downwards, which the
        // mutations may have bent into loops or left without the person to start from.
        Export(
            {.selections = {{marrowfen::EXPSEL_ANCESTORS, 3}, {marrowfen::EXPSEL_DESCENDANTS, 1}},
             .advanced = true});
        EXPECT_THAT(host.TakeTexts(), IsEmpty());
    }
}

}  // namespace
