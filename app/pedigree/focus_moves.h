// Where the cursor keys take the keyboard focus in the pedigree.
#pragma once

#include <Qt>

#include "app/pedigree/pedigree_tree.h"

namespace marrowfen {

// A box, or the arrow button beside it.
struct FocusItem {
    int box = 0;
    bool onArrow = false;

    bool operator==(const FocusItem&) const = default;
};

// `from` itself when the key leads nowhere.
FocusItem MoveFocus(const PedigreeTree& tree, FocusItem from, Qt::Key key);

// Whether the key presses the arrow button at or beside the focus, in place of a move.
bool PressesArrow(const PedigreeTree& tree, FocusItem focus, Qt::Key key);

}  // namespace marrowfen
