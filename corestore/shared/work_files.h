#pragma once

#include <cstdint>
#include <string>

namespace korveld {

// The directory in which to make a platform::WorkDirectory for that many bytes; empty for none.
std::string UsableDirectory(uint64_t neededBytes);

// Tells the user why the file that was last opened or created could not be, unless the refusal
// has told them already.
void ReportOpenError(const char* operation, const char* fileLabel);

}  // namespace korveld
