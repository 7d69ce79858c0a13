// A GEDCOM file that outgrows a removable disk goes on in numbered volumes, split between lines:
// TREE.GED, TREE.G00, TREE.G01 ...
#pragma once

#include <string>

namespace trelox {

inline constexpr int kFirstVolume = -1;

// Where the volume is, whatever its letter case on disk, or where it would be created.
std::string VolumePath(const std::string& gedcomPath, int volume);

}  // namespace trelox
