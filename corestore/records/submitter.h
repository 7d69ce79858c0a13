#pragma once

#include <string>

#include "corestore/korveld/values.h"

namespace korveld {

// All empty when the file is missing or short.
SubmitterRecord ReadSubmitterRecord(const std::string& directory);
[[nodiscard]] bool WriteSubmitterRecord(const std::string& directory,
                                        const SubmitterRecord& record);

}  // namespace korveld
