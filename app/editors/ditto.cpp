/*
 * Turns a ditto command into the RIN of a relative by looking up stored relations or reading the
 * family on show.
 */
#include "app/editors/ditto.h"

#include "corestore/korveld/relations.h"
#include "corestore/shared/queries.h"

namespace marrowfen {
namespace {

int32_t OlderSiblingOf(int32_t rin) {
    int32_t sibling = 0;
    return DLLGETRELATION(rin, REL_OLDERSIB, 1, &sibling) ? sibling : 0;
}

}  // namespace

int32_t DittoRelative(DittoCommand command, int32_t rin,
                      const std::optional<FamilyContext>& family) {
    // With rin 12 and a family whose primary is 7, the parents are those of 7, not of 12.
    const int32_t child = family ? family->primary : rin;
    switch (command) {
        case ID_DITTO_FATHER:
            return korveld::ParentsOf(child).father;
        case ID_DITTO_MOTHER:
            return korveld::ParentsOf(child).mother;
        case ID_DITTO_OLDERSIBLING:
            if (!family) return OlderSiblingOf(rin);
            // For anybody but a child the answer is 0; the stored older sibling is not tried
            // instead.
            return family->isChild ? family->lastChild : 0;
        case ID_DITTO_PRIMARY:
            return family && family->offersPrimary ? family->primary : 0;
        default:
            return 0;
    }
}

}  // namespace marrowfen
