// What a merge does to the database. Where it returns false, the store has refused a step and
// told the user; the steps before it stand, and the database is sound.
#pragma once

#include <cstdint>
#include <vector>

#include "app/merge/merge_fields.h"

namespace marrowfen {

struct MergePlan {
    MergeFields fields;
    bool appendNotes = false;
    std::vector<int32_t> marriages;  // Of the duplicate, in order: those that go to the primary.
    // Spares the next search for matches a rebuild of the index, but builds it now if need be.
    bool keepMatchIndex = false;
};

// Gives the primary what the plan names, and then deletes the duplicate, who loses nothing before
// the primary's facts and notes are written. Both are loaded to Level::Full.
[[nodiscard]] bool MergeIndividuals(CIndividual primary, const CIndividual& duplicate,
                                    const MergePlan& plan);

}  // namespace marrowfen
