// Where the rows of a list stand on a page. Page computation and painter both go by this.
#pragma once

#include <optional>

#include "corestore/korveld/list_pages.h"

namespace korveld {

// The line, from 0, of the row that follows `used` lines; nothing when it belongs on the next page.
// A group of duplicates follows a blank line, except at the very top, and never leaves its primary
// alone at the foot of a page.
constexpr std::optional<int> NextListLine(int used, bool opensGroup = false) {
    const int line = opensGroup && used > 1 ? used + 1 : used;
    const int needed = opensGroup ? 2 : 1;
    if (line + needed > LIST_LINES_PER_PAGE) return std::nullopt;
    return line;
}

}  // namespace korveld
