/*
 * Lets tests kill a process in the middle of its work, save and restore a directory's files, and
 * damage stored records in place. Patches go straight to the files, so the helper that alters an
 * open database closes it first and opens it again afterwards.
 */
#include "tests/support/hard_use.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "corestore/korveld/database.h"
#include "corestore/shared/queries.h"
#include "platform/file.h"
#include "tests/support/database_test.h"

namespace test {

int Rounds(int brief) {
    const char* wanted = std::getenv("MARROWFEN_ROUNDS");
    return wanted ? std::atoi(wanted) : brief;
}

bool IsKilledDuring(const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        // An exception from the work aborts the child here, which the parent reports as a crash;
        // without noexcept it could unwind into the child's copy of the test runner.
        [&]() noexcept { work(); }();
        ::_exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(killed || status == 0) << "the process crashed with status " << status;
    return killed;
}

Files FilesOf(const std::string& directory, std::string_view ending) {
    Files files;
    for (const platform::DirectoryEntry& entry : platform::ListDirectory(directory)) {
        if (entry.isDirectory || !entry.name.ends_with(ending)) continue;
        files[entry.name] = ReadFile(platform::JoinPath(directory, entry.name));
    }
    return files;
}

// Files of the directory that are not in the map stay as they are.
void WriteFiles(const std::string& directory, const Files& files) {
    for (const auto& [name, bytes] : files) WriteFile(platform::JoinPath(directory, name), bytes);
}

void Patch(const std::string& path, size_t offset, std::string_view bytes) {
    EXPECT_TRUE(platform::File::Open(path, platform::File::Mode::ReadWrite).WriteAt(offset, bytes));
}

void PatchWord(const std::string& path, size_t offset, int word) {
    // The low byte goes first: 0x1234 is written as 34 12.
    Patch(path, offset, std::string{static_cast<char>(word), static_cast<char>(word >> 8)});
}

void MakeOwnChild(const std::string& directory, int32_t mrin, int32_t rin) {
    // The offsets of the words, worked out by hand.
    const size_t child = 92 * size_t(rin), marriage = 28 * size_t(mrin);
    const std::vector<int32_t> children = korveld::ChildrenOf(mrin);
    ASSERT_EQ(DLLCLOSEDBFILE(), 1);
    const std::string individuals = platform::JoinPath(directory, "indiv2.dat");
    // Links the new child to the former last one, or to 0 if there was none. For rin 3 the record
    // starts at 276, so this word is at 350.
    PatchWord(individuals, child + 74, children.empty() ? 0 : children.back());
    PatchWord(individuals, child + 78, mrin);
    PatchWord(platform::JoinPath(directory, "marr2.dat"), marriage + 4, rin);
    ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
}

}  // namespace test
