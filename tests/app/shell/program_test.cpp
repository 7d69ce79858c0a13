/*
 * Builds small family databases on disk and runs the application on them. A database is made,
 * filled and closed first, its directory is then written as the start-up path, and the application
 * is started, settled and shown.
 */
#include "tests/app/shell/program_test.h"

#include "corestore/korveld/database.h"

namespace test {

std::string ProgramTest::MakeFamily(const std::string& name) {
    const std::string directory = MakeDirectory(name);
    EXPECT_TRUE(DLLCREATEDBFILE(directory.c_str()));
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    const int32_t ann = sample::AddPerson("Ann", "Reed", 'F', 1950);
    const int32_t tom = sample::AddPerson("Tom", "Reed", 'M', 1920);
    sample::AddMarriage(tom, sample::AddPerson("Eve", "Moss", 'F', 1922), {ann});
    EXPECT_TRUE(DLLCLOSEDBFILE());

    marrowfen::FamilySettings settings;
    settings.FamilyName = platform::FileNameOf(name);
    EXPECT_TRUE(SaveFamilySettings(settings, directory));
    return directory;
}

void ProgramTest::Start() {
    app.emplace().InitInstance();
    Settle();
    Show(app->frame());
}

void ProgramTest::StartWith(const std::string& directory) {
    // The running program ends first, so whatever it does on closing comes before the new path is
    // written.
    Quit();
    ASSERT_TRUE(marrowfen::WriteStartUpPath(directory));
    Start();
}

std::function<void()> ProgramTest::Keys(const char* keys) {
    // The pointer is captured, not the text, so keys must outlive the returned action, as a
    // literal does.
    return [keys] { Press(keys); };
}

}  // namespace test
