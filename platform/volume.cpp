#include "platform/volume.h"

#include <mntent.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>

#include "platform/file.h"
#include "platform/path.h"
#include "platform/simulation.h"
#include "platform/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPseudoTypes[] = {
    "autofs",     "binfmt_misc", "bpf",      "cgroup",   "cgroup2",    "configfs",
    "debugfs",    "devpts",      "devtmpfs", "efivarfs", "fusectl",    "hugetlbfs",
    "mqueue",     "nsfs",        "proc",     "pstore",   "rpc_pipefs", "squashfs",
    "securityfs", "selinuxfs",   "sysfs",    "tracefs"};
// Memory that the system mounts for its own use looks like any other file system.
constexpr std::string_view kSystemTrees[] = {"/dev", "/proc", "/run", "/sys"};
// Desktops mount pluggable disks here, also those that do not call themselves removable.
constexpr std::string_view kMediaTrees[] = {"/media", "/run/media"};

// Of the kernel's drivers for disks formatted for another system, which keep no owners or
// permissions: FAT, exFAT and the older NTFS one. The newer NTFS driver keeps them in attributes
// of each file, and a file system in user space may keep them or not.
using FileSystemType = decltype(statfs::f_type);
constexpr FileSystemType kWithoutPermissions[] = {0x4d44, 0x2011bab0, 0x5346544e};
// A disc's permissions are those it was mastered with, and nobody can have written it since. A
// disk formatted with UDF that may be written keeps them.
constexpr FileSystemType kIso9660 = 0x9660;
constexpr FileSystemType kUdf = 0x15013346;

struct Mount {
    std::string point;
    bool pseudo;
};

bool IsWithin(std::string_view path, std::string_view tree) {
    if (!path.starts_with(tree)) return false;
    return path.size() == tree.size() || tree.ends_with('/') || path[tree.size()] == '/';
}

bool IsWithinAny(std::string_view path, const auto& trees) {
    return std::ranges::any_of(trees, [path](auto tree) { return IsWithin(path, tree); });
}

bool IsPseudo(const mntent& entry) {
    const std::string_view type = entry.mnt_type;
    if (type == "tmpfs") return IsWithinAny(entry.mnt_dir, kSystemTrees);
    return std::ranges::count(kPseudoTypes, type) != 0;
}

std::vector<Mount> Mounts() {
    std::vector<Mount> mounts;
    const std::unique_ptr<FILE, int (*)(FILE*)> table(::setmntent("/proc/mounts", "r"),
                                                      ::endmntent);
    while (const mntent* entry = table ? ::getmntent(table.get()) : nullptr) {
        // A later mount on the same point hides the earlier one.
        std::erase_if(mounts, [entry](const Mount& old) { return old.point == entry->mnt_dir; });
        mounts.push_back({entry->mnt_dir, IsPseudo(*entry)});
    }
    return mounts;
}

bool IsRemovableMount(const std::string& mountPoint) {
    if (IsWithinAny(mountPoint, kMediaTrees)) return true;
    struct stat status {};
    if (mountPoint == "/" || ::stat(mountPoint.c_str(), &status) != 0) return false;
    const std::string device =
        Format("/sys/dev/block/%u:%u", major(status.st_dev), minor(status.st_dev));
    // A partition has the flag on its parent, the disk.
    return std::ranges::any_of(std::array{"/removable", "/../removable"}, [&](const char* flag) {
        return FileExists(device + flag) &&
               ReadWholeFile(device + flag).value_or("").starts_with('1');
    });
}

bool KeepsPermissionsOf(const struct statfs& system, bool readOnly) {
    if (std::ranges::count(kWithoutPermissions, system.f_type) != 0) return false;
    return system.f_type != kIso9660 && (system.f_type != kUdf || !readOnly);
}

std::optional<Volume> Measure(const std::string& mountPoint) {
    struct statvfs status {};
    struct statfs system {};
    if (::statvfs(mountPoint.c_str(), &status) != 0 || ::statfs(mountPoint.c_str(), &system) != 0)
        return std::nullopt;
    return Volume{mountPoint, IsRemovableMount(mountPoint), status.f_bavail * status.f_frsize,
                  KeepsPermissionsOf(system, (status.f_flag & ST_RDONLY) != 0)};
}

}  // namespace

std::optional<Volume> VolumeOf(const std::string& path) {
    if (Simulation* simulation = CurrentSimulation()) {
        if (std::optional<Volume> volume = simulation->VolumeOf(path)) return volume;
    }
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    const std::string real = fs::weakly_canonical(absolute, error);
    if (error || real.empty()) return std::nullopt;

    std::string mountPoint = "/";
    for (const Mount& mount : Mounts()) {
        if (mount.point.size() > mountPoint.size() && IsWithin(real, mount.point)) {
            mountPoint = mount.point;
        }
    }
    return Measure(mountPoint);
}

uint64_t FreeSpace(const std::string& path) {
    return VolumeOf(path).value_or(Volume{}).freeBytes;
}

bool IsRemovable(const std::string& path) {
    return VolumeOf(path).value_or(Volume{}).removable;
}

bool KeepsPermissions(const std::string& path) {
    return VolumeOf(path).value_or(Volume{}).keepsPermissions;
}

std::vector<Volume> MountedVolumes() {
    if (Simulation* simulation = CurrentSimulation()) {
        if (auto volumes = simulation->MountedVolumes()) return *volumes;
    }
    std::vector<Volume> volumes;
    for (const Mount& mount : Mounts()) {
        if (mount.pseudo || !DirectoryExists(mount.point)) continue;
        if (const std::optional<Volume> volume = Measure(mount.point)) volumes.push_back(*volume);
    }
    return volumes;
}

std::vector<std::string> NextDiskFolders(const std::string& folder,
                                         const std::vector<Volume>& known) {
    // The last disk may be gone by now.
    const Volume* home = nullptr;
    for (const Volume& volume : known) {
        if (!IsWithin(folder, volume.mountPoint)) continue;
        if (!home || volume.mountPoint.size() > home->mountPoint.size()) home = &volume;
    }
    const size_t start = home && IsWithin(folder, home->mountPoint)
                             ? folder.find_first_not_of('/', home->mountPoint.size())
                             : std::string::npos;
    const std::string below = start == std::string::npos ? "" : folder.substr(start);
    const auto samePlaceOn = [&below](const Volume& volume) {
        const std::string path = JoinPath(volume.mountPoint, below);
        return below.empty() || !DirectoryExists(path) ? volume.mountPoint : path;
    };
    const auto isKnown = [&known](const Volume& volume) {
        return std::ranges::any_of(
            known, [&volume](const Volume& old) { return old.mountPoint == volume.mountPoint; });
    };

    std::vector<std::string> folders;
    std::vector<std::string> others;
    for (const Volume& volume : MountedVolumes()) {
        if (!volume.removable || (home && volume.mountPoint == home->mountPoint)) continue;
        (isKnown(volume) ? others : folders).push_back(samePlaceOn(volume));
    }
    folders.push_back(folder);
    folders.insert(folders.end(), others.begin(), others.end());
    return folders;
}

std::vector<std::string> PseudoMountPoints() {
    std::vector<std::string> points;
    for (const Mount& mount : Mounts()) {
        if (mount.pseudo) points.push_back(mount.point);
    }
    return points;
}

}  // namespace platform
