// GETFGRSTACK hands out the pages of the family group record and those of the books.
#pragma once

#include <cstdint>

namespace korveld {

// Null when there is no such page.
using PageLookup = const void* (*)(int32_t page);

// A computation calls this to have GETFGRSTACK answer with its pages from now on.
void ServePageStack(PageLookup lookup);

}  // namespace korveld
