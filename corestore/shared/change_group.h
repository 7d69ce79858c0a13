#pragma once

#include <utility>

#include "corestore/korveld/database.h"

namespace korveld {

// Runs `change`, whose store calls then reach the disk all together or not at all. True when it
// returned true and they did. What it did before returning false is written too, so it must leave
// the database sound.
template <typename Change>
[[nodiscard]] bool ChangeTogether(Change&& change) {
    DLLENABLEFILEFLUSH(0);
    const bool done = std::forward<Change>(change)();
    DLLENABLEFILEFLUSH(1);
    const bool written = DLLFLUSHDBFILE() != 0;
    return done && written;
}

}  // namespace korveld
