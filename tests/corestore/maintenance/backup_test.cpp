/*
 * Runs backups and restores of a whole database and checks the set in the drive folder, the
 * database afterwards and the messages in between. The fixture builds a family; a test makes a
 * set, lets the database grow past it, and then restores, so that a snapshot of the files tells
 * which state it ended in. The simulated machine supplies disk sizes, owners, faults and a hook on
 * each change, while the scripted host answers prompts and can change disks as a message appears.
 * Failures are held to two rules: the previous state stays whole, and the user is told once.
 */
#include <sys/stat.h>

#include <filesystem>

#include "bench/sample/family.h"
#include "platform/private_files.h"
#include "tests/corestore/records/store_test.h"
#include "tests/support/power_cut.h"

namespace test {
namespace {

using testing::StartsWith;

class BackupTest : public StoreTest {
protected:
    BackupTest() { BuildFamily({{120, 50, 40}}); }

    // Returns the text of the last message, which is the outcome. The one Yes answers the question
    // whether to overwrite a set that is already there; a test that spans disks passes more
    // answers.
    std::string BackUp(std::deque<Answer> answers = {Answer::Yes}) {
        host.answers = std::move(answers);
        DLLBACKUPDBFILES(drive.c_str(), directory.c_str());
        return host.messages.back().text;
    }

    std::string Restore(std::deque<Answer> answers = {Answer::Yes}) {
        host.answers = std::move(answers);
        DLLRESTOREDBFILES(directory.c_str(), drive.c_str());
        return host.messages.back().text;
    }

    void Open() { ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1); }

    // Makes every main file longer than it is in a set made before.
    void Grow() {
        // The number in the surname keeps the names of repeated calls apart.
        const int32_t rin =
            AddPerson("Late", "Comer" + std::to_string(DLLPEEKADDRECORD(STORE_INDIV)), 'M');
        AddMarriage(rin, 0);
        SetNotes(rin, "Newer than the backup");
    }

    // Puts the disk of that number into the drive, and the one that was in it on the shelf.
    void Insert(int number) {
        // The drive has to be moved away first, since a folder cannot be renamed onto one that
        // holds files. The exchange names the shelf after the old disk and records the new one;
        // inserting the disk that is already in changes nothing.
        std::filesystem::rename(drive,
                                PathOf("disk" + std::to_string(std::exchange(inserted, number))));
        std::filesystem::rename(MakeDirectory("disk" + std::to_string(number)), drive);
    }

    const std::string drive = MakeDirectory("Drive");
    int inserted = 1;
};

TEST_F(BackupTest, ARestoreBringsBackTheFilesCountsAndIndexes) {
    const Files original = FilesOf(directory);
    EXPECT_EQ(BackUp(), "Backup complete");
    Files expected;
    // A part is the file behind one mark byte. X says that the file ends in this part; a blank,
    // seen in the test with three disks, says that it goes on on another disk.
    for (const auto& [name, bytes] : original)
        expected[name.substr(0, name.size() - 3) + "bak"] = "X" + bytes;
    EXPECT_EQ(FilesOf(drive, ""), expected);

    // Enter overwrites neither the set nor what was typed since it was made.
    Grow();
    // Builds the alphabetical index with the late person in it, so that an index left over from
    // before the restore would show as 121 entries below.
    DLLGETRIN(1, STORE_ALPHA, NAV_FIRST);
    host.messages.clear();
    host.answers.clear();
    host.pressesEnter = true;
    EXPECT_EQ(DLLBACKUPDBFILES(drive.c_str(), directory.c_str()), 0);
    EXPECT_EQ(DLLRESTOREDBFILES(directory.c_str(), drive.c_str()), static_cast<int>(Answer::No));
    host.pressesEnter = false;
    EXPECT_THAT(host.TakeTexts(), ElementsAre(StartsWith("A previous backup already exists"),
                                              StartsWith("Files in " + directory)));
    EXPECT_TRUE(FilesOf(drive, "") == expected);
    EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_INDIV), 121);

    const auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    // The mode is changed after the backup was made, so the check below proves that a restore
    // keeps the mode of the file it replaces.
    std::filesystem::permissions(DatabaseFile("notes2.dat"), ownerOnly);
    EXPECT_EQ(Restore(), "Restore complete");
    EXPECT_EQ(FilesOf(directory), original);
    EXPECT_EQ(std::filesystem::status(DatabaseFile("notes2.dat")).permissions(), ownerOnly);
    // The second round opens what the first one left, so the counts and the index must hold beyond
    // the first open after the restore.
    for (int opens = 0; opens < 2; ++opens) {
        Open();
        EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_INDIV), 120);
        EXPECT_EQ(DLLGETRIN(INT32_MAX, STORE_ALPHA, NAV_LAST), 120);
    }
}

mode_t PermissionsOf(const std::string& path, gid_t* group = nullptr) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    if (group) *group = status.st_gid;
    // Keeps the nine read, write and execute bits and drops the file type, so the result can be
    // compared with a plain mode such as 0600.
    return status.st_mode & ACCESSPERMS;
}

// In a folder that others share, nobody else may open a file while it is written, nor put one of
// their own in its place; once whole, a file lets in those whom the file that it stands for lets
// in, and nobody else, whatever the user's umask.
TEST_F(BackupTest, EachFileIsMadeForTheUserAloneAndSharedOnceWhole) {
    // With no umask, nothing but the code under test can narrow the mode of a new file. The old
    // mask is put back at the end, since it belongs to the whole process.
    const mode_t umask = ::umask(0);
    const std::vector<std::string> records = {"indiv2.dat", "marr2.dat",   "name2.dat",
                                              "notes2.dat", "namadd2.dat", "reptitl2.dat"};
    // The records' group, which a co-writer's restore keeps.
    const gid_t shared = ::geteuid() == 0 ? 1 : ::getegid();
    for (const mode_t mode : {0600u, 0664u}) {
        SCOPED_TRACE(mode);
        for (const std::string& name : records) {
            // An owner of -1 leaves the owner as it is. Root can use a group other than its own,
            // which shows that the group is really carried over; another user falls back on the
            // group he already has.
            ASSERT_EQ(::chown(DatabaseFile(name).c_str(), static_cast<uid_t>(-1), shared), 0);
            ::chmod(DatabaseFile(name).c_str(), mode);
        }
        std::vector<std::string> written;
        machine.onChange = [&](const platform::Simulation::Change& change) {
            if (change.operation != platform::Simulation::Operation::Write) return;
            const std::string path(change.path);
            // Looks at the mode at every write to a work file, because a mode that is put right at
            // the end would hide that the file had been open to others before.
            if (path.find("~M") != std::string::npos && PermissionsOf(path) != 0600) {
                written.push_back(path);
            }
        };
        EXPECT_EQ(BackUp(), "Backup complete");
        EXPECT_EQ(Restore(), "Restore complete");
        // The hook refers to the vector of this round, so it must go before the round ends.
        machine.onChange = nullptr;
        EXPECT_THAT(written, IsEmpty()) << "open to others while written";
        for (const std::string& name : records) {
            gid_t group = 0;
            EXPECT_EQ(PermissionsOf(DatabaseFile(name), &group), mode) << name;
            // A group that is let do nothing need not be kept.
            if ((mode & S_IRWXG) != 0) {
                EXPECT_EQ(group, shared) << name;
            }
            const std::string part = drive + "/" + name.substr(0, name.size() - 3) + "bak";
            EXPECT_EQ(PermissionsOf(part), mode) << part;
        }
        Open();
        // The next backup has to make this part anew while it replaces the other five.
        platform::RemoveFile(drive + "/indiv2.bak");
    }

    // One that cannot be taken away fails the backup, and the one message says so and why.
    ASSERT_TRUE(platform::MakeDirectories(drive + "/~MBNAME.TMP"));
    host.TakeTexts();
    BackUp();
    EXPECT_THAT(host.TakeTexts(),
                AllOf(Contains(StartsWith("Backup failed to complete\n\nThe name\n" + drive +
                                          "/~MBNAME.TMP\nis a folder")),
                      Not(Contains(StartsWith("The file")))));
    std::filesystem::remove(drive + "/~MBNAME.TMP");

    // Work files that another account put in their place are not written into.
    const std::string planted = PathOf("planted");
    WriteFile(planted, "planted");
    ::chmod(planted.c_str(), 0666);
    for (const std::string& place :
         {DatabaseFile("~MFINDIV.TMP"), drive + "/~MBINDIV.TMP", drive + "/~MBNAME.OLD"}) {
        // These are hard links, so writing into any of the three places would change the bytes of
        // the planted file. Its link count starts at 4 and must end at 1: all three names were
        // removed or replaced, and none was reused.
        ASSERT_EQ(::link(planted.c_str(), place.c_str()), 0) << place;
    }
    SimulatedMachine owners;
    owners.GiveTo(4242, "planted");
    // The links carry work file names, so they have to be given away under those names as well as
    // under the name planted.
    owners.GiveTo(4242, "~M");
    EXPECT_EQ(BackUp(), "Backup complete");
    EXPECT_EQ(Restore(), "Restore complete");
    EXPECT_EQ(ReadFile(planted), "planted");
    EXPECT_EQ(std::filesystem::hard_link_count(planted), 1u);

    ::umask(umask);
}

TEST_F(BackupTest, ABackupBesideTheDatabaseIsMadeOnlyWhenConfirmed) {
    // The same folder as the database's, spelled differently, so comparing the two paths as text
    // would not find it out.
    const std::string here = scratch.Path() + "/./Family";
    host.answers = {Answer::No};
    EXPECT_EQ(DLLBACKUPDBFILES(here.c_str(), directory.c_str()), static_cast<int>(Answer::No));
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("This is the database's own directory")));
    EXPECT_THAT(FilesOf(directory, ".bak"), IsEmpty());

    host.answers = {Answer::Yes};
    EXPECT_EQ(DLLBACKUPDBFILES(here.c_str(), directory.c_str()), static_cast<int>(Answer::Ok));
    EXPECT_EQ(host.messages.back().text, "Backup complete");
    EXPECT_EQ(FilesOf(directory, ".bak").size(), 6u);
}

TEST_F(BackupTest, LinksInTheFolderOrTheSetLeadNowhere) {
    const std::string victim = PathOf("victim");
    // As long as namadd2.dat is by its layout, so its length would not give away that a link had
    // been followed.
    WriteFile(victim, std::string(448, 'v'));
    const auto plant = [&](const std::string& path) {
        std::filesystem::remove(path);
        std::filesystem::create_symlink(victim, path);
    };
    plant(DatabaseFile("namadd2.dat"));
    // Put in place as soon as the file has been looked at, or while the database is open.
    machine.BeforeOpening("reptitl2.dat", plant);
    const std::string individuals = Bytes("indiv2.dat");
    // The database is still open while its file is moved away and a link takes the name. The part
    // must hold the individuals all the same, which shows that the backup does not read whatever
    // now stands at that path.
    std::filesystem::rename(DatabaseFile("indiv2.dat"), PathOf("moved"));
    plant(DatabaseFile("indiv2.dat"));
    for (const char* name : {"indiv2.bak", "~MBMARR.TMP", "~MBSWAP.TMP"}) plant(drive + "/" + name);
    // What a linked file is backed up as: a header without any submitter, padded to 448 bytes, of
    // which the titles' file takes the first 184.
    const std::string noSubmitter = Padded(" 1         0          ", 448);
    EXPECT_EQ(BackUp(), "Backup complete");
    EXPECT_EQ(ReadFile(drive + "/namadd2.bak"), "X" + noSubmitter);
    EXPECT_EQ(ReadFile(drive + "/reptitl2.bak"), "X" + noSubmitter.substr(0, 184));
    EXPECT_EQ(ReadFile(drive + "/indiv2.bak"), "X" + individuals);
    EXPECT_FALSE(platform::IsSymbolicLink(drive + "/indiv2.bak"));
    // The rename replaces the link itself, not the file that it points to.
    std::filesystem::rename(PathOf("moved"), DatabaseFile("indiv2.dat"));

    for (const char* name : {"namadd2.dat", "reptitl2.dat", "~MFNOTES.TMP"})
        plant(DatabaseFile(name));
    EXPECT_EQ(Restore(), "Restore complete");
    EXPECT_EQ(ReadFile(DatabaseFile("namadd2.dat")), noSubmitter);
    EXPECT_EQ(ReadFile(victim), std::string(448, 'v'));
}

// A folder from elsewhere may hold files far longer than their layouts, most of them holes.
TEST_F(BackupTest, FilesAreCarriedOnlyAsFarAsTheirLayoutsGo) {
    const std::string header = Padded(" 1         0          ", 224);
    for (const char* name : {"namadd2.dat", "reptitl2.dat"}) {
        // Each file grows to 16 MiB with four bytes of text at its very end. The parts below must
        // stop at 448 and 184 bytes, so neither the hole nor the tail is carried.
        std::filesystem::resize_file(DatabaseFile(name), 16 << 20);
        Patch(DatabaseFile(name), (16 << 20) - 4, "tail");
    }
    EXPECT_EQ(BackUp(), "Backup complete");
    EXPECT_EQ(ReadFile(drive + "/namadd2.bak"), "X" + header + std::string(224, '\0'));
    EXPECT_EQ(ReadFile(drive + "/reptitl2.bak"), "X" + header.substr(0, 184));

    const std::string individuals = DatabaseFile("indiv2.dat");
    const uint64_t length = ReadFile(individuals).size();
    // One byte more than 65536 * 92 = 6029312. Unlike the two files above, the individuals' file
    // is not cut to length; the backup is refused.
    std::filesystem::resize_file(individuals, 65536 * 92 + 1);
    host.messages.clear();
    BackUp();
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(StartsWith("Backup failed to complete\n\nThe file\n" + individuals +
                                       "\nis longer than any file")));
    std::filesystem::resize_file(individuals, length);
}

TEST_F(BackupTest, ASetSpansThreeDisksAndSurvivesADiskLeftInTheDrive) {
    const Files original = FilesOf(directory);
    machine.Mount(drive, 14000, true);
    // The user presses OK at each prompt once before changing the disk.
    std::string lastPrompt;
    host.onMessage = [&](const platform::Message& message) {
        const size_t number = message.text.find('#');
        // The first time a prompt appears, its text is only remembered, so the OK is given with
        // the old disk still in. When the same text comes again, the digit after the # tells which
        // disk to insert.
        if (number != std::string::npos &&
            std::exchange(lastPrompt, message.text) == message.text) {
            Insert(message.text[number + 1] - '0');
        }
    };
    // Two changes of disk with two OKs each: the first leaves the disk, the second comes after the
    // change.
    const std::deque<Answer> okays(4, Answer::Ok);
    EXPECT_EQ(BackUp(okays), "Backup complete");
    EXPECT_EQ(host.messages[0].text, "This disk is full\nInsert disk #2 and click OK to continue");
    EXPECT_EQ(inserted, 3);
    // The blank mark tells that the notes go on on disk 3.
    EXPECT_EQ(ReadFile(PathOf("disk2/notes2.bak"))[0], ' ');

    Grow();
    const Files grown = FilesOf(directory);
    Insert(1);
    // Two OKs are too few to get to the last disk. The restore must then fail without having
    // touched any file of the database, though it had read parts by that time.
    EXPECT_EQ(Restore({Answer::Yes, Answer::Ok, Answer::Ok}),
              "Restore failed to complete\n\nNo disk with the file\n" + drive +
                  "/notes2.bak\nwas given.");
    EXPECT_EQ(FilesOf(directory), grown);
    Insert(1);
    EXPECT_EQ(Restore(okays), "Restore complete");
    EXPECT_EQ(FilesOf(directory), original);
}

TEST_F(BackupTest, AFileThatBeginsADiskIsAskedForByThatDisksNumber) {
    const Files original = FilesOf(directory);
    // The first disk holds the individuals' file exactly, so the next file begins the second.
    machine.Mount(drive, 1 + original.at("indiv2.dat").size(), true);
    std::vector<int> asked;
    host.onMessage = [&](const platform::Message& message) {
        const size_t number = message.text.find('#');
        if (number == std::string::npos) return;
        asked.push_back(message.text[number + 1] - '0');
        // Here the disk is changed at the first prompt. A prompt for the disk that is already in
        // changes nothing, but it is still noted in the list.
        if (asked.back() != inserted) Insert(asked.back());
    };
    EXPECT_EQ(BackUp(std::deque<Answer>(4, Answer::Ok)), "Backup complete");
    // Takes the numbers asked for by the backup and empties the list, so that the restore can be
    // held to the same numbers in the same order.
    const std::vector<int> disks = std::exchange(asked, {});
    ASSERT_THAT(disks, Not(IsEmpty()));
    EXPECT_THAT(FilesOf(PathOf("disk1"), ""), ElementsAre(testing::Key("indiv2.bak")));

    Grow();
    Insert(1);
    EXPECT_EQ(Restore({Answer::Yes, Answer::Ok, Answer::Ok, Answer::Ok, Answer::Ok}),
              "Restore complete");
    EXPECT_EQ(asked, disks);
    EXPECT_EQ(FilesOf(directory), original);
}

TEST_F(BackupTest, EachDiskMayComeInAFolderOfItsOwn) {
    // Desktops mount each stick in a folder named after its label, and take the folder with it.
    const auto stick = [this](int number) {
        return PathOf("media/STICK" + std::to_string(number));
    };
    const auto shelf = [this](int number) { return PathOf("shelf" + std::to_string(number)); };
    const auto plugIn = [&](int number) {
        // A stick that was used before comes back from the shelf with its files; otherwise the
        // next line makes an empty one.
        if (platform::DirectoryExists(shelf(number)))
            std::filesystem::rename(shelf(number), stick(number));
        machine.Mount(MakeDirectory("media/STICK" + std::to_string(number)), 14000, true);
    };
    const auto pullOut = [&](int number) {
        machine.Unmount(stick(number));
        std::filesystem::rename(stick(number), shelf(number));
    };
    host.onMessage = [&](const platform::Message& message) {
        const size_t number = message.text.find('#');
        if (number == std::string::npos) return;
        // Subtracting '1' instead of '0' gives the disk before the one asked for: for #2 it pulls
        // out stick 1 and plugs in stick 2. Its folder is gone by the time the prompt is answered.
        pullOut(message.text[number + 1] - '1');
        plugIn(message.text[number + 1] - '0');
    };
    const Files original = FilesOf(directory);
    plugIn(1);
    // Only the first stick has this folder. On the later ones the parts lie at the top, as the
    // paths checked below show.
    const std::string sets = MakeDirectory("media/STICK1/sets");

    host.answers.assign(2, Answer::Ok);
    DLLBACKUPDBFILES(sets.c_str(), directory.c_str());
    EXPECT_EQ(host.messages.back().text, "Backup complete");
    // The folder offered first is the stick that is now plugged in, not the path that the backup
    // was started with.
    EXPECT_EQ(host.offeredFolders.front(), stick(3));
    EXPECT_EQ(ReadFile(shelf(2) + "/name2.bak")[0], 'X');
    EXPECT_EQ(ReadFile(stick(3) + "/notes2.bak")[0], 'X');

    Grow();
    pullOut(3);
    plugIn(1);
    host.answers = {Answer::Yes, Answer::Ok, Answer::Ok};
    DLLRESTOREDBFILES(directory.c_str(), sets.c_str());
    EXPECT_EQ(host.messages.back().text, "Restore complete");
    EXPECT_EQ(host.offeredFolders.front(), stick(3));
    EXPECT_EQ(FilesOf(directory), original);
}

TEST_F(BackupTest, ARemovableDiskWithLessRoomThanItSaidIsFilledAllTheSame) {
    BackUp();
    Grow();
    machine.Mount(drive, 1000000, true);
    // The disk shrinks as the first message appears, which is the question about the previous set.
    // The new set then has no room beside the old one. On a disk that is not removable the same
    // 50000 bytes make the backup fail, as the next test shows.
    host.onMessage = [&](const platform::Message&) { machine.Mount(drive, 50000, true); };
    EXPECT_EQ(BackUp(), "Backup complete");
    EXPECT_EQ(ReadFile(drive + "/notes2.bak"), "X" + Bytes("notes2.dat"));
    EXPECT_THAT(FilesOf(drive, ".TMP"), IsEmpty());
}

TEST_F(BackupTest, AFailedBackupLeavesThePreviousSet) {
    machine.Mount(drive, 1000);
    BackUp();
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre("Not enough disk space to complete backup\n\nNo backup was made."));
    EXPECT_THAT(FilesOf(drive, ""), IsEmpty());

    machine.Mount(drive, 1000000);
    BackUp();
    const Files previous = FilesOf(drive, "");
    Grow();
    machine.Mount(drive, 50000);
    host.messages.clear();
    BackUp();
    const std::string noRoom =
        "Not enough disk space to complete backup\n\nThe previous backup in\n" + drive +
        "\nis as it was.";
    // The question about the previous backup is not among the messages: the size is checked before
    // the user is asked anything.
    EXPECT_THAT(host.TakeTexts(), ElementsAre(noRoom));

    // Files take up whole blocks, so a set may pass the check of its size and still not fit.
    constexpr uint64_t kBlock = 4096;
    // Rounds up to whole blocks: 1 and 4096 bytes both give 4096, and 4097 bytes give 8192.
    const auto inBlocks = [](uint64_t bytes) { return (bytes + kBlock - 1) / kBlock * kBlock; };
    uint64_t size = 0;
    uint64_t needed = 0;
    uint64_t taken = 0;
    for (const auto& [name, bytes] : FilesOf(directory)) {
        size += bytes.size() + 1;
        needed += inBlocks(bytes.size() + 1);
    }
    for (const auto& [name, bytes] : previous) taken += inBlocks(bytes.size());
    // Guards the premise of this case: rounding each file up must cost more than rounding up their
    // sum, or the set would fit after all.
    ASSERT_LT(inBlocks(size), needed);
    // Leaves just enough room for the sum of the sizes beside the old set. The check of the size
    // passes, so this time the question is asked, and the lack of room is met only while writing.
    machine.Mount(drive, taken + inBlocks(size), false, kBlock);
    BackUp();
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(HasSubstr("A previous backup already exists"), noRoom));
    EXPECT_EQ(FilesOf(drive, ""), previous);

    // Each failure is told once, whether of the database or of the set.
    machine.Mount(drive, 1000000);
    host.TakeTexts();
    const auto isFailure = [](const std::string& text) {
        return !text.starts_with("A previous backup already exists");
    };
    int step = 0;
    // Moves the fault one operation further each time, until a backup completes. At every earlier
    // point the old set must be intact and exactly one message, apart from the question, must tell
    // of the failure.
    for (machine.FailAfter(step); BackUp() != "Backup complete"; machine.FailAfter(++step)) {
        ASSERT_TRUE(machine.StopFailing());
        ASSERT_EQ(FilesOf(drive, ""), previous) << step;
        EXPECT_EQ(std::ranges::count_if(host.TakeTexts(), isFailure), 1) << step;
    }
    // Shows that the loop went through a good many steps and did not end because an early fault
    // had no effect.
    EXPECT_GT(step, 30);
    EXPECT_EQ(ReadFile(drive + "/indiv2.bak"), "X" + Bytes("indiv2.dat"));
}

TEST_F(BackupTest, ADatabaseThatCannotBeReadIsToldOfOnce) {
    // With flushing off, the new person is not yet in the file when the backup begins, so the
    // fault meets the writing of the database and not the reading.
    DLLENABLEFILEFLUSH(0);
    AddPerson("Late", "Comer", 'M');
    machine.FailAfter(0, SimulatedMachine::Fault::Once, "indiv2.dat");
    BackUp();
    EXPECT_THAT(host.TakeTexts(), ElementsAre(StartsWith("The database could not be written: ")));

    DLLCLOSEDBFILE();
    platform::File held = platform::OpenLockFile(DatabaseFile("~MFLOCK.LCK"));
    // The lock held here stands for another program, so the database has to be closed before it is
    // taken.
    ASSERT_TRUE(held.Lock());
    BackUp();
    EXPECT_THAT(host.TakeTexts(), ElementsAre("Backup failed to complete\n\nCould not open file: " +
                                              DatabaseFile("indiv2.dat") +
                                              "\n\nAnother program has the database open."));
    // The lock goes before the next case, so that the missing file is the only cause and the
    // message has no line about another program.
    held.Close();
    std::filesystem::rename(DatabaseFile("marr2.dat"), PathOf("moved"));
    BackUp();
    EXPECT_THAT(host.TakeTexts(), ElementsAre("Backup failed to complete\n\nCould not open file: " +
                                              DatabaseFile("marr2.dat")));
    EXPECT_TRUE(FilesOf(drive, "").empty());
}

// Backups into one folder, one after the other, as a power failure at any point leaves the
// folder: whichever of its changes had reached the disk, in any order, a restore brings back the
// last set that was complete or the one being made.
TEST_F(BackupTest, APowerFailureDuringBackupsLeavesASetThatWasWhole) {
    BackUp();
    std::vector<Files> sets = {FilesOf(directory)};
    // Made after the first backup, so that step 0 is a folder with a complete set in it.
    PowerCut disk(drive);
    machine.onChange = [&disk](const auto& change) { disk.Note(change); };
    std::vector<size_t> ends = {0};
    for (int backup = 0; backup < 2; ++backup) {
        Grow();
        ASSERT_EQ(BackUp(), "Backup complete");
        sets.push_back(FilesOf(directory));
        ends.push_back(disk.Steps());
    }
    // The loop below also deletes and writes files in the drive. Were these changes noted too,
    // they would become steps and the loop would run after its own end.
    machine.onChange = nullptr;

    int bad = 0;
    int images = 0;
    for (size_t step = 0; step <= disk.Steps(); ++step) {
        // The backups that had returned, and the one that had begun.
        const auto done = std::ranges::upper_bound(ends, step) - ends.begin() - 1;
        // With ends of 0, 40 and 80, step 39 gives done = 0 and step 40 gives done = 1. No backup
        // is under way exactly at an end, nor after the last one, where there is also no set at
        // done + 1 to compare with.
        const bool between = step == ends[done] || done + 1 == std::ssize(sets);
        for (int variant = 0; variant < Rounds(12); ++variant, ++images) {
            // The folder must hold the files of the image and nothing else, since a part left from
            // the variant before could complete a broken set.
            for (const platform::DirectoryEntry& entry : platform::ListDirectory(drive))
                ASSERT_TRUE(platform::RemoveFile(platform::JoinPath(drive, entry.name)));
            for (const auto& [name, file] : disk.ImageAfter(step, variant))
                WriteFile(platform::JoinPath(drive, name), file.bytes);
            const std::string result = Restore();
            const Files found = FilesOf(directory);
            // While a backup is under way, both the last complete set and the new one are right; a
            // mixture of the two is not. Failures are counted instead of ending the test, so that
            // every bad image is reported.
            const bool whole = found == sets[done] || (!between && found == sets[done + 1]);
            if (result != "Restore complete" || !whole) {
                ++bad;
                ADD_FAILURE() << result << " after " << step << " changes, variant " << variant;
            }
            Open();
        }
    }
    EXPECT_EQ(bad, 0) << "of " << images << " images";
}

TEST_F(BackupTest, ABadSetLeavesTheDatabase) {
    BackUp();
    const Files set = FilesOf(drive, "");
    Grow();
    // Brings the grown database to its files before the snapshot, so that a later difference can
    // only come from a restore.
    Reopen();
    const Files grown = FilesOf(directory);
    const std::string notes = drive + "/notes2.bak";
    const std::string titles = drive + "/reptitl2.bak";
    const std::string incomplete = "A complete backup set does not exist";
    const std::string failed = "Restore failed to complete\n\nThe file\n";
    const std::string privateFile = PathOf("private");
    // Holds a valid copy of the titles' part. A restore that followed a link to it would succeed,
    // so only the refusal of the link itself can make those cases pass.
    WriteFile(privateFile, ReadFile(titles));
    platform::File otherProgram;
    std::optional<SimulatedMachine> owners;
    // Each case pairs a way to spoil the set, or the circumstances of the restore, with a piece of
    // the one message that must follow.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { platform::RemoveFile(notes); },
         incomplete + " in this directory.\n\nThe file\n" + notes + "\nis missing."},
        {[&] { platform::RemoveFile(titles); }, incomplete},
        {[&] {
             platform::RemoveFile(notes);
             // Opening a pipe for reading normally waits for a writer, so a restore that did not
             // check what kind of file this is would hang here.
             ASSERT_EQ(::mkfifo(notes.c_str(), 0600), 0);
         },
         incomplete + " in this directory.\n\nThe file\n" + notes + "\nis not a file."},
        {[&] { Patch(notes, 0, " "); },
         incomplete + " in this directory.\n\nThe file\n" + notes + "\ngoes on on another disk"},
        {[&] { Patch(notes, 0, "?"); }, failed + notes + "\ndoes not begin with the mark"},
        {[&] { WriteFile(notes, ""); }, failed + notes + "\nis empty."},
        {[&] {
             platform::RemoveFile(titles);
             std::filesystem::create_symlink(privateFile, titles);
         },
         failed + titles + "\nis a symbolic link"},
        // Put in place after the set was looked at, as the part is opened.
        {[&] {
             machine.BeforeOpening("reptitl2.bak", [&](const std::string& path) {
                 platform::RemoveFile(path);
                 std::filesystem::create_symlink(privateFile, path);
             });
         },
         failed + titles + "\nis a symbolic link"},
        {[&] {
             machine.BeforeOpening("notes2.bak", [](const std::string& path) {
                 // 3 << 30 is 3221225472, the number in the message. The file grows only after the
                 // set has been looked at, and as a hole it takes no real room.
                 std::filesystem::resize_file(path, uint64_t{3} << 30);
             });
         },
         failed + notes + "\nholds 3221225472 bytes, more than any file of a backup set can."},
        {[&] { machine.Deny("notes2.bak"); },
         failed + notes + "\ncould not be read: Permission denied."},
        // Another process puts a link where the restore makes a new file, once the name is free.
        {[&] {
             machine.BeforeOpening("~MFNOTES.TMP", [&](const std::string& path) {
                 std::filesystem::create_symlink(privateFile, path);
             });
         },
         "Restore failed to complete\n\nThe file\n" + directory + "/~MFNOTES"},
        {[&] { machine.FailAfter(0, Fault::Once, "~MFNAME"); },
         failed + DatabaseFile("name2.dat") + "\ncould not be written: Input/output error."},
        {[&] { WriteFile(notes, ReadFile(notes).substr(0, 700)); },
         "damaged or incomplete.\n\nThe file\n" + notes + "\nis not as long"},
        // A part that somebody who may not write the records could have written.
        {[&] { ::chmod(notes.c_str(), 0606); },
         failed + notes + "\nwas not restored: its permissions let everybody write it"},
        {[&] { owners.emplace().GiveTo(4242, "notes2.bak"); },
         failed + notes + "\nwas not restored: it belongs to the account number 4242"},
        {[&] { machine.Mount(directory, 50000); },
         "Not enough disk space to complete restore\n\nThe files in " + directory +
             " were left as they were."},
        {[&] {
             // Closed first, so that the lock is free for the other program to take.
             DLLCLOSEDBFILE();
             otherProgram = platform::OpenLockFile(DatabaseFile("~MFLOCK.LCK"));
             ASSERT_TRUE(otherProgram.Lock());
         },
         "Another program has the database in " + directory + " open."}};
    host.TakeTexts();
    for (const auto& [spoil, reason] : cases) {
        // A case may have left a link or a pipe under these two names. They are removed first, or
        // writing the set back would go through the link or wait on the pipe.
        platform::RemoveFile(titles);
        platform::RemoveFile(notes);
        WriteFiles(drive, set);
        spoil();
        Restore();
        std::vector<std::string> texts = host.TakeTexts();
        // Besides the question whether to go on, one message tells of the failure: no other
        // disk is asked for.
        std::erase_if(texts, [](const std::string& text) { return text.starts_with("Files in "); });
        EXPECT_THAT(texts, ElementsAre(HasSubstr(reason)));
        EXPECT_EQ(FilesOf(directory), grown) << reason;
        EXPECT_THAT(FilesOf(directory, ".TMP"), IsEmpty());
        // Everything a case may have set up is undone before the next one. The lock in particular
        // must be free before Open(), which requires the open to succeed.
        otherProgram.Close();
        owners.reset();
        machine.BeforeOpening({}, nullptr);
        machine.Deny({});
        machine.StopFailing();
        Open();
    }
}

// A disk formatted for another system shows each file with its one mode, here open to all, which
// nobody can change: there the mode tells nothing of who wrote a part, but the owner still does.
TEST_F(BackupTest, ASetOnADiskWithoutPermissionsIsJudgedByItsOwnerAlone) {
    const Files original = FilesOf(directory);
    BackUp();
    for (const platform::DirectoryEntry& entry : platform::ListDirectory(drive)) {
        ASSERT_EQ(::chmod((drive + "/" + entry.name).c_str(), 0666), 0);
    }
    Grow();
    Reopen();
    const Files grown = FilesOf(directory);
    // An ordinary removable disk at first, so the mode of 0666 counts and the restore is refused.
    machine.Mount(drive, 1000000, true);
    const std::string failed = "Restore failed to complete\n\nThe file\n" + drive;
    EXPECT_THAT(Restore(), AllOf(StartsWith(failed), HasSubstr("was not restored: its permissions "
                                                               "let the group")))
        << "on a disk that keeps them";
    EXPECT_EQ(FilesOf(directory), grown);
    Open();

    {
        // Lives only in this block, so that the foreign owner is gone when the last restore runs.
        SimulatedMachine mountedForAnother;
        mountedForAnother.Mount(drive, 1000000, true);
        mountedForAnother.KeepNoPermissions(drive);
        mountedForAnother.GiveTo(4242, "notes2.bak");
        EXPECT_THAT(Restore(), AllOf(StartsWith(failed + "/notes2.bak"),
                                     HasSubstr("was not restored: it belongs to the account "
                                               "number 4242, which may not write the database")));
        EXPECT_EQ(FilesOf(directory), grown);
        Open();
    }

    const auto kept = std::filesystem::status(DatabaseFile("notes2.dat")).permissions();
    machine.KeepNoPermissions(drive);
    EXPECT_EQ(Restore(), "Restore complete");
    EXPECT_EQ(FilesOf(directory), original);
    // The 0666 that the disk shows must not pass to the restored file, which keeps the mode it
    // had.
    EXPECT_EQ(std::filesystem::status(DatabaseFile("notes2.dat")).permissions(), kept);
}

TEST_F(BackupTest, AFailedOrKilledRestoreLeavesTheOldDatabaseOrTheRestoredOne) {
    const Files restored = FilesOf(directory);
    BackUp();
    Grow();
    DLLCLOSEDBFILE();
    const Files old = FilesOf(directory);
    for (int round = 0; round < Rounds(3 * 45); ++round) {
        // Each round starts from the same grown files, whatever the round before left behind.
        WriteFiles(directory, old);
        const auto fault = static_cast<Fault>(round % 3);
        const auto restore = [&] {
            // Three rounds in a row share a step and differ in the kind of fault, and 45 steps are
            // gone through: round 100 has fault 1 at step 33.
            machine.FailAfter(round / 3 % 45, fault);
            return Restore() == "Restore complete";
        };
        // Stays empty when the process was killed, as there is then no answer from the restore to
        // compare with.
        std::optional<bool> complete;
        if (fault != Fault::Kill) {
            complete = restore();
        } else if (!IsKilledDuring(restore)) {
            // The kill did not come, so the restore ran to its end and must have brought back the
            // set.
            complete = true;
        }
        machine.StopFailing();
        // The files are compared after an open and a close, for what counts is the database that
        // the user meets next. No .OLD file may remain after that either.
        Open();
        DLLCLOSEDBFILE();
        const Files now = FilesOf(directory);
        ASSERT_TRUE(now == old || now == restored) << round;
        // What the restore reported must agree with the files: complete means restored, failed
        // means old. For a killed one value_or() makes the two sides equal, so either state will
        // do.
        ASSERT_EQ(complete.value_or(now == restored), now == restored) << round;
        ASSERT_THAT(FilesOf(directory, ".OLD"), IsEmpty());
    }
}

}  // namespace
}  // namespace test
