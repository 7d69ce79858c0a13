// Names of files and directories, and what can be learnt without opening them.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string JoinPath(std::string_view directory, std::string_view name);
// "." for a bare file name.
std::string DirectoryOf(std::string_view path);
std::string FileNameOf(std::string_view path);

bool FileExists(const std::string& path);
bool IsSymbolicLink(const std::string& path);
// Whether anything at all has the name: a file, a folder, a link, a pipe.
bool NameIsTaken(const std::string& path);
bool DirectoryExists(const std::string& path);
bool IsWritableDirectory(const std::string& path);
// Whether two paths lead to the same existing file or directory.
bool SameFile(const std::string& first, const std::string& second);
std::optional<uint64_t> FileSize(const std::string& path);
std::optional<timespec> ModifiedTime(const std::string& path);

struct DirectoryEntry {
    std::string name;
    bool isDirectory;  // False for a symbolic link to one.
};

// Sorted by name; empty when the directory cannot be read.
std::vector<DirectoryEntry> ListDirectory(const std::string& path);

// The path of the file of that name, whatever its letter case on disk. When there is none, the
// path that a new file of that name would have.
std::string FindFile(const std::string& directory, std::string_view name);

// Those that the environment names, then those of the system. They need not exist.
std::vector<std::string> TemporaryDirectories();
// Where the program keeps its settings. It may not exist yet.
std::string SettingsDirectory();

// A private directory for work files, removed with all that it holds when the object goes.
class WorkDirectory {
public:
    explicit WorkDirectory(const std::string& parent);
    WorkDirectory(const WorkDirectory&) = delete;
    WorkDirectory& operator=(const WorkDirectory&) = delete;
    ~WorkDirectory();

    bool Exists() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }
    // Empty, and so impossible to open, when the directory could not be made.
    std::string PathOf(std::string_view name) const;

private:
    std::string path_;
};

}  // namespace platform
