#pragma once

#include <cstdint>
#include <vector>

#include "corestore/shared/queries.h"

namespace marrowfen {

// The places in a family.
enum class FamilyRole { Primary, Father, Mother, Spouse, Child };

// Who belongs to the family around one person, by record number, with one marriage chosen. A
// marriage that has neither husband nor wife stands alone, without a primary. Reading a family
// tells the user when its chain of marriages or of children is damaged.
struct FamilyGroup {
    // The preferred marriage is chosen if it is one of the person's, and otherwise the first.
    static FamilyGroup OfPerson(int32_t rin, int32_t preferredMrin = 0);
    // Around the husband, or else the wife.
    static FamilyGroup OfMarriage(int32_t mrin);
    // Around the person, or else the next one in the file, or else the one before. Empty when the
    // database has nobody left.
    static FamilyGroup NearPerson(int32_t rin, int32_t preferredMrin = 0);
    // The same among the marriages.
    static FamilyGroup NearMarriage(int32_t mrin);

    bool IsEmpty() const { return primary == 0 && mrin == 0; }
    // 0 for an empty place. childIndex counts from the oldest.
    int32_t Member(FamilyRole role, int childIndex = 0) const;
    int ChosenIndex() const;

    int32_t primary = 0;
    korveld::Parents parents;
    std::vector<int32_t> marriages;
    int32_t mrin = 0;  // The chosen marriage, to which the rest belongs.
    korveld::Couple couple;
    std::vector<int32_t> children;
};

}  // namespace marrowfen
