/*
 * Gives C callers the alphabetical and match indexes of the open database. The two match lookups
 * first pass the wanted mode to Load, which rebuilds the index if needed, and answer -1 when that
 * leaves none. DLLDELMATCH works on the index as it stands.
 */
#include <cstring>

#include "corestore/korveld/indexes.h"
#include "corestore/korveld/records.h"
#include "corestore/records/library.h"

using namespace korveld;

int16_t DLLSETALPHASYNC(int16_t flag) {
    OpenDatabase().alphaIndex.SetUpkeep(flag != 0);
    return flag;
}

int16_t DLLGETMATCH(int32_t a, int32_t b, int16_t candidates, int16_t idMode, MatchRecord* found,
                    int16_t direction) {
    return Guarded(-1, [&] {
        MatchIndex& index = OpenDatabase().matchIndex;
        if (!found || !index.Load(idMode != 0)) return -1;
        const int step = direction == NAV_NEXT ? 1 : -1;
        const std::optional<MatchRecord> match = !candidates ? index.NextGroup(a, step)
                                                 : b == -1   ? index.FirstCandidate(a, step)
                                                             : index.NextCandidate(a, b, step);
        // Copies 18 bytes in name mode, so the last two bytes of the caller's record then stay as
        // they were.
        if (match) std::memcpy(found, &*match, index.RecordSize());
        return match ? 1 : 0;
    });
}

int32_t DLLGETMATCHRIN(int32_t rin, int16_t idMode) {
    return Guarded(-1, [&] {
        MatchIndex& index = OpenDatabase().matchIndex;
        return index.Load(idMode != 0) ? index.PositionOf(rin) : -1;
    });
}

int16_t DLLDELMATCH(int32_t position) {
    return Guarded(false, [&] { return OpenDatabase().matchIndex.Blank(position); });
}
