#include "platform/path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::optional<struct stat> StatusOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return status;
}

}  // namespace

std::string JoinPath(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (!path.empty() && path.back() != '/') path += '/';
    return path.append(name);
}

std::string DirectoryOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    return std::string(path.substr(0, std::max<size_t>(slash, 1)));
}

std::string FileNameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

bool FileExists(const std::string& path) {
    const auto status = StatusOf(path);
    return status && S_ISREG(status->st_mode);
}

bool IsSymbolicLink(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

bool NameIsTaken(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

bool DirectoryExists(const std::string& path) {
    const auto status = StatusOf(path);
    return status && S_ISDIR(status->st_mode);
}

bool IsWritableDirectory(const std::string& path) {
    return DirectoryExists(path) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

bool SameFile(const std::string& first, const std::string& second) {
    std::error_code ignored;
    return fs::equivalent(first, second, ignored);
}

std::optional<uint64_t> FileSize(const std::string& path) {
    const auto status = StatusOf(path);
    if (!status) return std::nullopt;
    return status->st_size;
}

std::optional<timespec> ModifiedTime(const std::string& path) {
    const auto status = StatusOf(path);
    if (!status) return std::nullopt;
    return status->st_mtim;
}

std::vector<DirectoryEntry> ListDirectory(const std::string& path) {
    std::vector<DirectoryEntry> entries;
    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        entries.push_back({entry->path().filename(),
                           !entry->is_symlink(ignored) && entry->is_directory(ignored)});
    }
    std::ranges::sort(entries, {}, &DirectoryEntry::name);
    return entries;
}

std::string FindFile(const std::string& directory, std::string_view name) {
    std::string exact = JoinPath(directory, name);
    if (StatusOf(exact)) return exact;
    for (const DirectoryEntry& entry : ListDirectory(directory)) {
        if (EqualsIgnoringCase(entry.name, name)) return JoinPath(directory, entry.name);
    }
    return exact;
}

std::vector<std::string> TemporaryDirectories() {
    std::vector<std::string> directories;
    for (const char* variable : {"TEMP", "TMP", "TMPDIR"}) {
        const char* value = std::getenv(variable);
        std::istringstream elements(value ? value : "");
        for (std::string element; std::getline(elements, element, ';');) {
            if (element.starts_with('/')) directories.push_back(element);
        }
    }
    directories.insert(directories.end(), {"/tmp", "/var/tmp"});
    return directories;
}

std::string SettingsDirectory() {
    const char* configured = std::getenv("XDG_CONFIG_HOME");
    if (configured && *configured) return JoinPath(configured, "marrowfen");
    const char* home = std::getenv("HOME");
    return JoinPath(home ? home : "/", ".config/marrowfen");
}

WorkDirectory::WorkDirectory(const std::string& parent)
    : path_(JoinPath(parent, "marrowfen-XXXXXX")) {
    if (parent.empty() || !::mkdtemp(path_.data())) path_.clear();
}

WorkDirectory::~WorkDirectory() {
    std::error_code ignored;
    if (Exists()) fs::remove_all(path_, ignored);
}

std::string WorkDirectory::PathOf(std::string_view name) const {
    return Exists() ? JoinPath(path_, name) : std::string();
}

}  // namespace platform
