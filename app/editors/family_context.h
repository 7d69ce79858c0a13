#pragma once

#include <cstdint>

namespace marrowfen {

// What the Family dialog tells an editor that it opens. The ditto commands then copy from the
// family on show, not from the edited person's own relatives.
struct FamilyContext {
    int32_t primary = 0;  // Its parents are the sources of Ditto Father and Ditto Mother.
    bool offersPrimary = true;
    int32_t lastChild = 0;  // Of the children's list: the source of Ditto Older Sibling.
    // The Individual dialog offers that source to a child, and the notes editor while the
    // children's list has the focus.
    bool isChild = false;
    bool childrenFocused = false;
};

}  // namespace marrowfen
