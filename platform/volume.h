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
};

// The volume that holds the path, or would hold it if it existed.
std::optional<Volume> VolumeOf(const std::string& path);
// 0 when it cannot be measured.
uint64_t FreeSpace(const std::string& path);
bool IsRemovable(const std::string& path);

// The volumes that can hold a user's files.
std::vector<Volume> MountedVolumes();
// Where the kernel shows its own state as files; a search must not enter these.
std::vector<std::string> PseudoMountPoints();

}  // namespace platform
