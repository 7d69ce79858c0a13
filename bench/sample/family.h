#pragma once

#include <cstdint>

namespace sample {

struct FamilySize {
    int32_t individuals;
    int32_t marriages;
    int32_t notes;
};

inline constexpr FamilySize kFullFamily = {65000, 28000, 20000};
inline constexpr FamilySize kTenthFamily = {6500, 2800, 2000};

struct FamilyRecipe {
    FamilySize size;
    uint32_t seed = 1;
    // This many people get surnames of their own, which arrive in alphabetical order.
    int32_t orderedSurnames = 0;
};

// Fills the open, empty database with one clan of some 15 generations, with remarriages and
// cousin marriages. Everyone has an ID, and every marriage has both partners. RIN 1 is the
// earliest person, from whom all but those who married in descend; the highest RIN is the latest.
// The same recipe always gives the same family.
void BuildFamily(const FamilyRecipe& recipe);

}  // namespace sample
