// A GEDCOM file that outgrows a removable disk goes on in numbered volumes, split between lines:
// TREE.GED, TREE.G00, TREE.G01 ... Each may be on a disk of its own, in a folder of its own.
#pragma once

#include <string>

namespace trelox {

inline constexpr int kFirstVolume = -1;

// Where the volume is in that folder, whatever its letter case on disk, or where it would be
// created.
std::string VolumePath(const std::string& folder, const std::string& gedcomPath, int volume);

}  // namespace trelox
