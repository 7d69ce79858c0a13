// Steps through the pairs of possible duplicates in the match index. A step starts from people and
// looks their positions up anew, because a rebuild of the index moves every entry.
#pragma once

#include <cstdint>

#include "app/model/options.h"
#include "corestore/korveld/records.h"

namespace marrowfen {

enum class Direction : int16_t { Next = NAV_NEXT, Previous = NAV_PREV };

// RINs; 0 for an empty side.
struct MatchPair {
    int32_t primary = 0;
    int32_t duplicate = 0;

    bool operator==(const MatchPair&) const = default;
};

struct MatchStep {
    enum Outcome {
        kFound,
        kNoMore,
        kNoIndex  // It could not be built, or does not hold the person.
    };

    Outcome outcome;
    MatchPair pair;  // Of kFound.
};

// The same primary's next candidate beyond the duplicate, or the first when there is none.
MatchStep StepDuplicate(MatchPair from, Direction direction, const ProgramOptions& options);

// The next person beyond the primary who has a candidate, with that candidate. With
// tryPrimaryFirst, a candidate on either side of the primary comes before that.
MatchStep StepMatch(int32_t primary, bool tryPrimaryFirst, Direction direction,
                    const ProgramOptions& options);

}  // namespace marrowfen
