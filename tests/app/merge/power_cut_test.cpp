// Saves that meet a power failure at every write and sync.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "app/merge/merger.h"
#include "app/model/workspace.h"
#include "app/transfer/core/import.h"
#include "corestore/korveld/maintenance.h"
#include "corestore/korveld/notes.h"
#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "corestore/shared/change_group.h"
#include "corestore/shared/queries.h"
#include "platform/file.h"
#include "platform/text.h"
#include "tests/support/database_test.h"
#include "tests/support/hard_use.h"
#include "tests/support/power_cut.h"

namespace test {
namespace {

using namespace marrowfen;
using testing::IsEmpty;

// Small, but it brings two people, a note and a marriage with a place, so the import has to write
// several kinds of record as one save.
constexpr char kImported[] =
    "0 HEAD\r\n0 @H@ INDI\r\n1 NAME Ned /Marsh/\r\n1 SEX M\r\n1 FAMS "
    "@F@\r\n1 NOTE Came by the river.\r\n0 @W@ INDI\r\n1 NAME Ada "
    "/Fenn/\r\n1 SEX F\r\n1 FAMS @F@\r\n0 @F@ FAM\r\n1 HUSB @H@\r\n1 "
    "WIFE @W@\r\n1 MARR\r\n2 PLAC Ely\r\n0 TRLR\r\n";

// SetUp leaves a closed database, a backup set and a GEDCOM file on disk. The test opens the
// database itself, once its recorder of changes is in place.
class PowerCutTest : public DatabaseTest {
protected:
    struct Save {
        const char* name;
        std::function<bool()> run;
    };

    // Two families, of which the second is the first again, and a backup set of them.
    void SetUp() override {
        // The husbands become persons 1 and 4, the numbers that the merge below uses. Ann and Tom
        // are arguments of one call, whose order of evaluation C++ leaves open, so either may come
        // first.
        for (const char* place : {"", "Dover"}) {
            IndivRecord john = sample::Person("John", "Reed", 'M');
            john.birth = sample::Event(sample::Date(1850), place);
            const int32_t husband = sample::AddPerson(john);
            sample::SetNotes(husband, std::string("Note ") + place);
            sample::AddMarriage(husband, sample::AddPerson("Ann", "Cole", 'F'),
                                {sample::AddPerson("Tom", "Reed", 'M')});
        }
        DLLBACKUPDBFILES(backup.c_str(), directory.c_str());
        // The backup is judged by the last message shown; the restore further down depends on this
        // set.
        ASSERT_EQ(host.TakeTexts().back(), "Backup complete");
        WriteFile(gedcom, kImported);
        // So that the close vouches for an index, which the next open takes up.
        ASSERT_NE(DLLGETRIN(1, STORE_ALPHA, NAV_FIRST), 0);
        DLLCLOSEDBFILE();
        host.TakeTexts();
    }

    // What the database's own files hold.
    Files Contents() const { return FilesOf(directory); }

    // The alphabetical index as the open database takes it up, or builds it.
    std::string Index() const {
        DLLGETRIN(1, STORE_ALPHA, NAV_FIRST);
        return ReadFile(DatabaseFile("alpha.dat"));
    }

    void WriteImage(const std::map<std::string, PowerCut::File>& image) const {
        for (const auto& [name, file] : image) {
            const std::string path = platform::JoinPath(directory, name);
            WriteFile(path, file.bytes);
            // Writing a file stamps it with the present time, so the recorded time is put back and
            // the open meets the file as old as it was in the image.
            const timespec times[] = {file.modified, file.modified};
            ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        }
    }

    const std::string backup = MakeDirectory("Backup");
    const std::string gedcom = PathOf("family.ged");
    Workspace workspace;
};

// Adding and filling the record are two changes. Grouped, they leave either a complete person or
// none, never an empty record. A number of 0 means that the add failed, and the update is then
// skipped.
bool SaveNewPerson() {
    return korveld::ChangeTogether([] {
        IndivRecord person = sample::Person("Eliza", "Marsh", 'F');
        person.rin = DLLADDRECORD(STORE_INDIV);
        return person.rin != 0 && DLLUPDATERECORD(person.rin, STORE_INDIV, &person, 1, 0) != 0;
    });
}

// A single update without a group: one call has to be whole by itself.
bool Rename(int32_t rin, const char* surname) {
    IndivRecord person = korveld::ReadIndividual(rin).value();
    platform::SetField(person.surname, surname);
    return DLLUPDATERECORD(rin, STORE_INDIV, &person, 0, 0) != 0;
}

// Runs the saves once while each change to the disk is recorded. Then, for each number of changes,
// it puts back the files as a failure at that point would leave them, opens the database and
// compares it with the states before and after the interrupted save.
TEST_F(PowerCutTest, EverySaveIsWhollyThereOrWhollyAbsentAfterAPowerFailure) {
    // The saves build on one another, so their order matters: the link refers to person 7, who is
    // the new person added after the six of SetUp.
    const std::vector<Save> saves = {
        {"a new person", SaveNewPerson},
        {"a renaming", [] { return Rename(2, "Coleman"); }},
        {"a link", [] { return DLLSETRELATION(0, 7, REL_CHILDREN, 1) == 0; }},
        {"notes", [] { return DLLSAVENOTES(3, "Born at sea.\nLived at Ely.", 0, 0) >= 0; }},
        {"a merge",
         [] {
             const MergePlan plan = {.fields = ~MergeFields(),
                                     .appendNotes = true,
                                     .marriages = korveld::MarriagesOf(4),
                                     .keepMatchIndex = true};
             return korveld::ChangeTogether([&] {
                 return MergeIndividuals(*LoadIndividual(1, Level::Full),
                                         *LoadIndividual(4, Level::Full), plan);
             });
         }},
        {"an import", [this] { return ImportGedcomFile(workspace, gedcom); }},
        {"a restore",
         [this] {
             // The restore replaces the files, so the database is closed around it and opened
             // again for the steps that follow.
             DLLCLOSEDBFILE();
             host.answers = {platform::Answer::Yes};
             return DLLRESTOREDBFILES(directory.c_str(), backup.c_str()) != 0 &&
                    DLLOPENDBFILE(directory.c_str()) == 1;
         }},
    };

    // Each save, with what the files held after it and how many changes had been made by then.
    PowerCut disk(directory);
    // Set before the open, so that changes made by opening are counted as well.
    machine.onChange = [&disk](const auto& change) { disk.Note(change); };
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    workspace.DatabaseOpened(directory);
    // states[i] and ends[i] describe the moment after i saves; entry 0 is the database before the
    // first.
    std::vector<Files> states = {Contents()};
    std::vector<size_t> ends = {0};
    for (const Save& save : saves) {
        ASSERT_TRUE(save.run()) << save.name;
        states.push_back(Contents());
        ends.push_back(disk.Steps());
    }
    DLLCLOSEDBFILE();
    // Stops the recording. Otherwise the rounds below would add changes of their own and the
    // loop's bound, disk.Steps(), would keep growing.
    machine.onChange = nullptr;
    host.TakeTexts();

    const int variants = Rounds(4);
    for (size_t step = 0; step <= disk.Steps(); ++step) {
        // The saves that had returned, and the one that had begun.
        const auto done = std::ranges::upper_bound(ends, step) - ends.begin() - 1;
        // With ends {0, 5, 9}, step 5 gives done = 1 and lies between saves, while step 7 gives
        // done = 1 with the second save under way. Steps after the last save come from closing, so
        // there is no further state to allow.
        const bool between = step == ends[done] || done == std::ssize(saves);
        for (int variant = 0; variant < variants; ++variant) {
            SCOPED_TRACE(platform::Format("power failed after %zu changes, variant %d, during %s",
                                          step, variant, between ? "nothing" : saves[done].name));
            // Files that are not in the next image must not be left over from the round before.
            for (const platform::DirectoryEntry& entry : platform::ListDirectory(directory)) {
                EXPECT_TRUE(platform::RemoveFile(platform::JoinPath(directory, entry.name)));
            }
            WriteImage(disk.ImageAfter(step, variant));
            ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
            // Taken before the check and the close, so that it is the index this open came up
            // with.
            const std::string index = Index();
            EXPECT_THAT(CheckDatabase(), IsEmpty());
            DLLCLOSEDBFILE();
            const Files found = Contents();
            // A save that had returned must be there in full. One under way may be there or not,
            // but a mixture equals neither state. As the states were read while the database was
            // open, this also asks that opening and closing leave these files alone.
            const bool whole = found == states[done] || (!between && found == states[done + 1]);
            ASSERT_TRUE(whole);
            // The index that was taken up is the one that the files give.
            platform::RemoveFile(DatabaseFile("alpha.dat"));
            // Without the file the index has to be built anew, which gives the measure for the one
            // taken up above.
            ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
            ASSERT_EQ(Index(), index);
            DLLCLOSEDBFILE();
        }
    }
    // Nothing was taken since the recording ended, so this covers all the rounds: recovery has to
    // go by without a message.
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
}

}  // namespace
}  // namespace test
