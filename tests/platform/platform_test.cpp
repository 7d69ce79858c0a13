/*
 * Checks the platform layer on real files in a scratch directory: settings, replacing files,
 * links, access rights, protected names, private work directories and the one-byte text encoding.
 * The fixture's machine can make a change fail, limit the room on a disk or give a file to another
 * owner, and its host gathers what the user would be told. Most tests provoke a refusal or
 * failure, then look at the error code, the messages and whatever is left on disk, drafts
 * included. The text tests at the end need no files and run without the fixture.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/file.h"
#include "platform/ini_file.h"
#include "platform/private_files.h"
#include "platform/protection.h"
#include "platform/text.h"
#include "tests/support/database_test.h"
#include "tests/support/hard_use.h"
#include "tests/support/other_account.h"
#include "tests/support/power_cut.h"

namespace test {
namespace {

using PlatformTest = MachineTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(PlatformTest, SettingsKeepWhatTheyDoNotKnow) {
    const std::string path = PathOf("some.ini");
    // The line ends are mixed on purpose: saving turns them all into CR LF, and keeps the comment
    // and the line without an equals sign. Names match in any case. "12x" is not a number as a
    // whole, so asking for it gives the default.
    WriteFile(path, "; mine\n[Options]\r\nsize = 12\nOdd=12x\rno equals\n\n[Other]\nSize=3");
    platform::IniFile settings(path);
    EXPECT_EQ(settings.GetInt("OPTIONS", "Size", -1), 12);
    EXPECT_EQ(settings.GetInt("Options", "Odd", -1), -1);
    EXPECT_EQ(settings.GetInt("Missing", "Size", -1), -1);

    // The existing line is rewritten where it stands, with the name as spelled here. A new key
    // goes below the last filled line of its section, before the blank line, and a new section
    // goes to the end.
    settings.SetInt("Options", "Size", 7);
    // The line feed becomes a blank, as it would otherwise split the setting in two. The leading
    // blank makes the writer add quotes, which reading takes off again.
    settings.SetString("Options", "Name", " two\nlines");
    // A value with quotes of its own gets a second pair. Reading strips one pair, so the value's
    // own quotes survive.
    settings.SetString("New", "Quoted", "\"so\"");
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(ReadFile(path),
              "; mine\r\n[Options]\r\nSize=7\r\nOdd=12x\r\nno equals\r\nName=\" two lines\"\r\n\r\n"
              "[Other]\r\nSize=3\r\n\r\n[New]\r\nQuoted=\"\"so\"\"\r\n");
    EXPECT_EQ(platform::IniFile(path).GetString("Options", "Name"), " two lines");
    EXPECT_EQ(platform::IniFile(path).GetString("New", "Quoted"), "\"so\"");
}

TEST_F(PlatformTest, SettingsLongerThanAnyAreTakenAsMissing) {
    const std::string path = PathOf("some.ini");
    constexpr uint64_t kLargest = platform::IniFile::kLargestFile;
    for (const uint64_t length : {kLargest, kLargest + 1}) {
        WriteFile(path, "[Options]\r\nSize=12\r\n");
        // Growing the file pads it with zero bytes, so the setting stays readable at the start and
        // only the length decides.
        std::filesystem::resize_file(path, length);
        platform::IniFile settings(path);
        const bool read = length <= kLargest;
        EXPECT_EQ(settings.GetInt("Options", "Size", -1), read ? 12 : -1) << length;
        settings.SetInt("Options", "Other", 1);
        ASSERT_TRUE(settings.Save());
        // The file that was read keeps its bulk when saved. The one over the limit is replaced by
        // the new setting alone, well below 100 bytes.
        EXPECT_EQ(platform::FileSize(path) < 100, !read) << length;
    }
}

TEST_F(PlatformTest, AFileIsReplacedWholeOrNotAtAll) {
    const std::string directory = MakeDirectory("files");
    const std::string path = directory + "/file";
    WriteFile(path, "old");
    test::PowerCut disk(directory);
    machine.onChange = [&disk](const auto& change) { disk.Note(change); };
    const Files before = {{"file", "old"}};
    const Files after = {{"file", "new"}};
    int step = 0;
    int failedInPlace = -1;
    for (;; ++step) {
        // Each round lets one more change through before the failure, so every point at which the
        // replacement can break off is tried until a round completes.
        machine.FailAfter(step);
        const bool replaced = platform::ReplaceFile(path, "new");
        // The replacement has to fail exactly when a failure was brought about, neither hiding one
        // nor reporting one that never happened. The call also ends the failing, so that the
        // checks below can work.
        ASSERT_NE(replaced, machine.StopFailing());
        // The whole folder is compared, so a draft left behind fails the test as surely as wrong
        // contents.
        const Files now = FilesOf(directory, "");
        EXPECT_TRUE(now == after || (!replaced && now == before));
        if (replaced) break;
        if (now == after) failedInPlace = step;
    }
    // Only the sync of the folder comes after the new file takes the name.
    EXPECT_EQ(failedInPlace, step - 1);
    // Once it has returned, a power failure keeps the new file, and its name.
    EXPECT_EQ(disk.ImageAfter(disk.Steps(), 0).at("file").bytes, "new");
}

TEST_F(PlatformTest, AWriterDoesNotFinishOnAFullDisk) {
    machine.Mount(MakeDirectory("small"), 100);
    platform::FileWriter writer(PathOf("small/file"), platform::FileWriter::Target::Output);
    // The result of the write is left alone on purpose: Finish has to report the failure of an
    // earlier write, here 101 bytes on a disk of 100.
    writer.Write(std::string(101, 'x'));
    EXPECT_FALSE(writer.Finish());
    EXPECT_EQ(platform::LastError(), ENOSPC);
    // Neither the file nor its draft may remain.
    EXPECT_EQ(FilesOf(PathOf("small"), ""), Files{});
}

mode_t PermissionsOf(const std::string& path) {
    // Zeroed first, so that a failed lstat gives permissions of 0 instead of chance values. lstat
    // looks at a link itself, where stat would report on its target.
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
}

TEST_F(PlatformTest, NothingIsWrittenThroughALink) {
    const std::string victim = PathOf("victim");
    const std::string link = PathOf("link");
    // Restores the victim as well as the link, so that each attempt starts afresh. The old entry
    // has to go first, since a link cannot be made at a name in use. Removing a link leaves its
    // target alone.
    const auto plant = [&](const std::string& at) {
        WriteFile(victim, "mine");
        ::chmod(victim.c_str(), 0600);
        std::filesystem::remove(at);
        std::filesystem::create_symlink(victim, at);
    };
    const auto expectVictimUntouched = [&] {
        EXPECT_EQ(ReadFile(victim), "mine");
        EXPECT_EQ(PermissionsOf(victim), 0600u);
    };

    // A file opened in place is refused, and the user told which.
    for (const auto mode : {platform::File::Mode::ReadWrite, platform::File::Mode::Create}) {
        plant(link);
        platform::File file = platform::File::Open(link, mode);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(platform::LastError(), platform::kRefused);
        EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr(link + "\nis a symbolic link")));
        expectVictimUntouched();
    }
    // Reading through a link is allowed, since it changes nothing.
    EXPECT_TRUE(platform::File::Open(link, platform::File::Mode::Read).IsOpen());

    // A file written whole replaces a link at its name or at its draft's, and follows neither.
    for (const std::string& at : {link, link + ".new"}) {
        plant(at);
        ASSERT_TRUE(platform::ReplaceFile(link, "new"));
        EXPECT_FALSE(platform::IsSymbolicLink(link));
        EXPECT_EQ(ReadFile(link), "new");
        EXPECT_FALSE(platform::FileExists(link + ".new"));
        expectVictimUntouched();
    }

    // Settings behind a link are neither copied nor replaced.
    plant(link);
    platform::IniFile settings(link);
    settings.SetString("Options", "Key", "1");
    EXPECT_FALSE(settings.Save());
    // The failed save does not undo the change in memory, so the program can go on with the
    // setting.
    EXPECT_EQ(settings.GetString("Options", "Key"), "1");
    expectVictimUntouched();
    // Unlike a file opened in place, settings that cannot be saved bring no message.
    EXPECT_THAT(host.TakeTexts(), ElementsAre());
}

TEST_F(PlatformTest, OnlyTheFirstRefusalIsHeld) {
    {
        platform::HeldRefusal refusal;
        platform::Refuse("first", "held");
        // The place is taken by the first refusal, so this one goes to the user at once.
        platform::Refuse("second", "told");
        EXPECT_THAT(host.TakeTexts(), ElementsAre("second"));
        EXPECT_EQ(refusal.Take(), "first");
        // Taking the refusal does not make room for another: later ones are shown directly.
        platform::Refuse("third", "told");
        EXPECT_THAT(host.TakeTexts(), ElementsAre("third"));
    }
    EXPECT_THAT(host.TakeTexts(), ElementsAre());
    {
        // A refusal that nobody takes is shown when its holder goes out of scope, so it cannot get
        // lost.
        const platform::HeldRefusal untaken;
        platform::Refuse("fourth", "held");
        EXPECT_THAT(host.TakeTexts(), ElementsAre());
    }
    EXPECT_THAT(host.TakeTexts(), ElementsAre("fourth"));
}

TEST_F(PlatformTest, AReplacementKeepsThePermissionsOfTheFileItReplaces) {
    const std::string path = PathOf("private");
    WriteFile(path, "old");
    ::chmod(path.c_str(), 0640);
    platform::FileWriter writer(path, platform::FileWriter::Target::Output);
    // The draft exists from the moment the writer is made. It gets the old file's 0640 only on
    // finishing, so half-written contents are never open to the group.
    EXPECT_EQ(PermissionsOf(path + ".new"), 0600u) << "the draft is the user's alone until whole";
    ASSERT_TRUE(writer.Write("new") && writer.Finish());
    EXPECT_EQ(PermissionsOf(path), 0640u);
    EXPECT_EQ(ReadFile(path), "new");

    platform::FileWriter abandoned(path, platform::FileWriter::Target::Output);
    abandoned.Write("newer");
    abandoned.Abandon();
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_FALSE(platform::FileExists(path + ".new"));
}

TEST_F(PlatformTest, AMadeFileIsGivenTheAccessOfItsRecordFile) {
    const std::string folder = MakeDirectory("shared");
    const std::string record = folder + "/indiv2.dat";
    const std::string plain = folder + "/marr2.dat";
    for (const std::string& path : {record, plain}) WriteFile(path, "records");
    ::chmod(record.c_str(), 0640);
    ::chmod(plain.c_str(), 0644);
    // The record starts as 0640. Granting user 4242 read and write, 6, widens the list's mask to
    // 6, and because the mask is shown in place of the group's bits, the mode then reads 0660.
    if (!GrantAccess(record, {{false, 4242, 6}, {true, 4343, 4}})) {
        GTEST_SKIP() << "This disk keeps no access control lists.";
    }
    // The folder's default list gives each new file one of its own.
    ASSERT_TRUE(GrantAccess(folder, {{false, 4545, 6}}, true));
    const auto make = [&folder](const char* name) {
        return platform::File::Open(folder + "/" + name, platform::File::Mode::Fresh);
    };

    const platform::File copy = make("~MFINDIV.TMP");
    ASSERT_TRUE(platform::GiveAccessOf(copy, record));
    EXPECT_EQ(PermissionsOf(copy.Path()), 0660u) << "the list's mask is the group's";
    EXPECT_EQ(AccessListOf(copy.Path()), AccessListOf(record));

    const platform::File other = make("~MFMARR.TMP");
    // Makes sure that the folder's default list has reached the new file. Without it, the check
    // for an empty list below would prove nothing.
    ASSERT_NE(AccessListOf(other.Path()), "");
    ASSERT_TRUE(platform::GiveAccessOf(other, plain));
    EXPECT_EQ(PermissionsOf(other.Path()), 0644u);
    // A record without a list has to clear the one inherited from the folder, or user 4545 would
    // keep an access that the record does not give.
    EXPECT_EQ(AccessListOf(other.Path()), "");

    // Made for a record file of a co-writer's, it names the record's owner in its list, and lets
    // nobody do more than the record's mask does.
    const std::string theirs = folder + "/reptitl2.dat";
    WriteFile(theirs, "records");
    ::chmod(theirs.c_str(), 0640);
    // User 4242 is granted 7, but the chmod that follows sets the mask to 6, so just 7 & 6 = 6
    // takes effect. The copy has to carry that 6.
    ASSERT_TRUE(GrantAccess(theirs, {{false, 4242, 7}}));
    ::chmod(theirs.c_str(), 0660);
    // The copy belongs to the user running the test, so the record's owner, now 4646, would be
    // shut out unless the copy's list named them.
    machine.GiveTo(4646, "reptitl2.dat");
    const platform::File copied = make("~MFREPT.TMP");
    ASSERT_TRUE(platform::GiveAccessOf(copied, theirs));
    EXPECT_THAT(GrantsOf(copied.Path()),
                testing::ElementsAre(Grant{false, 4242, 6}, Grant{false, 4646, 6}));
    EXPECT_EQ(PermissionsOf(copied.Path()), 0660u);

    // Whatever it is given is refused there, and the file has all that the disk can give.
    machine.KeepNoPermissions(folder);
    const platform::File onStick = make("~MFNAME.TMP");
    // True although nothing could be set: a disk that keeps no permissions must not stop the work.
    // A missing record file, further down, is still an error.
    EXPECT_TRUE(platform::GiveAccessOf(onStick, record));
    platform::FileWriter writer(plain, platform::FileWriter::Target::Output);
    EXPECT_TRUE(writer.Write("new") && writer.Finish()) << platform::LastErrorText();
    EXPECT_FALSE(platform::GiveAccessOf(onStick, folder + "/missing.dat"));
    EXPECT_EQ(platform::LastError(), ENOENT);
}

TEST_F(PlatformTest, AProtectedFolderRefusesOutputsForAsLongAsItLives) {
    const std::string folder = MakeDirectory("db");
    WriteFile(folder + "/kept.dat", "kept");
    // Turns "not protected" into an empty text, so that each check below can compare plain
    // strings.
    const auto refused = [](const std::string& path) {
        return platform::ProtectedRole(path).value_or("");
    };
    {
        // A pattern is a whole name, or the start of one when it ends in "*". Upper and lower case
        // count as the same.
        const platform::ProtectedFolder protection(folder, {"kept.dat", "~W*"}, "ours");
        EXPECT_EQ(refused(folder + "/KEPT.DAT"), "ours");
        EXPECT_EQ(refused(folder + "/kept.dat.NEW"), "ours") << "its draft";
        EXPECT_EQ(refused(folder + "/~wORK.TMP"), "ours") << "a name that begins so";
        EXPECT_EQ(refused(folder + "/absent.dat/../kept.dat"), "") << "no such folder";
        EXPECT_EQ(refused(folder + "/other.dat"), "");
        // Only the ending that drafts use is covered along with the name, so other endings stay
        // free.
        EXPECT_EQ(refused(folder + "/kept.dat.old"), "");

        // Another name for the file itself.
        ASSERT_EQ(::link((folder + "/kept.dat").c_str(), PathOf("hard").c_str()), 0);
        // The hard link has another name in another folder, so comparing paths cannot find it. The
        // file itself has to be recognised.
        EXPECT_EQ(refused(PathOf("hard")), "ours");

        // The refusal comes when the writer is made, before anything is written. The message shows
        // the name as the caller spelled it.
        platform::FileWriter writer(folder + "/Kept.dat", platform::FileWriter::Target::Output);
        EXPECT_FALSE(writer.Ok());
        EXPECT_EQ(platform::LastError(), platform::kRefused);
        EXPECT_THAT(host.TakeTexts(),
                    ElementsAre("The file\n" + folder +
                                "/Kept.dat\nis ours, and no output may take its place. "
                                "Choose another name."));
        // Protection is meant for outputs. A writer that declares the target its own file is let
        // through under the same name.
        EXPECT_TRUE(
            platform::FileWriter(folder + "/Kept.dat", platform::FileWriter::Target::OwnFile).Ok());
    }
    EXPECT_EQ(refused(folder + "/kept.dat"), "");
    // The settings file is protected without any ProtectedFolder alive, and before it exists. Just
    // its folder is made here.
    MakeDirectory("config/marrowfen");
    EXPECT_EQ(refused(PathOf("config/marrowfen/Marrowfn.ini")), "the program's settings file");
}

TEST_F(PlatformTest, AWorkDirectoryIsPrivateAndGoesWithItsFiles) {
    std::string path;
    {
        const platform::WorkDirectory work(scratch.Path());
        path = work.Path();
        // Puts something in the directory, since removing it has to work when it is not empty.
        WriteFile(work.PathOf("file"), "");
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u);
    }
    EXPECT_FALSE(platform::DirectoryExists(path));
}

TEST(StoredText, EveryByteIsACharacterOfItsOwn) {
    // An int, because a counter one byte wide would never reach 256 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte) {
        const auto stored = static_cast<char>(byte);
        EXPECT_EQ(platform::StoredByteOf(platform::CharacterOf(stored)), stored);
    }
    EXPECT_EQ(platform::StoredToUtf8("\x80 \xE9 \x8A"), "€ é Š");
    // The letter has no place in Windows-1252, so the answer is no byte at all, not that of a
    // similar letter.
    EXPECT_FALSE(platform::StoredByteOf(U'ł'));
}

// The control characters are those of Unicode, less the tab: in stored text the five bytes that
// Windows-1252 leaves unassigned stand for some of them.
TEST(StoredText, ControlCharactersBecomeBlanks) {
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t character = platform::CharacterOf(static_cast<char>(byte));
        const bool control =
            (character < 0x20 || (character >= 0x7F && character <= 0x9F)) && character != '\t';
        EXPECT_EQ(platform::IsControlCharacter(static_cast<char>(byte)), control) << byte;
    }
    // The result tells whether anything was changed. The first pass spares CR and LF, the second
    // blanks them as well, and the third finds nothing left to do.
    std::string stored = "a\tb\r\nc\x1B\x7F\x8D\xE9\x80";
    EXPECT_TRUE(platform::BlankControls(stored, platform::LineBreaks::Kept));
    EXPECT_EQ(stored, "a\tb\r\nc   \xE9\x80");
    EXPECT_TRUE(platform::BlankControls(stored));
    EXPECT_EQ(stored, "a\tb  c   \xE9\x80");
    EXPECT_FALSE(platform::BlankControls(stored));

    // Of UTF-8, each character whole: none of the letters whose second byte is 0x80 to 0x9F.
    std::string utf8 = "\u0081\u009F\u00A0\u00C1\u0150\x1B\r\n\x7F\t\xC2";
    // U+00C1 is stored as C3 81 and U+0150 as C5 90, so a test of single bytes would damage both.
    // U+0081 is two bytes, C2 81, and becomes one blank. The lone C2 at the end has no second byte
    // and is kept.
    platform::BlankControlsInUtf8(utf8);
    EXPECT_EQ(utf8, "  \u00A0\u00C1\u0150    \t\xC2");

    // Wherever it stands: the texts are looked at eight bytes at a time.
    for (size_t at = 0; at + 1 < 20; ++at) {
        std::string line(20, 'x');
        EXPECT_FALSE(platform::BlankControls(line));
        line[at] = '\x9D';
        EXPECT_TRUE(platform::BlankControls(line)) << at;
        std::string shown = std::string(20, 'x').replace(at, 2, "\u0085");
        platform::BlankControlsInUtf8(shown);
        // Two bytes become one blank, so the text shrinks from 20 to at + 1 + (18 - at) = 19.
        EXPECT_EQ(shown, std::string(at, 'x') + " " + std::string(18 - at, 'x')) << at;
    }
}

}  // namespace
}  // namespace test
