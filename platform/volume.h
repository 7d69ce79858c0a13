#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Volume {
    std::string mountPoint;
    bool removable = false;
    uint64_t freeBytes = 0;
    // False where every file shows the same owner and permissions whoever wrote it, which no
    // account can change: a disk formatted for another system, or a disc.
    bool keepsPermissions = true;
};

// The volume that holds the path, or would hold it if it existed.
std::optional<Volume> VolumeOf(const std::string& path);
// 0 when it cannot be measured.
uint64_t FreeSpace(const std::string& path);
bool IsRemovable(const std::string& path);
// Whether the permissions of a file at the path tell who may write it. Where the volume cannot be
// told, they are taken to.
bool KeepsPermissions(const std::string& path);

// The volumes that can hold a user's files.
std::vector<Volume> MountedVolumes();
// Where the next disk of a set may be, the likeliest first: the same place on each removable
// volume that has appeared since `known` were mounted, `folder` itself, then the same place on
// the other removable volumes. The same place is the folder's path below its mount point among
// `known`, where the other volume has it, else that volume's mount point.
std::vector<std::string> NextDiskFolders(const std::string& folder,
                                         const std::vector<Volume>& known);
// Where the kernel shows its own state as files; a search must not enter these.
std::vector<std::string> PseudoMountPoints();

}  // namespace platform
