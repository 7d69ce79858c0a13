#include <sys/stat.h>

#include "platform/file.h"
#include "platform/ini_file.h"
#include "platform/text.h"
#include "tests/support/database_test.h"
#include "tests/support/hard_use.h"

namespace test {
namespace {

using PlatformTest = MachineTest;

TEST_F(PlatformTest, SettingsKeepWhatTheyDoNotKnow) {
    const std::string path = PathOf("some.ini");
    WriteFile(path, "; mine\n[Options]\r\nsize = 12\nOdd=12x\rno equals\n\n[Other]\nSize=3");
    platform::IniFile settings(path);
    EXPECT_EQ(settings.GetInt("OPTIONS", "Size", -1), 12);
    EXPECT_EQ(settings.GetInt("Options", "Odd", -1), -1);
    EXPECT_EQ(settings.GetInt("Missing", "Size", -1), -1);

    settings.SetInt("Options", "Size", 7);
    settings.SetString("Options", "Name", " two\nlines");
    settings.SetString("New", "Quoted", "\"so\"");
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(ReadFile(path),
              "; mine\r\n[Options]\r\nSize=7\r\nOdd=12x\r\nno equals\r\nName=\" two lines\"\r\n\r\n"
              "[Other]\r\nSize=3\r\n\r\n[New]\r\nQuoted=\"\"so\"\"\r\n");
    EXPECT_EQ(platform::IniFile(path).GetString("Options", "Name"), " two lines");
    EXPECT_EQ(platform::IniFile(path).GetString("New", "Quoted"), "\"so\"");
}

TEST_F(PlatformTest, AFileIsReplacedWholeOrNotAtAll) {
    const std::string directory = MakeDirectory("files");
    const std::string path = directory + "/file";
    WriteFile(path, "old");
    for (int step = 0;; ++step) {
        machine.FailAfter(step);
        const bool replaced = platform::ReplaceFile(path, "new");
        ASSERT_NE(replaced, machine.StopFailing());
        EXPECT_EQ(FilesOf(directory, ""), (Files{{"file", replaced ? "new" : "old"}}));
        if (replaced) break;
    }
}

TEST_F(PlatformTest, AWriterDoesNotFinishOnAFullDisk) {
    machine.Mount(MakeDirectory("small"), 100);
    platform::FileWriter writer(PathOf("small/file"), platform::FileWriter::Target::Output);
    writer.Write(std::string(101, 'x'));
    EXPECT_FALSE(writer.Finish());
    EXPECT_EQ(platform::LastError(), ENOSPC);
    EXPECT_EQ(FilesOf(PathOf("small"), ""), Files{});
}

TEST_F(PlatformTest, AWorkDirectoryIsPrivateAndGoesWithItsFiles) {
    std::string path;
    {
        const platform::WorkDirectory work(scratch.Path());
        path = work.Path();
        WriteFile(work.PathOf("file"), "");
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u);
    }
    EXPECT_FALSE(platform::DirectoryExists(path));
}

TEST(StoredText, EveryByteIsACharacterOfItsOwn) {
    for (int byte = 0; byte < 256; ++byte) {
        const auto stored = static_cast<char>(byte);
        EXPECT_EQ(platform::StoredByteOf(platform::CharacterOf(stored)), stored);
    }
    EXPECT_EQ(platform::StoredToUtf8("\x80 \xE9 \x8A"), "€ é Š");
    EXPECT_FALSE(platform::StoredByteOf(U'ł'));
}

}  // namespace
}  // namespace test
