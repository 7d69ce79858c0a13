#pragma once

#include <cstddef>

namespace platform {

// Says that fresh memory is about to be filled from end to end. The system can then hand it over
// in large pages, which for a big file takes less time than reading it.
void ExpectToFill(void* memory, size_t size);

}  // namespace platform
