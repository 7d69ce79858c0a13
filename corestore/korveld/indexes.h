/* The alphabetical index, which DLLGETRIN and DLLGETRECORD read, and the match index, in which
   possible duplicates stand side by side. Each is rebuilt when it is needed and out of date. */
#pragma once

#include "platform/c_interface.h"

/* With upkeep off, a changed name leaves the alphabetical index to be rebuilt. Returns flag. */
LIBRARY_EXPORT int16_t DLLSETALPHASYNC(int16_t flag);

/* An entry of the match index: 18 bytes in name mode, 20 in ID mode. */
typedef struct MatchRecord {
    int32_t rin;
    int32_t position; /* from 0 */
    union {
        struct {
            char surname[5];
            char given[5];
        } soundex;
        struct {
            char text[11];
            char sex;
        } id;
    } key;
} MatchRecord;

static_assert(sizeof(MatchRecord) == 20, "layout");

/* Walks the match index, upward for direction NAV_NEXT and otherwise downward.
   With `candidates`: the next entry after position b (-1: the first) with the key of position a.
   Without: the first entry of the next group of equal keys after that of position a (-1: from
   the start). 1: found; 0: none; -1: the index could not be built. */
LIBRARY_EXPORT int16_t DLLGETMATCH(int32_t a, int32_t b, int16_t candidates, int16_t idMode,
                                   MatchRecord* found, int16_t direction);

/* The position of the individual's entry, or -1. Positions change when the index is rebuilt. */
LIBRARY_EXPORT int32_t DLLGETMATCHRIN(int32_t rin, int16_t idMode);

/* Blanks an entry, so that deleting its individual next keeps the index valid. 1: blanked. */
LIBRARY_EXPORT int16_t DLLDELMATCH(int32_t position);

LIBRARY_EXPORT int32_t SORTDIALOGPROC(ProgressWork work, void* context);
LIBRARY_EXPORT int32_t SORTMERGEDLGPROC(ProgressWork work, void* context);
