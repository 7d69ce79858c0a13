#pragma once

#include <utility>

#include "corestore/korveld/database.h"

namespace korveld {

inline int changeTogetherDepth = 0;

// Runs `change`, whose store calls then reach the disk all together or not at all. True when it
// returned true and they did. What it did before returning false is written too, so it must leave
// the database sound. A change together inside another is part of it: only the outermost writes.
template <typename Change>
[[nodiscard]] bool ChangeTogether(Change&& change) {
    struct Depth {
        Depth() {
            if (changeTogetherDepth++ == 0) DLLENABLEFILEFLUSH(0);
        }
        ~Depth() {
            if (--changeTogetherDepth == 0) DLLENABLEFILEFLUSH(1);
        }
        bool IsOutermost() const { return changeTogetherDepth == 1; }
    };
    bool done = false;
    {
        const Depth depth;
        done = std::forward<Change>(change)();
        if (!depth.IsOutermost()) return done;
    }
    const bool written = DLLFLUSHDBFILE() != 0;
    return done && written;
}

}  // namespace korveld
