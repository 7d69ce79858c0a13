/*
 * Checks the database on disk: the exact bytes of its files, the counts remembered in family.ini,
 * the lock, the journal that undoes an unfinished change, and the swap that replaces all files at
 * once. A typical test closes the database, alters the folder or its permissions, opens it again
 * and then compares the result, the messages and the bytes. TakeTexts empties the messages as it
 * reads them, so each expectation covers those since the previous call. Failures, disks and other
 * accounts are simulated through machine and SimulatedMachine. The tests of links and of files
 * from other accounts also check that nothing outside the folder changes.
 */
#include <cerrno>
#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "corestore/korveld/work_files.h"
#include "corestore/shared/change_group.h"
#include "platform/private_files.h"
#include "tests/corestore/records/store_test.h"

// The function is compiled as C, so its name must be declared without C++ mangling for the two to
// link.
extern "C" int32_t AddPersonFromC(const char* surname);

namespace test {
namespace {

using FilesTest = StoreTest;
using testing::Contains;

// One record of the name file, 21 bytes: the number of the left child, the text in 17 bytes and
// the number of the right child. Each number has two bytes, low byte first, and 0 means no child.
std::string Node(char left, const char* text, char right) {
    return std::string{left, 0} + Padded(text, 17) + std::string{right, 0};
}

TEST_F(FilesTest, ANewDatabaseByteForByte) {
    // A header is text: the number of records and, from byte 11, the first of the deleted records,
    // or 0. It is padded to the length of one record, so record n begins at n times that length.
    const std::string none = " 0         0          ";
    const std::string one = " 1         0          ";
    // The names form a binary search tree that is balanced from the start: NAME is record 1, with
    // George and Thomas below it as 2 and 3, and the other four below those. Every name to the
    // left of another sorts before it.
    EXPECT_EQ(
        FilesOf(directory),
        (Files{{"indiv2.dat", Padded(none, 92)},
               {"marr2.dat", Padded(none, 28)},
               {"notes2.dat", Padded(one, 512)},
               {"namadd2.dat", Padded(one, 448)},
               {"reptitl2.dat", Padded(one, 184)},
               {"name2.dat", " 7         0         " + Node(2, "NAME", 3) + Node(4, "George", 5) +
                                 Node(6, "Thomas", 7) + Node(0, "David", 0) + Node(0, "Joshua", 0) +
                                 Node(0, "Paul", 0) + Node(0, "William", 0)}}));
}

TEST_F(FilesTest, AFamilyByteForByte) {
    IndivRecord person = Person("Paul", "Abel", 'M');
    // Paul is already record 6 of the name file, so the given name and the last part of the place
    // both store 6. The empty part in the middle stores 0.
    person.birth = Event({1750, 2, 11, 1, QUAL_ABOUT}, "York, , Paul");
    // The span of 5 is there to be lost: it is not kept for an ordinance, as the end of the test
    // shows, while the birth comes back with its span of 1.
    person.endowment = {{1901, 12, 31, 5, QUAL_NONE}, "LONDN", 'E'};
    platform::SetField(person.id, "0123456789");
    AddPerson(person);
    // The children are added from left to right and become records 2 and 3. Their surnames differ
    // only in case and share one name record.
    AddMarriage(1, 0, {AddPersonFromC("Abel"), AddPersonFromC("ABEL")}, Event(Date(1780), "York"));
    SetNotes(1, "One\r\n\r\nTwo");

    // The literals carry the s suffix because they contain zero bytes, at which an ordinary string
    // would end.
    const std::string noEvent = Padded("\0\0\2\0"s, 12);
    const std::string noOrdinance = "\0\0\2\0\0"s;
    const std::string individuals = Bytes("indiv2.dat");
    EXPECT_EQ(individuals.substr(0, 22), " 3         0          ");
    EXPECT_EQ(individuals.substr(92, 92),
              "\x08\0\x06\0\0\0\0\0\0\0M"s + "\x6D\x61\x2D\x01\x09\0\0\0\x06\0\0\0"s + noEvent +
                  noEvent + noEvent + noOrdinance + "\x76\xD6\x7E\x0A\0"s + noOrdinance +
                  "\0\0\x01\0\0\0"s + "0123456789\x02\0"s);
    // The third person, entered as ABEL, points to name 8 just as the father does.
    EXPECT_EQ(individuals.substr(3 * 92), Padded(Padded("\x08", 74) + "\x02\0\0\0\x01\0"s, 92));
    EXPECT_EQ(Bytes("marr2.dat").substr(28),
              "\x01\0\0\0\x03\0"s + Padded("\x6F\x40\x02\0\x09"s, 12) + noOrdinance + "\0\0\0\0N"s);
    // Abel sorts before David, so the new record 8 hangs to the left of David, which is record 4.
    EXPECT_EQ(Bytes("name2.dat").substr(4 * 21, 21), Node(8, "David", 0));
    EXPECT_EQ(Bytes("notes2.dat").substr(512), Padded("\0\0\1One\0\1Two"s, 256));

    const IndivRecord read = ReadIndividual(1).value();
    EXPECT_EQ(std::memcmp(&read.birth, &person.birth, sizeof read.birth), 0);
    EXPECT_EQ(read.endowment.date.span, 0);
    // The ten characters fill the field in the file, where no zero follows them. The record that
    // is read back has to supply the end of the string.
    EXPECT_STREQ(read.id, "0123456789");
}

TEST_F(FilesTest, TheLastDeletedIsTheFirstReused) {
    for (int i = 0; i < 9; ++i) AddPerson("A", "B", 'F');
    EXPECT_EQ(DLLDELETERECORD(5, STORE_INDIV), 1);
    EXPECT_EQ(DLLDELETERECORD(9, STORE_INDIV), 1);
    // A record that is already deleted is refused, so it cannot enter the chain twice and close it
    // into a loop.
    EXPECT_EQ(DLLDELETERECORD(9, STORE_INDIV), 0);
    // The header still counts nine records and names 9 as the first deleted one.
    EXPECT_EQ(Bytes("indiv2.dat").substr(0, 21), " 9         9         ");
    // A deleted record holds the number of the one deleted before it, here 5, and a D at byte 10,
    // where a live record has its sex.
    EXPECT_EQ(Bytes("indiv2.dat").substr(9 * 92), Padded(Padded("\x05", 10) + "D", 92));
    Reopen();
    EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_INDIV), 7);
    // The chain is followed from its head: 9, then 5, and only when it is empty does the file grow
    // to record 10. Peeking names the number that the next add will take, without taking it.
    for (const int32_t expected : {9, 5, 10}) {
        EXPECT_EQ(DLLPEEKADDRECORD(STORE_INDIV), expected);
        EXPECT_EQ(DLLADDRECORD(STORE_INDIV), expected);
    }
}

TEST_F(FilesTest, TheSubmitterSurvivesTheLossOfItsFile) {
    platform::RemoveFile(DatabaseFile("namadd2.dat"));
    // The old content makes sure that the read clears the record and does not merely leave it
    // alone.
    SubmitterRecord submitter{"stale"};
    EXPECT_EQ(DLLGETRECORD(0, STORE_SUBMITTER, &submitter, 0, 0, 0), 1);
    EXPECT_STREQ(submitter.name, "");

    submitter = {"Ann", {"", "", "Ely"}, "555"};
    EXPECT_EQ(DLLUPDATERECORD(0, STORE_SUBMITTER, &submitter, 0, 0), 1);
    // After the header of 224 bytes comes the one record, with the name at its start, the third
    // address line at 123 and the telephone number at 164.
    EXPECT_EQ(Bytes("namadd2.dat").substr(224),
              Padded(Padded(Padded("Ann", 123) + "Ely", 164) + "555", 224));
}

// Counts what is really allocated, in units of 512 bytes. A hole in a file takes up none, so this
// can be far below the length of the file.
uint64_t BytesOnDisk(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return uint64_t{512} * status.st_blocks;
}

mode_t PermissionsOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & ACCESSPERMS;
}

// A folder from elsewhere may hold files far longer than their layouts, most of them holes.
TEST_F(FilesTest, SideFilesAreReadOnlyAsFarAsTheirLayoutsGo) {
    // The database is closed first, so that its close cannot write family.ini over the altered
    // one.
    DLLCLOSEDBFILE();
    const std::string settings = DatabaseFile("family.ini");
    // The added bytes are zeros, and the file is one byte longer than the largest that is read.
    std::filesystem::resize_file(settings, platform::IniFile::kLargestFile + 1);
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
    EXPECT_LT(platform::FileSize(settings), 1000u) << "made again, as when it is missing";
    // A new file begins with 5, so this shows that nothing of the long file was carried over.
    EXPECT_EQ(Settings().GetString("StartUp", "OpenCnt"), "5");

    // The submitter is written in place, and what the file holds beyond it is kept.
    const std::string submitterFile = DatabaseFile("namadd2.dat");
    constexpr uint64_t kLength = uint64_t{16} << 20;
    std::filesystem::resize_file(submitterFile, kLength);
    // The last four bytes mark the end, so that a file cut or written anew is noticed below.
    Patch(submitterFile, kLength - 4, "tail");
    const uint64_t onDisk = BytesOnDisk(submitterFile);
    SubmitterRecord submitter = {"Ann", {"", "Ely"}};
    EXPECT_EQ(DLLUPDATERECORD(0, STORE_SUBMITTER, &submitter, 0, 0), 1);
    EXPECT_EQ(platform::FileSize(submitterFile), kLength);
    // The same number of blocks shows that the hole was neither filled nor copied out when the
    // submitter was written.
    EXPECT_EQ(BytesOnDisk(submitterFile), onDisk);
    const std::string header = Padded(" 1         0          ", 224);
    const std::string bytes = ReadFile(submitterFile);
    EXPECT_TRUE(bytes.starts_with(header + Padded(Padded("Ann", 82) + "Ely", 224)));
    EXPECT_TRUE(bytes.ends_with("tail"));
    submitter = {};
    EXPECT_EQ(DLLGETRECORD(0, STORE_SUBMITTER, &submitter, 0, 0, 0), 1);
    EXPECT_STREQ(submitter.address[1], "Ely");

    // One that another name shares is not written through, but replaced by what its layout holds.
    const std::string other = PathOf("other");
    ASSERT_EQ(::link(submitterFile.c_str(), other.c_str()), 0);
    submitter = {"Bob"};
    EXPECT_EQ(DLLUPDATERECORD(0, STORE_SUBMITTER, &submitter, 0, 0), 1);
    // The new file holds only the header and one record, so the long rest and its tail are gone
    // here and live on only under the other name.
    EXPECT_EQ(ReadFile(submitterFile), header + Padded("Bob", 224));
    EXPECT_TRUE(ReadFile(other) == bytes) << "the other file changed";
}

TEST_F(FilesTest, RecountsGrowRareWhileTheCountsProveRight) {
    std::vector<std::string> schedule;
    // The settings are noted before each reopen, so the first entry belongs to the open made by
    // the test class.
    for (int open = 0; open < 7; ++open, Reopen()) {
        schedule.push_back(Settings().GetString("StartUp", "OpenCnt") + "/" +
                           Settings().GetString("StartUp", "OpenCntSet"));
    }
    // The first number falls by one at each open. After 1 it starts again at 5, and the second
    // number has then risen from 5 to 10.
    EXPECT_THAT(schedule, ElementsAre("5/5", "4/5", "3/5", "2/5", "1/5", "5/10", "4/10"));
}

TEST_F(FilesTest, RememberedCountsAreBelievedOnlyForUnchangedFiles) {
    // Plants a false count of 99 in the closed database, lets meddle alter the files and returns
    // the count that the next open believes. The file time from before the meddling is handed
    // over, so that a case can shift it or put it back.
    const auto countAfter = [this](auto meddle) {
        DLLCLOSEDBFILE();
        platform::IniFile settings = Settings();
        EXPECT_EQ(settings.GetString("StartUp", "IndivDate").size(), 24u);
        settings.SetInt("StartUp", "IndivCnt", 99);
        // With nine opens left no recount is due, so only the state of the files decides whether
        // 99 is believed.
        settings.SetInt("StartUp", "OpenCnt", 9);
        EXPECT_TRUE(settings.Save());
        meddle(std::filesystem::last_write_time(DatabaseFile("indiv2.dat")));
        EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        return DLLGETACTIVERECORDCOUNT(STORE_INDIV);
    };
    const auto setTime = [this](auto time) {
        std::filesystem::last_write_time(DatabaseFile("indiv2.dat"), time);
    };
    // An untouched file brings back the false 99, which proves that the count was remembered and
    // not made again. A shift of one microsecond is enough for a recount, which finds nobody.
    EXPECT_EQ(countAfter([](auto) {}), 99);
    EXPECT_EQ(countAfter([&](auto time) { setTime(time + std::chrono::microseconds(1)); }), 0);
    // The process that adds a person is killed before it can close the database. Even with the old
    // time put back the count is the true 1, so the time alone does not vouch for it.
    EXPECT_EQ(countAfter([&](auto time) {
                  IsKilledDuring([this] {
                      DLLOPENDBFILE(directory.c_str());
                      AddPerson("Never", "Closed", 'M');
                  });
                  setTime(time);
              }),
              1);
}

// What family.ini remembers could let a restore go ahead without asking, or an index be believed,
// and so is believed only where a writer of the records made it.
TEST_F(FilesTest, RememberedCountsAreBelievedOnlyFromAWriterOfTheRecords) {
    constexpr uid_t kOther = 4242;
    const std::string settingsFile = DatabaseFile("family.ini");
    // As above, a false 99 with no recount due shows whether the file was believed.
    const auto plant = [this] {
        DLLCLOSEDBFILE();
        platform::IniFile settings = Settings();
        settings.SetInt("StartUp", "IndivCnt", 99);
        settings.SetInt("StartUp", "OpenCnt", 9);
        EXPECT_TRUE(settings.Save());
    };
    // Hers is no more open than the records, whatever her file creation mask.
    plant();
    ASSERT_TRUE(platform::RemoveFile(settingsFile));
    ::chmod(DatabaseFile("indiv2.dat").c_str(), 0600);
    // With the mask at 0 nothing but the code under test narrows the permissions. The mask belongs
    // to the whole process and so is put back right after the open.
    const mode_t umask = ::umask(0);
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    ::umask(umask);
    EXPECT_EQ(PermissionsOf(settingsFile), 0600u);

    {
        // While this object lives, the named files appear to belong to the other account. The
        // block ends that before the next part.
        SimulatedMachine owners;
        owners.GiveTo(kOther, "family.ini");
        plant();
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_INDIV), 0);
        EXPECT_THAT(host.TakeTexts(), IsEmpty()) << "in her own folder, hers takes its place";

        // In a shared folder that is not hers, the file stays, and she is told once whose it is.
        owners.GiveDirectoryTo(kOther, directory);
        ::chmod(directory.c_str(), 01777);
        plant();
        const std::string planted = ReadFile(settingsFile);
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_INDIV), 0);
        // The close would write family.ini too, and doing it before the messages are taken shows
        // that it does not complain a second time.
        DLLCLOSEDBFILE();
        EXPECT_THAT(host.TakeTexts(),
                    ElementsAre(AllOf(HasSubstr(settingsFile + "\nis one where Marrowfen keeps"),
                                      HasSubstr("it belongs to the account number 4242"),
                                      HasSubstr("Ask its owner, the account number 4242"))));
        EXPECT_EQ(ReadFile(settingsFile), planted);
        ::chmod(directory.c_str(), 0755);
    }

    // Nor is one put in its place once it was examined.
    ASSERT_TRUE(platform::RemoveFile(settingsFile));
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    DLLCLOSEDBFILE();
    // The false file is prepared outside the folder, as a copy of a genuine one, so that only the
    // count and the permissions give it away.
    const std::string lying = PathOf("lying.ini");
    WriteFile(lying, ReadFile(settingsFile));
    platform::IniFile settings(lying);
    settings.SetInt("StartUp", "IndivCnt", 99);
    settings.SetInt("StartUp", "OpenCnt", 9);
    ASSERT_TRUE(settings.Save());
    ::chmod(lying.c_str(), 0606);
    // The swap happens just before the file is opened, after any look at the file by its name. The
    // count of 0 shows that the permissions are judged on the file that was actually opened.
    machine.BeforeOpening(
        "family.ini", [&](const std::string&) { std::filesystem::rename(lying, settingsFile); });
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_INDIV), 0);
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("its permissions let everybody write")));
}

// What stands in the way of family.ini is told of at the open, and not again at the close.
TEST_F(FilesTest, WhatKeepsFamilyIniFromBeingWrittenIsToldOnce) {
    DLLCLOSEDBFILE();
    const std::string draft = DatabaseFile("family.ini.new");
    // The folder has something in it, so it cannot be removed as an empty one could.
    ASSERT_TRUE(platform::MakeDirectories(draft + "/kept"));
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    AddPerson("Ann", "Lee", 'F');
    // The records are saved all the same, so the close still reports success.
    EXPECT_EQ(DLLCLOSEDBFILE(), 1);
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr(draft + "\nis a folder")));
    std::filesystem::remove_all(draft);
}

TEST_F(FilesTest, OpeningTellsMissingFromDamaged) {
    DLLCLOSEDBFILE();
    std::filesystem::rename(DatabaseFile("marr2.dat"), DatabaseFile("elsewhere"));
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 0);
    EXPECT_EQ(DLLDOESDBEXIST(directory.c_str(), 0), 0);
    // Three of the four record files are still there, which is not a database that can be opened
    // but is more than an empty folder.
    EXPECT_EQ(DLLHASRECORDFILES(directory.c_str()), 1);
    EXPECT_EQ(DLLHASRECORDFILES(scratch.Path().c_str()), 0);
    EXPECT_EQ(DLLQUICKOPENFILES(directory.c_str()), 0);
    // The one message comes from the full open; the questions before it and the quick open add
    // none.
    EXPECT_THAT(host.TakeTexts(), ElementsAre("Could not open file: " + DatabaseFile("marr2.dat")));

    // From here on the file is found although the case of its name differs and the path is written
    // with a backslash.
    std::filesystem::rename(DatabaseFile("elsewhere"), DatabaseFile("MARR2.DAT"));
    EXPECT_EQ(DLLOPENDBFILE((scratch.Path() + "\\Family").c_str()), 1);
    DLLCLOSEDBFILE();
    // Byte 11 begins the number of the first deleted record. The file has no records, so a 1 there
    // points past its end.
    Patch(DatabaseFile("indiv2.dat"), 11, "1");
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), -1) << "a delete chain that leaves the file";
    // This puts the chain back to 0 and sets the count to 1, so that only the count is wrong now.
    Patch(DatabaseFile("indiv2.dat"), 1, "1         0");
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), -1) << "a count that the length belies";
}

TEST_F(FilesTest, ADatabaseInUseIsNeitherOpenedNorReplaced) {
    AddPerson("Ann", "Lee", 'F');
    EXPECT_EQ(DLLFLUSHDBFILE(), 1);
    const std::string lock = DatabaseFile("~MFLOCK.LCK");
    // The flush has written everything, but the lock stays until the close.
    EXPECT_FALSE(platform::OpenLockFile(lock).Lock());
    DLLCLOSEDBFILE();

    const Files before = FilesOf(directory, "");
    // This handle stands for the other program and must outlive the calls below, because closing
    // it would give up the lock.
    platform::File held = platform::OpenLockFile(lock);
    ASSERT_TRUE(held.Lock());
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 0);
    EXPECT_EQ(platform::LastError(), EWOULDBLOCK);
    EXPECT_EQ(DLLQUICKOPENFILES(directory.c_str()), 0);
    // Only the full open tells the user; the quick open fails without a word.
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("Another program has the database open.")));
    EXPECT_EQ(DLLCREATEDBFILE(directory.c_str()), 0);
    // A refused create leaves every file as it was, before any of them is set aside.
    EXPECT_EQ(FilesOf(directory, ""), before);
}

TEST_F(FilesTest, NoReaderCanKeepTheUserFromTheDatabase) {
    DLLCLOSEDBFILE();
    // The handles are kept in a vector because a lock lasts only as long as its file is open.
    std::vector<platform::File> reader;
    reader.push_back(platform::File::OpenDirectory(directory));
    for (const char* name : {"indiv2.dat", "marr2.dat", "name2.dat", "notes2.dat"}) {
        reader.push_back(platform::File::Open(DatabaseFile(name), platform::File::Mode::Read));
    }
    for (platform::File& file : reader) ASSERT_TRUE(file.Lock());
    // Somebody who may only read can lock the folder and the record files, so the store must wait
    // for none of these locks and look only at its own lock file.
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    EXPECT_EQ(DLLCREATEDBFILE(PathOf("Family").c_str()), 0) << "open here";

    const std::string lock = DatabaseFile("~MFLOCK.LCK");
    // Only those who may write the records may open the lock file, and reading them is not enough.
    EXPECT_EQ(PermissionsOf(lock), 0600u);
    // Whoever may write the records shares their lock.
    DLLCLOSEDBFILE();
    ::chmod(DatabaseFile("indiv2.dat").c_str(), 0664);
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    // The records are now open to writing by their group, so the lock file follows.
    EXPECT_EQ(PermissionsOf(lock), 0660u);
}

// A lock file that somebody could open who may only read the records, as one that came in a
// folder from elsewhere, may be held by them, however its permissions are changed now.
TEST_F(FilesTest, NobodyWhoMayOnlyReadTheRecordsCanHoldTheirLock) {
    DLLCLOSEDBFILE();
    const std::string lock = DatabaseFile("~MFLOCK.LCK");
    // The inode tells whether the lock file is still the same one or was replaced under the same
    // name.
    const auto inode = [](const std::string& path) {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status.st_ino;
    };
    // Opening for reading is enough to take the lock, and the file is returned so that the lock
    // stays held.
    const auto reader = [&] {
        platform::File file = platform::File::Open(lock, platform::File::Mode::Read);
        EXPECT_TRUE(file.Lock());
        return file;
    };

    ::chmod(lock.c_str(), 0644);
    // The old file stays locked through the next open, which can succeed only because a new lock
    // file takes its place.
    const platform::File readers = reader();
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    EXPECT_EQ(PermissionsOf(lock), 0600u);
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
    DLLCLOSEDBFILE();

    // One that is the user's alone is not replaced, so that whoever holds it keeps the user
    // out.
    const ino_t own = inode(lock);
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    DLLCLOSEDBFILE();
    // Replacing a lock file that is in order would let two programs each lock a different file and
    // both open the database.
    EXPECT_EQ(inode(lock), own);

    // Another account's is replaced too, or refused with whose it is, in one message.
    machine.GiveTo(4242, "~MFLOCK");
    // The first step on the lock file fails, so it cannot be replaced and the open has to refuse.
    machine.FailAfter(0, Fault::Once, "~MFLOCK");
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 0);
    EXPECT_EQ(platform::LastError(), platform::kRefused);
    const auto refusal = ElementsAre(AllOf(HasSubstr(lock + "\nkeeps others out"),
                                           HasSubstr("belongs to the account number 4242"),
                                           HasSubstr("ask its owner, or the owner of the folder")));
    EXPECT_THAT(host.TakeTexts(), refusal);
    // The fault strikes once and has been used up, so it is set again for the quick open.
    machine.FailAfter(0, Fault::Once, "~MFLOCK");
    EXPECT_EQ(DLLQUICKOPENFILES(directory.c_str()), 0);
    EXPECT_THAT(host.TakeTexts(), refusal);
    EXPECT_EQ(inode(lock), own);
    // With no fault set the other account's file is replaced and the open goes ahead.
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    EXPECT_NE(inode(lock), own);
}

// A folder received from elsewhere may hold links that lead out of it, to the user's own files.
TEST_F(FilesTest, NoLinkInTheFolderIsWrittenThrough) {
    AddPerson("Ann", "Lee", 'F');
    DLLCLOSEDBFILE();
    const std::string victim = PathOf("victim");
    WriteFile(victim, "mine");
    ::chmod(victim.c_str(), 0600);
    // Puts a link to the user's file in place of the named one, so that a write through that name
    // would land in the victim.
    const auto plant = [&](const std::string& name) {
        std::filesystem::remove(DatabaseFile(name));
        std::filesystem::create_symlink(victim, DatabaseFile(name));
    };
    // The permissions are compared as well, since a change of mode through the link would harm the
    // file without touching its bytes.
    const auto expectVictimUntouched = [&] {
        EXPECT_EQ(ReadFile(victim), "mine");
        EXPECT_EQ(std::filesystem::status(victim).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    };

    // The record files and the journal are refused when they are links, because their content
    // would be lost or believed if they were made afresh.
    for (const std::string name :
         {"indiv2.dat", "MARR2.DAT", "name2.dat", "notes2.dat", "~MFUNDO.TMP"}) {
        SCOPED_TRACE(name);
        // The marriages are named in capitals here, so the genuine file is looked up without
        // regard to case and moved away, and only the link answers to the name.
        const std::string path = platform::FindFile(directory, name);
        const bool exists = platform::FileExists(path);
        if (exists) std::filesystem::rename(path, PathOf("kept"));
        plant(name);
        // Each way in tells of the link alone.
        const auto refusal = ElementsAre(HasSubstr(DatabaseFile(name) + "\nis a symbolic link"));
        EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 0);
        EXPECT_EQ(platform::LastError(), platform::kRefused);
        EXPECT_THAT(host.TakeTexts(), refusal);
        EXPECT_EQ(DLLQUICKOPENFILES(directory.c_str()), 0);
        EXPECT_THAT(host.TakeTexts(), refusal);
        // The backup has to refuse as well, since it reads the same files and settles an
        // unfinished change first.
        DLLBACKUPDBFILES(MakeDirectory("set").c_str(), directory.c_str());
        EXPECT_THAT(host.TakeTexts(), refusal);
        expectVictimUntouched();
        std::filesystem::remove(DatabaseFile(name));
        // The genuine file goes back before the next name is tried. The journal did not exist, so
        // there is nothing to put back for it.
        if (exists) std::filesystem::rename(PathOf("kept"), path);
    }

    // These the store makes afresh, or leaves alone.
    for (const std::string name : {"alpha.dat", "merge.dat", "namadd2.dat", "family.ini",
                                   "family.ini.new", "namadd2.dat.new"}) {
        SCOPED_TRACE(name);
        plant(name);
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        // These calls use the indexes and the submitter between open and close, so that each
        // planted name is met by the code that would write to it.
        EXPECT_NE(DLLGETRIN(1, STORE_ALPHA, NAV_FIRST), 0);
        EXPECT_GE(DLLGETMATCHRIN(1, 0), 0);
        SubmitterRecord submitter = {"Ann"};
        EXPECT_EQ(DLLUPDATERECORD(0, STORE_SUBMITTER, &submitter, 0, 0), 1);
        EXPECT_EQ(DLLCLOSEDBFILE(), 1);
        expectVictimUntouched();
        // Some of these names may be reported and some not; the messages are dropped so that they
        // do not reach the next pass.
        host.TakeTexts();
    }

    // New replaces links, and the work files of its swap are made afresh.
    for (const std::string name : {"indiv2.dat", "reptitl2.dat", "~MFNAME.TMP", "~MFSWAP.TMP"}) {
        plant(name);
    }
    EXPECT_EQ(DLLCREATEDBFILE(directory.c_str()), 1);
    expectVictimUntouched();
    // The new file stands in place of the link itself, not at the end of it.
    EXPECT_FALSE(platform::IsSymbolicLink(DatabaseFile("indiv2.dat")));
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
}

TEST_F(FilesTest, AFailedCreateChangesNothing) {
    AddPerson("Ann", "Lee", 'F');
    DLLCLOSEDBFILE();
    // One of the files is gone beforehand, so undoing a failed create must also take away the new
    // one that was put in its place.
    platform::RemoveFile(DatabaseFile("marr2.dat"));
    // What family.ini vouches for is taken back first, which costs no more than a recount.
    const auto files = [this] {
        Files files = FilesOf(directory, "");
        files.erase("family.ini");
        return files;
    };
    const Files before = files();
    int step = 0;
    // The first pass fails at step 0, the next at step 1 and so on, until a create meets no
    // failure and ends the loop. Each failed one must leave the folder just as it was, so no step
    // can be the one that loses data.
    for (machine.FailAfter(step); !DLLCREATEDBFILE(directory.c_str()); machine.FailAfter(++step)) {
        // The fault is lifted before the files are read, or the comparison itself could fail.
        ASSERT_TRUE(machine.StopFailing());
        ASSERT_EQ(files(), before) << step;
    }
    // A low number would mean that the failures never reached most of the work.
    EXPECT_GT(step, 25);
    // Only the header is left, so the person added at the start is gone once a create succeeds.
    EXPECT_EQ(Bytes("indiv2.dat").size(), 92u);
}

TEST_F(FilesTest, WorkFilesGoWhereThereIsRoom) {
    machine.Mount(MakeDirectory("small"), 100);
    machine.Mount(MakeDirectory("large"), uint64_t{1} << 40);
    // The relative folder and the one that does not exist are passed over. The small one has
    // exactly 100 bytes free, so a request for 100 takes it and one for 101 goes on to the large
    // one.
    const std::string list =
        "relative;" + PathOf("missing") + ";" + PathOf("small/") + ";" + PathOf("large");
    ::setenv("TEMP", list.c_str(), 1);
    char path[260];
    EXPECT_EQ(GETUSABLEPATH(path, sizeof path, 100), 100u);
    // The slash at the end of the listed folder is not part of the answer.
    EXPECT_EQ(path, PathOf("small"));
    // The free space of 2 to the power of 40 does not fit in 32 bits and is reported as the
    // largest value that does.
    EXPECT_EQ(GETUSABLEPATH(path, sizeof path, 101), UINT32_MAX);
    EXPECT_EQ(path, PathOf("large"));

    FILEERROROUT(14, "Sort", "Temp File");
    EXPECT_THAT(
        host.TakeTexts(),
        ElementsAre(
            "Unexpected error in Sort\nwhile trying to open Temp File:\n\n14 - Unknown error"));
}

// A journal as an earlier run leaves it: for each main file its old length and saved records.
std::string Journal(uint64_t indivLength, uint64_t record, uint64_t count = 1) {
    // Appends a number in eight bytes, the lowest first. The multiplication binds tighter than the
    // shift, so the shift is by 0, 8, 16 and so on up to 56 bits.
    const auto number = [](std::string& bytes, uint64_t value) {
        for (int i = 0; i < 8; ++i) bytes += static_cast<char>(value >> 8 * i);
    };
    // The part for the individuals holds their old file length, the number of saved records, one
    // record number and 92 zero bytes as its old content. Undoing it therefore blanks that record.
    std::string undo;
    number(undo, indivLength);
    number(undo, count);
    number(undo, record);
    undo += std::string(92, '\0');
    // The other three files have a length and a count of zero, which means that they have nothing
    // to undo.
    for (int file = 0; file < 3; ++file) undo += std::string(16, '\0');
    uint64_t sum = 0xCBF29CE484222325;
    // The sum runs over everything after the first 16 bytes. The cast matters, because a negative
    // char would set all the upper bits in the exclusive or.
    for (const char byte : undo) sum = (sum ^ static_cast<uint8_t>(byte)) * 0x100000001B3;
    std::string sealed;
    // The sum and the length come first and are not part of the sum.
    number(sealed, sum);
    number(sealed, undo.size());
    return sealed + undo;
}

TEST_F(FilesTest, AJournalThatDoesNotFitTheFilesIsLeftForRepair) {
    AddPerson("Ann", "Lee", 'F');
    AddPerson("Bob", "Lee", 'M');
    DLLCLOSEDBFILE();
    const std::string journal = PathOf("Family/~MFUNDO.TMP");
    const uint64_t length = ReadFile(DatabaseFile("indiv2.dat")).size();

    // One that fits puts back what it holds.
    WriteFile(journal, Journal(length, 2));
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    // The journal blanked record 2, so the sex of Bob is gone. This proves that a fitting journal
    // is really applied and that the refusals below are due to the numbers.
    EXPECT_EQ(DLLGETSEX(2), 0);
    DLLCLOSEDBFILE();

    // The longest that a change can need saves every record of the four files, at their
    // largest, each after its number; the checksum and length come first, and each file's
    // length and count.
    constexpr uint64_t kLongest = 16 + 4 * 16 + 65536 * (8 + 92 + 8 + 28 + 8 + 21 + 8 + 256);
    // At exactly this length the file is still read. Being all zeros, it holds no change.
    WriteFile(journal, std::string(kLongest, '\0'));
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1) << "nothing to undo";
    DLLCLOSEDBFILE();

    // The first three carry a correct sum, so they are turned away for what they ask and not as
    // torn files. The last is one byte over the limit.
    const struct {
        const char* what;
        std::string journal;
    } kUnfit[] = {
        {"a record past the end", Journal(length, 16'000'000'000)},
        {"an end past the file's", Journal(uint64_t{1} << 40, 1)},
        {"more records than it holds", Journal(length, 1, uint64_t{1} << 60)},
        {"longer than any change", std::string(kLongest + 1, '\0')},
    };
    for (const auto& unfit : kUnfit) {
        SCOPED_TRACE(unfit.what);
        const Files before = FilesOf(directory);
        WriteFile(journal, unfit.journal);
        EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 0);
        // The open refuses and leaves both the records and the journal alone, so that the user can
        // decide on the repair.
        EXPECT_THAT(host.TakeTexts(), ElementsAre(testing::HasSubstr("does not fit")));
        EXPECT_EQ(FilesOf(directory), before);
        EXPECT_EQ(ReadFile(journal), unfit.journal);

        // The report says what became of the change that the open did not undo, once.
        EXPECT_THAT(CheckDatabase(/*repair=*/true),
                    ElementsAre("Unfinished change in ~MFUNDO.TMP does not fit the files: "
                                "removed\n(FIXED)"));
        EXPECT_FALSE(platform::FileExists(journal));
        // The second check has nothing to say, because the first removed the journal.
        EXPECT_THAT(CheckDatabase(/*repair=*/true), IsEmpty());
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        EXPECT_EQ(FilesOf(directory), before);
        DLLCLOSEDBFILE();
    }
}

// A folder from elsewhere may hold anything at the journal's name.
TEST_F(FilesTest, TheJournalIsWrittenIntoNoOtherFile) {
    AddPerson("Ann", "Lee", 'F');
    AddPerson("Bob", "Lee", 'M');
    DLLCLOSEDBFILE();
    const std::string journal = DatabaseFile("~MFUNDO.TMP");
    const std::string other = PathOf("other");

    // What another name shares is read, undone when it fits, and never written through.
    for (const bool fits : {false, true}) {
        // Read again in each pass, because the record added in the first one has made the file
        // longer.
        const uint64_t length = ReadFile(DatabaseFile("indiv2.dat")).size();
        const std::string held = fits ? Journal(length, 2) : "not a journal";
        WriteFile(other, held);
        ASSERT_EQ(::link(other.c_str(), journal.c_str()), 0);
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        EXPECT_EQ(DLLGETSEX(2), fits ? 0 : 'M');
        // This change needs a journal of its own. It must be written to a new file, since writing
        // in place would change the other name's bytes too.
        EXPECT_NE(DLLADDRECORD(STORE_INDIV), 0);
        EXPECT_EQ(DLLCLOSEDBFILE(), 1);
        EXPECT_TRUE(ReadFile(other) == held) << "the other file changed";
        EXPECT_FALSE(platform::FileExists(journal));
        std::filesystem::remove(other);
    }

    // Anything else is named in the refusal of the change.
    const std::pair<const char*, std::function<void()>> kOccupants[] = {
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0); }},
        {"a folder", [&] { std::filesystem::create_directory(journal); }},
    };
    for (const auto& [kind, plant] : kOccupants) {
        SCOPED_TRACE(kind);
        plant();
        // The open goes ahead, since neither of these can hold a change to undo. Only a change
        // needs the name.
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        const Files before = FilesOf(directory);
        // Without a journal a change could not be taken back, so it is refused before any record
        // file is touched.
        EXPECT_EQ(DLLADDRECORD(STORE_INDIV), 0);
        EXPECT_THAT(host.TakeTexts(),
                    ElementsAre(AllOf(HasSubstr(journal + "\nis " + kind),
                                      testing::EndsWith("The last changes were not saved."))));
        EXPECT_EQ(FilesOf(directory), before);

        // Check/Repair takes it away, from the open database too.
        EXPECT_THAT(CheckDatabase(/*repair=*/true),
                    ElementsAre("~MFUNDO.TMP was "s + kind + ", not a file: removed\n(FIXED)"));
        // The name is free again and changes work without another open.
        EXPECT_NE(DLLADDRECORD(STORE_INDIV), 0);
        DLLCLOSEDBFILE();
    }

    // Where it cannot, it says why.
    std::filesystem::create_directory(journal);
    // The file inside keeps the folder from being removed, so the repair reports failure and
    // leaves the content alone.
    WriteFile(journal + "/kept", "mine");
    EXPECT_EQ(DLLCHECKDBFILES("", directory.c_str(), PathOf("checkfix.rpt").c_str(), 1, 0), 0);
    EXPECT_THAT(host.TakeTexts(),
                Contains(AllOf(HasSubstr(journal + "\nis a folder, not a file, and could not be "
                                                   "removed: Directory not empty"),
                               HasSubstr("the owner of the folder, to move it away"))));
    EXPECT_EQ(ReadFile(journal + "/kept"), "mine");
}

// A copy made with links shares its files with the database, and another name may lead out of
// the folder to any file of the user's.
TEST_F(FilesTest, NoFileIsWrittenThroughASecondName) {
    AddPerson("Ann", "Lee", 'F');
    DLLCLOSEDBFILE();
    const std::string other = PathOf("other");
    const std::string set = MakeDirectory("set");
    const std::string report = PathOf("checkfix.rpt");

    // Each way in gives the file one of its own first, even a file that needs the size repair.
    const struct {
        const char* name;
        bool cut;  // By the size repair.
        std::function<void()> wayIn;
    } kWaysIn[] = {
        {"indiv2.dat", true,
         [&] {
             // The surplus byte makes the length wrong, so the database does not open and the size
             // repair has to run on the closed files.
             ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), -1);
             EXPECT_EQ(DLLDOCHECKFILESIZES(directory.c_str(), /*repair=*/1, /*quiet=*/1), 1);
         }},
        {"marr2.dat", true,
         [&] { EXPECT_EQ(DLLCHECKDBFILES("", directory.c_str(), report.c_str(), 1, 0), 1); }},
        {"name2.dat", false, [&] { DLLBACKUPDBFILES(set.c_str(), directory.c_str()); }},
        {"notes2.dat", false,
         [&] {
             ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
             SetNotes(1, "Kept here");
         }},
    };
    for (const auto& [name, cut, wayIn] : kWaysIn) {
        SCOPED_TRACE(name);
        const std::string path = DatabaseFile(name);
        const std::string before = ReadFile(path);
        // The two files that go through a repair get one byte too many, which the repair must cut
        // off here and not from the other name.
        WriteFile(path, before + (cut ? "x" : ""));
        const std::string held = ReadFile(path);
        ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
        wayIn();
        DLLCLOSEDBFILE();
        EXPECT_EQ(ReadFile(other), held);
        // A count of one shows that the database now has the file to itself.
        EXPECT_EQ(std::filesystem::hard_link_count(path), 1u);
        if (cut) {
            // Cutting the surplus byte must give back exactly the earlier content.
            EXPECT_EQ(ReadFile(path), before);
        }
        std::filesystem::remove(other);
        host.TakeTexts();
    }
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    EXPECT_EQ(NotesOf(1), "Kept here");
    // The backup of the names is the file itself with an X in front.
    EXPECT_EQ(ReadFile(PathOf("set/name2.bak")), "X" + ReadFile(DatabaseFile("name2.dat")));

    // A name that comes while the database is open stops the next change.
    ASSERT_EQ(::link(DatabaseFile("indiv2.dat").c_str(), other.c_str()), 0);
    const std::string held = ReadFile(other);
    EXPECT_EQ(DLLADDRECORD(STORE_INDIV), 0);
    EXPECT_THAT(
        host.TakeTexts(),
        ElementsAre(AllOf(HasSubstr(DatabaseFile("indiv2.dat") + "\nhas another name as well"),
                          testing::EndsWith("\n\nThe last changes were not saved."))));
    EXPECT_EQ(ReadFile(other), held);
}

// In a folder that others may write, as a shared one, anybody may leave a journal beside the
// records. Undoing it would let them write the records.
TEST_F(FilesTest, AJournalIsUndoneOnlyWhenNobodyElseCouldHaveWrittenIt) {
    AddPerson("Ann", "Lee", 'F');
    AddPerson("Bob", "Lee", 'M');
    DLLCLOSEDBFILE();
    const std::string journal = DatabaseFile("~MFUNDO.TMP");
    // Undoing this blanks record 2, so the sex of Bob tells in each case whether the journal was
    // applied.
    const std::string journalOf2 = Journal(ReadFile(DatabaseFile("indiv2.dat")).size(), 2);
    constexpr uid_t kOther = 4242;

    // The rule is that a journal counts only if nobody could have written it who may not write the
    // records. Mode 0660 passes beside records of 0664, but 0620 does not beside 0644, because
    // there the group may write only the journal. On the disk where every file is open to
    // everybody the owner makes no difference.
    const struct {
        const char* what;
        mode_t journal;
        mode_t records;
        const char* owned;  // By the other account.
        const char* distrust;
    } kCases[] = {
        {"the user's", 0600, 0644, "", nullptr},
        {"written by the records' group", 0660, 0664, "", nullptr},
        {"on a disk where every file is everybody's", 0777, 0777, "/Family/", nullptr},
        {"another account's", 0666, 0644, "~MFUNDO",
         "it belongs to the account number 4242, which may not write the database"},
        {"open to the group", 0620, 0644, "", "its permissions let the group"},
        {"open to everybody", 0602, 0664, "", "its permissions let everybody write it"},
    };
    for (const auto& item : kCases) {
        SCOPED_TRACE(item.what);
        // Made anew for each case, so that the owners of one do not carry over into the next.
        SimulatedMachine owners;
        if (*item.owned) owners.GiveTo(kOther, item.owned);
        for (const char* name : {"indiv2.dat", "marr2.dat", "name2.dat", "notes2.dat"}) {
            ::chmod(DatabaseFile(name).c_str(), item.records);
        }
        // Taken before the journal is written, both to compare with and to put Bob back after the
        // cases that undo it.
        const Files before = FilesOf(directory);
        WriteFile(journal, journalOf2);
        ::chmod(journal.c_str(), item.journal);
        if (!item.distrust) {
            ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
            EXPECT_EQ(DLLGETSEX(2), 0) << "not undone";
            EXPECT_THAT(host.TakeTexts(), IsEmpty());
            DLLCLOSEDBFILE();
            WriteFiles(directory, before);
            continue;
        }
        EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 0);
        EXPECT_THAT(
            host.TakeTexts(),
            Contains(AllOf(HasSubstr("The unfinished change in " + journal + " was not undone: "),
                           HasSubstr(item.distrust))));
        EXPECT_EQ(FilesOf(directory), before);
        // The refused journal stays as it was until the user asks for the repair.
        EXPECT_EQ(ReadFile(journal), journalOf2);

        EXPECT_THAT(CheckDatabase(/*repair=*/true),
                    ElementsAre("Unfinished change in ~MFUNDO.TMP may be another account's: "
                                "removed\n(FIXED)"));
        EXPECT_FALSE(platform::NameIsTaken(journal));
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        // The repair only removes the journal and applies nothing of it, so Bob is unharmed.
        EXPECT_EQ(DLLGETSEX(2), 'M');
        DLLCLOSEDBFILE();
    }

    // The user's own journal lets in no more than the records do, whatever the user's umask.
    const mode_t umask = ::umask(0);
    ::chmod(DatabaseFile("indiv2.dat").c_str(), 0644);
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    AddPerson("Cy", "Lee", 'M');
    // Looked at before the close, which removes the journal.
    EXPECT_EQ(PermissionsOf(journal), 0600u);
    DLLCLOSEDBFILE();
    ::umask(umask);
}

// The work files of a swap that did not finish name the files to remove and hold the files to
// put back. Left by somebody else, in a folder that others may write, they could lose or take
// the records: they are refused by name, and Check/Repair removes them.
TEST_F(FilesTest, AWorkFileIsActedOnOnlyWhenAWriterOfTheRecordsMadeIt) {
    AddPerson("Ann", "Lee", 'F');
    DLLCLOSEDBFILE();
    constexpr uid_t kOther = 4242;
    const std::string marker = DatabaseFile("~MFSWAP.TMP");
    const std::string setAside = DatabaseFile("~MFINDIV.OLD");
    const Files records = FilesOf(directory);
    // This is byte 93 of the file, the second byte of the first record, so putting the altered
    // file back would show at once in the comparison.
    std::string altered = records.at("indiv2.dat");
    altered[93] = 'X';
    // Acting on such a marker would remove all four record files.
    const std::string everyFile = "indiv2.dat\nmarr2.dat\nname2.dat\nnotes2.dat\n";

    const struct {
        const char* what;
        std::string marker;
        const char* setAside;  // Nothing for none.
        const char* owned;     // By the other account.
        const char* refused;   // The file named, or nothing when the open goes ahead.
    } kCases[] = {
        {"a marker that lists every file", everyFile, nullptr, "~MFSWAP", "~MFSWAP.TMP"},
        {"an altered file set aside", "", "", "~MF", "~MFSWAP.TMP"},
        {"only the file set aside", "-", "", "~MFINDIV", "~MFINDIV.OLD"},
        {"the user's own empty marker", "", nullptr, "", nullptr},
        {"the user's own file set aside, alone", "-", "", "", nullptr},
    };
    // In a case, a marker of "-" means that none is written, and an empty text for the file set
    // aside stands for the altered records.
    for (const auto& item : kCases) {
        SCOPED_TRACE(item.what);
        SimulatedMachine owners;
        if (*item.owned) owners.GiveTo(kOther, item.owned);
        if (item.marker != "-") WriteFile(marker, item.marker);
        if (item.setAside) {
            WriteFile(setAside, *item.setAside ? item.setAside : altered);
            ::chmod(setAside.c_str(), *item.owned ? 0666 : 0644);
        }
        const bool refused = item.refused != nullptr;
        EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), refused ? 0 : 1);
        // This holds for the user's own files too: a file set aside without a marker belongs to no
        // unfinished swap and is not put back.
        EXPECT_EQ(FilesOf(directory), records);
        DLLCLOSEDBFILE();
        if (!refused) {
            EXPECT_THAT(host.TakeTexts(), IsEmpty());
            // Leftovers of the user's own are cleared away by the open without a word.
            EXPECT_FALSE(platform::NameIsTaken(marker) || platform::NameIsTaken(setAside));
            continue;
        }
        EXPECT_THAT(host.TakeTexts(),
                    ElementsAre(AllOf(HasSubstr(DatabaseFile(item.refused) + "\nis one that"),
                                      HasSubstr("belongs to the account number 4242"),
                                      testing::EndsWith("Run Check/Repair to remove it."))));
        // What the repair should report is gathered before it runs, from the files that are
        // actually there.
        std::vector<std::string> removed;
        for (const std::string& path : {marker, setAside}) {
            if (platform::NameIsTaken(path)) {
                removed.push_back("ERROR: " + platform::FileNameOf(path) +
                                  " may be another account's: removed\r\n(FIXED)");
            }
        }
        EXPECT_EQ(DLLCHECKDBFILES("", directory.c_str(), PathOf("checkfix.rpt").c_str(), 1, 1), 1);
        for (const std::string& line : removed) {
            EXPECT_THAT(ReadFile(PathOf("checkfix.rpt")), HasSubstr(line));
        }
        host.TakeTexts();
        EXPECT_FALSE(platform::NameIsTaken(marker) || platform::NameIsTaken(setAside));
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        EXPECT_EQ(FilesOf(directory), records);
        DLLCLOSEDBFILE();
    }

    // In a shared folder that is not hers, she is told whom to ask.
    SimulatedMachine owners;
    // Here the user may remove neither the file nor anything else in the folder, so advice to run
    // the repair would be of no use.
    owners.GiveTo(kOther, "~MFSWAP");
    owners.GiveDirectoryTo(kOther, directory);
    ::chmod(directory.c_str(), 01777);
    WriteFile(marker, everyFile);
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 0);
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(testing::EndsWith("Ask its owner, the account number 4242, or the "
                                              "owner of the folder, to remove it.")));
    EXPECT_EQ(FilesOf(directory), records);
    ::chmod(directory.c_str(), 0755);
}

// A journal that cannot be read is named, with the reason, and Check/Repair removes it.
TEST_F(FilesTest, AJournalThatCannotBeReadIsNamed) {
    AddPerson("Ann", "Lee", 'F');
    DLLCLOSEDBFILE();
    const std::string journal = DatabaseFile("~MFUNDO.TMP");
    WriteFile(journal, Journal(ReadFile(DatabaseFile("indiv2.dat")).size(), 1));
    // The journal exists but cannot be opened. It may hold a change that is still to be undone, so
    // the open must not carry on as if there were none.
    machine.Deny("~MFUNDO");
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 0);
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(AllOf(HasSubstr(journal + " was not undone: it cannot be read "
                                                      "(Permission denied), and it belongs to"),
                                  testing::EndsWith("Run Check/Repair to remove it."))));
    // The repair works while the file is still denied, since removing a file does not require
    // reading it.
    EXPECT_THAT(CheckDatabase(/*repair=*/true),
                ElementsAre("Unfinished change in ~MFUNDO.TMP may be another account's: "
                            "removed\n(FIXED)"));
    machine.Deny({});
    EXPECT_FALSE(platform::NameIsTaken(journal));
}

// No name that comes while the database is open shares the journal's bytes, nor one that shares
// a journal of the user's own, done with, that an earlier run left.
TEST_F(FilesTest, TheJournalIsMadeAfreshForTheFirstChangeAfterAnOpen) {
    AddPerson("Ann", "Lee", 'F');
    const std::string journal = DatabaseFile("~MFUNDO.TMP");
    const std::string other = PathOf("other");
    // Sixteen zero bytes are a journal with nothing to undo.
    const std::string voided(16, '\0');
    for (const bool leftBefore : {false, true}) {
        SCOPED_TRACE(leftBefore ? "left by an earlier run" : "made by this one");
        DLLCLOSEDBFILE();
        if (leftBefore) WriteFile(journal, voided);
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        // This change makes the journal that the other name will share. In the second pass it was
        // left in the folder before the open.
        if (!leftBefore) AddPerson("Bob", "Lee", 'M');
        // The open may have removed the journal, and the link below needs one, so it is written
        // again in that case.
        if (!platform::NameIsTaken(journal)) WriteFile(journal, voided);
        ASSERT_EQ(::link(journal.c_str(), other.c_str()), 0);
        const std::string held = ReadFile(other);
        // Two changes are made, since the second writes to the journal that the first has made
        // afresh and must not go back to the shared one.
        EXPECT_NE(AddPerson("Cy", "Lee", 'M'), 0);
        EXPECT_NE(AddPerson("Di", "Lee", 'F'), 0);
        EXPECT_EQ(ReadFile(other), held);
        EXPECT_EQ(std::filesystem::hard_link_count(journal), 1u);
        std::filesystem::remove(other);
    }
}

// Undoing a swap removes the files that were missing before it, so only those count.
TEST_F(FilesTest, AFileThatCannotBeExaminedIsNotTakenForMissing) {
    AddPerson("Ann", "Lee", 'F');
    DLLCLOSEDBFILE();
    const std::string titles = DatabaseFile("reptitl2.dat");
    const Files before = FilesOf(directory);
    // The file is there but cannot be looked at. If it were taken for missing, undoing a failed
    // swap would remove it.
    machine.Deny("reptitl2.dat");
    EXPECT_EQ(DLLCREATEDBFILE(directory.c_str()), 0);
    EXPECT_THAT(host.TakeTexts(),
                Contains(HasSubstr(titles + "\ncould not be examined (Permission denied), and so "
                                            "was not replaced.")));
    machine.Deny({});
    EXPECT_EQ(FilesOf(directory), before);
    // No marker is left, so the next open finds no swap to settle.
    EXPECT_FALSE(platform::NameIsTaken(DatabaseFile("~MFSWAP.TMP")));
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_INDIV), 1);
}

TEST_F(FilesTest, AChangeTogetherInsideAnotherIsWrittenWithIt) {
    const Files before = FilesOf(directory);
    // One person is added directly and the other in a change together of its own, which runs
    // inside the one that the test opens around both.
    const auto addTwo = [] {
        AddPerson("Ann", "Lee", 'F');
        return korveld::ChangeTogether([] { return AddPerson("Bob", "Lee", 'M') != 0; });
    };
    EXPECT_TRUE(korveld::ChangeTogether([&] {
        const bool added = addTwo();
        // Only the end of the outermost change writes, so the files are still untouched after the
        // inner one has returned.
        EXPECT_EQ(FilesOf(directory), before) << "the inner one wrote";
        return added;
    }));
    EXPECT_NE(FilesOf(directory), before);
    EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_INDIV), 2);

    // Flushing is on again: a single update is on the disk when it returns.
    const Files two = FilesOf(directory);
    AddPerson("Cy", "Lee", 'M');
    const Files three = FilesOf(directory);
    EXPECT_NE(three, two);

    // One that keeps nothing when it fails takes back the inner ones with it.
    EXPECT_FALSE(korveld::ChangeTogether(
        [&] {
            EXPECT_TRUE(addTwo());
            SetNotes(3, "Lost");
            return false;
        },
        korveld::Keep::Nothing));
    EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_INDIV), 3);
    // The highest number is back at 3 as well, so the two records did not merely become deleted
    // ones.
    EXPECT_EQ(DLLGETMAXRECORDCOUNT(STORE_INDIV), 3);
    EXPECT_EQ(NotesOf(3), "");
    EXPECT_EQ(FilesOf(directory), three);
    // Opening again shows that no journal was left that would alter the files after all.
    Reopen();
    EXPECT_EQ(FilesOf(directory), three);
    EXPECT_THAT(CheckDatabase(), IsEmpty());
}

}  // namespace
}  // namespace test
