#pragma once

#include <cstdint>
#include <string>

namespace marrowfen {

struct AppOptions;

// Writes the telephone numbers or the addresses of a person's living descendants to a text file,
// and opens it in the text viewer. The user is told when the file cannot be written whole.
bool WriteFamilyReunionList(const std::string& path, int32_t startRin, const AppOptions& options);

}  // namespace marrowfen
