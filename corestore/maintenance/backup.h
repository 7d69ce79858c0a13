#pragma once

#include <optional>
#include <string>

#include "platform/host.h"

namespace korveld {

// Returns the answer to the last message, or nothing when the user kept a previous set.
std::optional<platform::Answer> BackUp(const std::string& database, const std::string& destination);

}  // namespace korveld
