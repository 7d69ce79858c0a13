#include "platform/memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <memory>

namespace platform {

void ExpectToFill(void* memory, size_t size) {
    const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    if (!std::align(page, page, memory, size)) return;
    // Both are only advice, and a system that refuses is merely slower.
    ::madvise(memory, size - size % page, MADV_HUGEPAGE);
    ::madvise(memory, size - size % page, MADV_POPULATE_WRITE);
}

}  // namespace platform
