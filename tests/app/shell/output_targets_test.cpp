// Every output that the user names refuses to take the place of a file of the open database or of
// the settings, however the name is spelt, and tells of a full disk in one message.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "app/model/options.h"
#include "corestore/korveld/maintenance.h"
#include "gedcom/trelox.h"
#include "platform/file.h"
#include "platform/qt/print/pdf.h"
#include "reports/books/book_text_file.h"
#include "reports/lists/contact_list.h"
#include "tests/support/database_test.h"
#include "tests/support/hard_use.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// The smallest document that can be printed: one page with one word. A successful PrintToPdf
// therefore returns 1, which the PDF entry below tests for.
struct OnePage : platform::PagedDocument {
    std::string Title() const override { return "One"; }
    int Paginate(platform::DeviceContext&) override { return 1; }
    void PrintPage(platform::DeviceContext& dc, int, platform::Medium) override {
        dc.DrawText(0, 0, "One");
    }
};

// Sets up one small family and a table of the outputs as functions of a path, so that each test
// can put them through the same trial in a loop.
class OutputTargetTest : public DatabaseTest {
protected:
    // Gives the outputs something to write: a father with a date of death, and a son whose notes
    // hold an address and a telephone number. The Linked directory is a second way to reach the
    // database's files.
    OutputTargetTest() {
        IndivRecord father = sample::Person("Abe", "Reed", 'M');
        father.death.date = sample::Date(1990);
        founder = sample::AddPerson(father);
        const int32_t son = sample::AddPerson("Cal", "Reed", 'M');
        sample::AddMarriage(founder, 0, {son});
        sample::SetNotes(son, "MAILADDRESS: 1 Mill Lane\r\n\r\nTELEPHONE: 555");
        std::filesystem::create_directory_symlink(directory, PathOf("Linked"));
    }
    // One test changes the working directory of the whole process, so it is put back here, before
    // the base class is destroyed. A destructor has no good way to report a failure, so the result
    // is dropped.
    ~OutputTargetTest() override { static_cast<void>(::chdir(startedIn.c_str())); }

    using Output = std::function<bool(const std::string& path)>;

    // Each entry brings its own kind of result down to true for a file written and false for a
    // failure. The functions use founder, options and document, which are declared further down
    // and so initialised later. That is sound because the functions are first called after
    // construction has ended.
    const std::vector<std::pair<const char*, Output>> outputs = {
        {"export",
         [this](const std::string& path) {
             // Writes no more than an opening and a trailer record, which is enough to make a
             // file.
             const bool opened = TRELOXOPENFILE(path.c_str(), directory.c_str(), 0) != 0 &&
                                 TRELOXSETTRAILERRECORD() != 0;
             // The close stands on the left of && so that it runs even when opening failed. The
             // other way round, a failed open would skip it and could leave state behind for the
             // next output.
             return TRELOXCLOSEFILE() != 0 && opened;
         }},
        {"book",
         [this](const std::string& path) {
             return marrowfen::WriteBookTextFile(path, marrowfen::RPT_AHNENTAFEL, founder, options);
         }},
        {"contact list",
         [this](const std::string& path) {
             return marrowfen::WriteFamilyReunionList(path, founder, options);
         }},
        {"PDF",
         [this](const std::string& path) { return platform::PrintToPdf(document, path) == 1; }},
        {"check report",
         [this](const std::string& path) {
             return DLLCHECKDBFILES(directory.c_str(), directory.c_str(), path.c_str(), 0, 0) == 1;
         }},
    };

    const std::string startedIn = std::filesystem::current_path();
    int32_t founder = 0;
    marrowfen::AppOptions options;
    OnePage document;
};

TEST_F(OutputTargetTest, NoOutputTakesThePlaceOfAProtectedFile) {
    // The relative target "Family/namadd2.dat" reaches the database only from the scratch
    // directory.
    ASSERT_EQ(::chdir(scratch.Path().c_str()), 0);
    std::filesystem::create_symlink(DatabaseFile("indiv2.dat"), PathOf("link.txt"));
    WriteFile(MakeDirectory("config/marrowfen") + "/MARROWFN.INI", "[Options]\r\n");
    constexpr char kDatabase[] = "is one of the files of the open database";
    // The same protected files under other spellings: other letter case, dots and doubled slashes
    // in the path, a relative path, a linked directory and a link to the file itself. Some names,
    // such as the undo file's, are refused for the name alone and need not exist.
    const std::pair<std::string, const char*> targets[] = {
        {DatabaseFile("INDIV2.DAT"), kDatabase},
        {directory + "/./marr2.dat", kDatabase},
        {directory + "/../Family/Name2.dat", kDatabase},
        {directory + "//notes2.dat", kDatabase},
        {"Family/namadd2.dat", kDatabase},
        {PathOf("Linked/family.ini"), kDatabase},
        {PathOf("Linked/alpha.dat"), kDatabase},
        {PathOf("link.txt"), kDatabase},
        {DatabaseFile("~mfundo.tmp"), kDatabase},
        {DatabaseFile("Family.ini.new"), kDatabase},
        {PathOf("config/marrowfen/marrowfn.ini"), "is the program's settings file"},
    };
    // Taken before the first attempt and compared after each output has tried the whole list, so
    // damage done by one output is reported under its own name.
    const Files database = FilesOf(directory);
    const std::string familySettings = ReadFile(DatabaseFile("family.ini"));
    const std::string settings = ReadFile(PathOf("config/marrowfen/MARROWFN.INI"));

    for (const auto& [name, write] : outputs) {
        SCOPED_TRACE(name);
        for (const auto& [target, role] : targets) {
            SCOPED_TRACE(target);
            EXPECT_FALSE(write(target));
            // The message repeats the target as the user spelt it, not the file it leads to.
            EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr(target + "\n" + role)));
        }
        EXPECT_TRUE(FilesOf(directory) == database);
        EXPECT_EQ(ReadFile(DatabaseFile("family.ini")), familySettings);
        EXPECT_EQ(ReadFile(PathOf("config/marrowfen/MARROWFN.INI")), settings);

        // Beside them, a file of another name is written.
        const std::string beside = DatabaseFile("out.txt");
        // Shows that the refusals come from the names and not from the directory: the same output
        // may write here.
        EXPECT_TRUE(write(beside));
        platform::RemoveFile(beside);
        // A successful output may leave messages and a viewed file behind, which would upset the
        // checks for the next output.
        host.TakeTexts();
        host.viewedFiles.clear();
    }
}

TEST_F(OutputTargetTest, AFullDiskIsToldOnceAndLeavesTheFileThatWasThere) {
    const std::string full = MakeDirectory("Full");
    const std::string path = full + "/out.txt";
    machine.Mount(full, 5);
    for (const auto& [name, write] : outputs) {
        SCOPED_TRACE(name);
        // The previous round left its "earlier" file here. It has to go, because the first attempt
        // is about a path where no file exists.
        platform::RemoveFile(path);
        EXPECT_FALSE(write(path));
        // The check report tells only of the room that it lacks.
        const std::vector<std::string> texts = host.TakeTexts();
        if (std::string_view(name) != "check report") {
            EXPECT_THAT(texts, ElementsAre(EndsWith("\n\nNo file was made.")));
        }
        // The volume is lifted while the earlier file is put in place, since the lack of room
        // would hinder the test's own write as well.
        machine.Unmount(full);
        WriteFile(path, "earlier");
        machine.Mount(full, 5);
        EXPECT_FALSE(write(path));
        EXPECT_THAT(host.TakeTexts(), testing::SizeIs(1));
        EXPECT_EQ(ReadFile(path), "earlier");
    }
}

// Whatever fails, the message says what has the file's name: the file that was there, or, where
// only the folder could not be synced after it took the name, the new one.
TEST_F(OutputTargetTest, AnyFailureIsToldOnceWithWhatStaysOfTheFile) {
    const std::string path = MakeDirectory("Outputs") + "/out.txt";
    for (const auto& [name, write] : outputs) {
        if (std::string_view(name) == "check report") continue;
        SCOPED_TRACE(name);
        int step = 0;
        int unsynced = 0;  // Failures after the new file took the name.
        // Lets the first file operation fail, then the second, and so on, until a run finishes
        // without meeting the fault. The number of steps in an output therefore need not be known
        // here.
        for (;; ++step) {
            // Written anew for each step, since one of the failures leaves the new file in its
            // place.
            WriteFile(path, "earlier");
            machine.FailAfter(step, SimulatedMachine::Fault::Once, "Outputs");
            const bool written = write(path);
            const bool struck = machine.StopFailing();
            const std::vector<std::string> texts = host.TakeTexts();
            host.viewedFiles.clear();
            // The fault lay beyond the last operation, so this run was an ordinary success and the
            // checks for failures do not apply to it.
            if (!struck) break;
            SCOPED_TRACE(step);
            EXPECT_FALSE(written);
            const bool kept = ReadFile(path) == "earlier";
            ASSERT_THAT(texts, testing::SizeIs(1));
            // A file that cannot be made at all is told of in the words of the open's failure.
            const bool notMade = texts[0].starts_with("Unexpected error in ") ||
                                 texts[0] == "Could not create GEDCOM file.";
            if (notMade) {
                EXPECT_TRUE(kept);
                continue;
            }
            EXPECT_THAT(texts[0], EndsWith(kept ? "The file\n" + path + "\nis as it was."
                                                : "could still take it back."));
            unsynced += kept ? 0 : 1;
        }
        // If steps 0 to 4 were struck and step 5 was not, step ends at 5. The lower bound guards
        // against a loop that ends early and so tests almost nothing.
        EXPECT_GT(step, 3);
        // Just one failure may leave the new file under the name: the one that follows the
        // renaming.
        EXPECT_EQ(unsynced, 1);
    }
}

}  // namespace
}  // namespace test
