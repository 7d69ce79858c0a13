#pragma once

#include <optional>
#include <string>

#include "platform/host.h"

namespace korveld {

// Returns the answer to the last message, or nothing when the first disk was not supplied.
std::optional<platform::Answer> Restore(const std::string& database, const std::string& chosen);

}  // namespace korveld
