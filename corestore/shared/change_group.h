#pragma once

#include <utility>

#include "corestore/korveld/database.h"

namespace korveld {

// Runs `change`, whose store calls then reach the disk all together or not at all. True when it
// returned true and they did. A change together inside another is part of that one, and reaches
// the disk with it. With `Keep::All`, what it did before returning false is written too, so it
// must leave the database sound; with `Keep::Nothing`, a false takes it all back.
enum class Keep { All, Nothing };

template <typename Change>
[[nodiscard]] bool ChangeTogether(Change&& change, Keep onFailure = Keep::All) {
    // Ends the group also when `change` throws, taking it back.
    struct Group {
        Group() { DLLBEGINCHANGEGROUP(); }
        ~Group() {
            if (open) DLLENDCHANGEGROUP(0);
        }
        bool End(bool keep) { return !std::exchange(open, false) || DLLENDCHANGEGROUP(keep) != 0; }
        bool open = true;
    } group;
    const bool done = std::forward<Change>(change)();
    return group.End(done || onFailure == Keep::All) && done;
}

}  // namespace korveld
