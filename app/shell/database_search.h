#pragma once

#include <optional>
#include <string>
#include <vector>

namespace marrowfen {

// Walks every fixed volume under a progress dialog. The directories that hold a database, in the
// order found; nothing when the user cancelled.
std::optional<std::vector<std::string>> SearchForDatabases();

}  // namespace marrowfen
