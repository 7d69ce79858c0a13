/*
 * Decides whether a path leads to a protected file by comparing device and inode numbers, not
 * spellings. Each ProtectedFolder enters itself in a shared list when made and leaves it when
 * destroyed. ProtectedRole asks the listed folders in turn and returns the role of the first that
 * holds the path.
 */
#include "platform/protection.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "platform/path.h"
#include "platform/text.h"

namespace platform {
namespace {

// Holds bare pointers to living objects, which is why the destructor must take its own out.
std::vector<const ProtectedFolder*>& Folders() {
    static std::vector<const ProtectedFolder*> folders;
    return folders;
}

// Which file or folder a path leads to, after every link on the way.
std::optional<std::pair<dev_t, ino_t>> IdentityOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

bool EndsIgnoringCase(std::string_view text, std::string_view ending) {
    // The size is compared first, as the subtraction would wrap round for a shorter text.
    return text.size() >= ending.size() &&
           EqualsIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

}  // namespace

ProtectedFolder::ProtectedFolder(std::string directory, std::vector<std::string> names,
                                 std::string role)
    : directory_(std::move(directory)), names_(std::move(names)), role_(std::move(role)) {
    Folders().push_back(this);
}

ProtectedFolder::~ProtectedFolder() {
    std::erase(Folders(), this);
}

bool ProtectedFolder::IsProtectedName(std::string name) const {
    // With the ending gone, "marrowfn.ini.NEW" is compared as "marrowfn.ini" and matches
    // "MARROWFN.INI".
    if (EndsIgnoringCase(name, kDraftEnding)) name.resize(name.size() - kDraftEnding.size());
    return std::ranges::any_of(names_, [&](std::string_view protectedName) {
        if (!protectedName.ends_with('*')) return EqualsIgnoringCase(name, protectedName);
        protectedName.remove_suffix(1);
        return name.size() >= protectedName.size() &&
               EqualsIgnoringCase(std::string_view(name).substr(0, protectedName.size()),
                                  protectedName);
    });
}

bool ProtectedFolder::Holds(const std::string& path) const {
    const auto folder = IdentityOf(directory_);
    if (!folder) return false;
    // Here only the folder has to exist, so a protected name is refused even before there is a
    // file of that name.
    if (IdentityOf(DirectoryOf(path)) == folder && IsProtectedName(FileNameOf(path))) return true;

    // Another name for one of the files, such as a link to it.
    const auto file = IdentityOf(path);
    return file && std::ranges::any_of(ListDirectory(directory_), [&](const DirectoryEntry& entry) {
               return IsProtectedName(entry.name) &&
                      IdentityOf(JoinPath(directory_, entry.name)) == file;
           });
}

std::optional<std::string> ProtectedRole(const std::string& path) {
    // Wherever the settings directory is now; it joins the others while this runs.
    const ProtectedFolder settings(SettingsDirectory(), {kSettingsFileName},
                                   "the program's settings file");
    // The settings entry is in the list by now; the role is copied into the result before that
    // entry is destroyed.
    for (const ProtectedFolder* folder : Folders()) {
        if (folder->Holds(path)) return folder->Role();
    }
    return std::nullopt;
}

}  // namespace platform
