// Check/Repair on any directory. The open database is touched only when it is the one meant.
#pragma once

#include <string>

namespace korveld {

// True when every check ran.
bool CheckDatabase(const std::string& directory, const std::string& reportPath, bool repair);

// Only what it takes for the database to open. Without `quiet`, each mismatch is a message.
bool CheckSizesOnly(const std::string& directory, bool repair, bool quiet);

}  // namespace korveld
