// A database folder that several accounts share, or that is on a disk that keeps no owners. The
// lock that keeps the database to one process at a time is one that every account that may write
// the records can take, and no reader can; there is no other.
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "platform/private_files.h"
#include "tests/corestore/records/store_test.h"
#include "tests/support/other_account.h"

namespace test {
namespace {

using SharedFolderTest = StoreTest;
using testing::AllOf;

constexpr uid_t kCoWriter = 4242;
constexpr uid_t kReader = 4343;

struct stat StatusOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

bool IsLockedByAnother(const std::string& path) {
    const platform::File file = platform::File::Open(path, platform::File::Mode::Read);
    return file.IsOpen() && ::flock(file.Descriptor(), LOCK_SH | LOCK_NB) != 0;
}

TEST_F(SharedFolderTest, AnotherAccountThatMayOnlyReadTheRecordsCannotOpenTheirLock) {
    if (!OtherAccount::IsAvailable()) {
        GTEST_SKIP() << "Only the superuser can act as another account of the machine.";
    }
    for (const std::string& path : {scratch.Path(), directory}) ::chmod(path.c_str(), 0755);
    EXPECT_TRUE(OtherAccount::CanOpen(DatabaseFile("indiv2.dat")));
    EXPECT_FALSE(OtherAccount::CanOpen(DatabaseFile("~MFLOCK.LCK")));
    EXPECT_FALSE(OtherAccount::CanCreate(DatabaseFile("~MFLOCK.NEW")));
}

// Locks on the folder or the record files could be taken by anybody who may read them.
TEST_F(SharedFolderTest, WithoutItsLockNoDatabaseIsOpened) {
    DLLCLOSEDBFILE();
    const std::string lock = DatabaseFile("~MFLOCK.LCK");
    ASSERT_TRUE(platform::RemoveFile(lock));
    machine.Deny("~MFLOCK");
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 0);
    EXPECT_EQ(platform::LastError(), platform::kRefused);
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(AllOf(HasSubstr(lock + "\nkeeps others out of the database"),
                                  HasSubstr("and the account "), HasSubstr("could not open it"),
                                  HasSubstr("ask the owner of the folder to let you add files"))));
    EXPECT_FALSE(IsLockedByAnother(DatabaseFile("notes2.dat")));
    EXPECT_EQ(DLLCREATEDBFILE(directory.c_str()), 0);
    host.TakeTexts();

    // A co-writer's, which the user may not open, is not taken from whoever may be holding it.
    machine.Deny({});
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    DLLCLOSEDBFILE();
    const ino_t theirs = StatusOf(lock).st_ino;
    machine.GiveTo(kCoWriter, "~MFLOCK");
    ::chmod(DatabaseFile("indiv2.dat").c_str(), 0666);
    machine.Deny("~MFLOCK");
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 0);
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(AllOf(HasSubstr(lock), HasSubstr("could not open it"),
                                  HasSubstr("It belongs to the account number 4242. Ask them to "
                                            "open the database once"))));
    EXPECT_EQ(StatusOf(lock).st_ino, theirs);
}

TEST_F(SharedFolderTest, WhatHasTheLocksNameInPlaceOfAFileGoes) {
    DLLCLOSEDBFILE();
    const std::string lock = DatabaseFile("~MFLOCK.LCK");
    const std::string target = PathOf("elsewhere");
    WriteFile(target, "mine");
    const std::function<void()> plants[] = {
        [&] { std::filesystem::create_directory(lock); },
        [&] { std::filesystem::create_symlink(PathOf("missing"), lock); },
        [&] { std::filesystem::create_symlink(target, lock); },
    };
    for (const std::function<void()>& plant : plants) {
        ASSERT_TRUE(platform::RemoveFile(lock));
        plant();
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        EXPECT_TRUE(S_ISREG(StatusOf(lock).st_mode));
        EXPECT_TRUE(IsLockedByAnother(lock));
        EXPECT_FALSE(IsLockedByAnother(DatabaseFile("notes2.dat")));
        EXPECT_THAT(host.TakeTexts(), IsEmpty());
        DLLCLOSEDBFILE();
    }
    EXPECT_EQ(ReadFile(target), "mine");

    ASSERT_TRUE(platform::RemoveFile(lock));
    std::filesystem::create_directory(lock);
    WriteFile(lock + "/kept", "");
    SimulatedMachine owners;
    owners.GiveDirectoryTo(kReader, lock);
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 0);
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(AllOf(HasSubstr(lock + "\nkeeps others out"),
                                  HasSubstr("a folder has its name, which could not be removed"),
                                  HasSubstr("Ask its owner, the account number 4343, or the "
                                            "owner of the folder"))));
    EXPECT_TRUE(platform::FileExists(lock + "/kept"));
}

// A folder shared by an access control list, or by a default one that each new file inherits.
TEST_F(SharedFolderTest, EveryAccountThatTheListLetsWriteTheRecordsMayOpenTheirLock) {
    DLLCLOSEDBFILE();
    const std::string indiv = DatabaseFile("indiv2.dat");
    const std::string lock = DatabaseFile("~MFLOCK.LCK");
    ::chmod(indiv.c_str(), 0640);
    if (!GrantAccess(indiv, {{false, kCoWriter, 6}, {false, kReader, 4}})) {
        GTEST_SKIP() << "This disk keeps no access control lists.";
    }
    // A journal, say, that either of them left.
    for (const uid_t account : {kCoWriter, kReader}) {
        const std::string name = platform::Format("planted by %u", account);
        const platform::File planted =
            platform::File::Open(PathOf(name), platform::File::Mode::Fresh);
        machine.GiveTo(account, name);
        EXPECT_EQ(
            platform::ReachBeyondWritersOf(planted, indiv, platform::Reach::Write).value_or("none"),
            account == kReader
                ? "it belongs to the account number 4343, which may not write the database"
                : "none");
    }

    for (const bool byDefault : {false, true}) {
        SCOPED_TRACE(byDefault);
        ASSERT_TRUE(platform::RemoveFile(lock));
        if (byDefault) {
            ASSERT_TRUE(GrantAccess(directory, {{false, kReader, 6}}, true));
        }
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        const platform::File opened = platform::File::Open(lock, platform::File::Mode::Read);
        // The co-writer may open it, the reader may not, and neither may the file's group.
        EXPECT_EQ(platform::ReachBeyondWritersOf(opened, indiv, platform::Reach::Open),
                  std::nullopt);
        EXPECT_EQ(StatusOf(lock).st_mode & ACCESSPERMS, 0660u) << "the mask";
        EXPECT_THAT(GrantsOf(lock), ElementsAre(Grant{false, kCoWriter, 6}));
        DLLCLOSEDBFILE();
    }
}

// A folder's default list stands in for the creation mask, as it does for any program's new file:
// a database made there lets the accounts that it names write the records.
TEST_F(SharedFolderTest, ADatabaseMadeInAFolderWithADefaultListLetsInWhomItNames) {
    DLLCLOSEDBFILE();
    const std::string folder = PathOf("shared");
    ASSERT_TRUE(platform::MakeDirectories(folder));
    ::chmod(folder.c_str(), 0755);
    if (!GrantAccess(folder, {{false, kCoWriter, 6}}, true)) {
        GTEST_SKIP() << "This disk keeps no access control lists.";
    }
    const mode_t umask = ::umask(022);
    ASSERT_EQ(DLLCREATEDBFILE(folder.c_str()), 1);
    ::umask(umask);
    for (const char* name : {"indiv2.dat", "notes2.dat"}) {
        const std::string path = platform::JoinPath(folder, name);
        EXPECT_EQ(StatusOf(path).st_mode & ACCESSPERMS, 0664u) << name;
        EXPECT_THAT(GrantsOf(path), ElementsAre(Grant{false, kCoWriter, 6})) << name;
    }
}

// Each opener runs in a process of its own, and all start at one moment, where the lock file must
// be made or replaced first. Each stays inside until all have tried.
TEST_F(SharedFolderTest, OfOpenersAtOneMomentOneAtMostIsInside) {
    DLLCLOSEDBFILE();
    const std::string lock = DatabaseFile("~MFLOCK.LCK");
    constexpr int kOpeners = 4;
    int together = 0;
    int alone = 0;
    const int rounds = Rounds(30);
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            ASSERT_TRUE(platform::RemoveFile(lock));
        } else {
            ::chmod(lock.c_str(), 0644);
        }
        int start[2];
        int results[2];
        int end[2];
        ASSERT_EQ(::pipe(start), 0);
        ASSERT_EQ(::pipe(results), 0);
        ASSERT_EQ(::pipe(end), 0);
        std::vector<pid_t> openers;
        for (int i = 0; i < kOpeners; ++i) {
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(start[1]);
                ::close(end[1]);
                char byte = 0;
                static_cast<void>(::read(start[0], &byte, 1));
                byte = DLLOPENDBFILE(directory.c_str()) == 1 ? 'i' : 'o';
                static_cast<void>(::write(results[1], &byte, 1));
                static_cast<void>(::read(end[0], &byte, 1));
                ::_exit(0);
            }
            openers.push_back(child);
        }
        ::close(start[0]);
        ::close(results[1]);
        ::close(end[0]);
        ::close(start[1]);  // Lets them all go at once.
        int inside = 0;
        for (int i = 0; i < kOpeners; ++i) {
            char byte = 0;
            ASSERT_EQ(::read(results[0], &byte, 1), 1);
            inside += byte == 'i' ? 1 : 0;
        }
        ::close(end[1]);
        ::close(results[0]);
        for (const pid_t child : openers) ::waitpid(child, nullptr, 0);
        together += inside > 1 ? 1 : 0;
        alone += inside == 1 ? 1 : 0;
    }
    EXPECT_EQ(together, 0) << "of " << rounds;
    EXPECT_EQ(alone, rounds) << "somebody gets in each time";
    host.TakeTexts();
}

// As on a stick formatted for another system: every file is root's and open to all, and the disk
// refuses any change of that, even to the owner of a new file.
TEST_F(SharedFolderTest, OnADiskWithoutPermissionsEveryFileIsWritten) {
    DLLCLOSEDBFILE();
    for (const platform::DirectoryEntry& entry : platform::ListDirectory(directory)) {
        ::chmod(DatabaseFile(entry.name).c_str(), 0666);
    }
    machine.KeepNoPermissions(scratch.Path());
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    AddPerson("Ann", "Lee", 'F');
    SubmitterRecord submitter = {"Ann", {"", "", "Ely"}, "555"};
    EXPECT_EQ(DLLUPDATERECORD(0, STORE_SUBMITTER, &submitter, 0, 0), 1);
    EXPECT_EQ(Bytes("namadd2.dat").substr(224, 3), "Ann");
    EXPECT_THAT(CheckDatabase(), IsEmpty());
    EXPECT_EQ(DLLCLOSEDBFILE(), 1);
    EXPECT_EQ(Settings().GetString("StartUp", "IndivCnt"), "1");
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
}

}  // namespace
}  // namespace test
