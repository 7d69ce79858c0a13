/*
 * Sets up and tears down the surroundings of a test. The base fixture points the settings and
 * temporary directories into its own scratch directory; the derived one then creates and opens a
 * database there and closes it at the end. The file helpers report trouble as test failures that
 * do not stop the test.
 */
#include "tests/support/database_test.h"

#include <cstdlib>
#include <filesystem>

#include "corestore/korveld/database.h"
#include "platform/file.h"

namespace test {
namespace {

// Read once, before the first test points it into its own scratch directory.
const std::string& SystemTemporaryDirectory() {
    static const std::string directory = std::filesystem::temp_directory_path();
    return directory;
}

}  // namespace

MachineTest::MachineTest() : scratch(SystemTemporaryDirectory()) {
    ::setenv("XDG_CONFIG_HOME", MakeDirectory("config").c_str(), 1);
    ::setenv("TEMP", MakeDirectory("temp").c_str(), 1);
}

std::string MachineTest::MakeDirectory(std::string_view name) const {
    std::string path = PathOf(name);
    EXPECT_TRUE(platform::MakeDirectories(path)) << path;
    return path;
}

DatabaseTest::DatabaseTest() {
    EXPECT_EQ(DLLCREATEDBFILE(directory.c_str()), 1);
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
}

DatabaseTest::~DatabaseTest() {
    // Simulated failures end first, so that the close does not run into one.
    machine.StopFailing();
    DLLCLOSEDBFILE();
}

void DatabaseTest::Reopen() {
    EXPECT_EQ(DLLCLOSEDBFILE(), 1);
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
}

std::string DatabaseTest::DatabaseFile(std::string_view name) const {
    return platform::JoinPath(directory, name);
}

std::string ReadFile(const std::string& path) {
    const std::optional<std::string> bytes = platform::ReadWholeFile(path);
    EXPECT_TRUE(bytes) << "cannot read " << path;
    // EXPECT_TRUE lets the caller go on, so a failed read yields an empty text.
    return bytes.value_or("");
}

void WriteFile(const std::string& path, std::string_view bytes) {
    EXPECT_TRUE(platform::WriteWholeFile(path, bytes)) << "cannot write " << path;
}

}  // namespace test
