// Files and folders that other accounts of the machine cannot open, so that none of them can take
// a lock that keeps the user out, or put a file of its own in the user's way.
#pragma once

#include <string>

#include "platform/file.h"

namespace platform {

// Makes the folder, and any that are missing above it; the folder itself is made for the user
// alone. One that exists already is kept as it is. True when the folder exists.
[[nodiscard]] bool MakePrivateDirectory(const std::string& path);
// Whether the folder is the user's, and nobody else may add, remove or rename anything in it.
bool IsOwnDirectory(const std::string& path);

// Opens, or makes, a file that is there to be locked, never through a symbolic link. Those who may
// write `guarded` may open it too; without a guarded file, the user alone, and a file of another
// account is refused. A lock file of the user's own is given those permissions at every open.
File OpenLockFile(const std::string& path, const std::string& guarded = {});

}  // namespace platform
