/* The pages of the pedigree, ancestry and descendancy charts. Page records and marks belong to the
   library from DETERMINE to RELEASE, and there are those of one chart at a time. */
#pragma once

#include "platform/c_interface.h"

enum { PEDTYPE_BLANK, PEDTYPE_SINGLE, PEDTYPE_CASCADING };
enum { PEDPAGE_CHART, PEDPAGE_INDEX };
enum { PEDINDEX_ROWS = 55 };

/* On a chart, position 1 is the root, and the father and mother of position n are 2n and 2n + 1. */
typedef struct PedChart {
    int32_t rootRin;
    int32_t spouseRin;
    int32_t mrin; /* theirs */
    int32_t number;
    int32_t fromChart; /* where the root stands as well */
    int32_t fromPosition;
    int32_t firstContinuation; /* the number of the first chart that starts from this one */
    int32_t generation;        /* of the root; 1 on the first chart */
} PedChart;

typedef struct PedPage {
    int32_t page;
    int32_t kind;
    const PedChart* chart; /* PEDPAGE_CHART */
    int32_t firstEntry;    /* PEDPAGE_INDEX */
} PedPage;

typedef struct PedIndexRec {
    int32_t rin;
    int32_t chart;
    int32_t position; /* 0 for the spouse of the first person */
} PedIndexRec;

/* The number of pages; 0 when there is no such individual. The blank form has one, and no record.
   Everyone who stands in full on a chart is marked with that chart and position, except on a single
   chart without an index, whose painter marks them. */
LIBRARY_EXPORT int32_t DETERMINEPEDPAGES(int16_t type, int16_t index, int16_t indexOnly,
                                         int16_t generations, int16_t gensPerPage,
                                         int32_t firstChart, int32_t sameAsChart,
                                         int16_t sameAsPosition, int32_t contChart,
                                         int32_t startRin, int32_t mrin);
/* Null when there is no such page or entry. Entries count from 0, in the order of the names. */
LIBRARY_EXPORT const PedPage* GETPEDSTACK(int32_t page);
LIBRARY_EXPORT const PedIndexRec* GETINDEXREC(int32_t n);
LIBRARY_EXPORT void RELEASEPEDPAGES(void);

/* A mark is two numbers, the first in the upper half of the result; 0 when the person has none.
   Pedigree     the chart and the position at which the person stands in full
   Ancestry     the page of that line, and the child through whom it was reached
   Descendancy  the page of that line, and its number on the page, from 1 */
LIBRARY_EXPORT int64_t ISPEDDUP(int32_t rin);
/* Does nothing when the person has a mark. */
LIBRARY_EXPORT void SETPEDDUP(int32_t rin, int32_t chart, int32_t position);

typedef struct ChartStep {
    int32_t id;    /* a RIN, or in a descendancy also an MRIN */
    int32_t state; /* ancestry: how far the walk is with the person; descendancy: 'I' or 'M' */
} ChartStep;

typedef struct ChartPage {
    int32_t page;
    /* The walk's path from the starting person to the page's first line. */
    int32_t pathLength;
    const ChartStep* path;
} ChartPage;

/* The number of pages; 0 when there is no such individual. With `titles` 0 only page 1 has them.
   `generations` gives the limit and receives the deepest generation reached, and `deepestCut`
   receives the deepest at which an ancestor is only referred to. */
LIBRARY_EXPORT int32_t DETERMINEANCPAGES(int16_t titles, int16_t* generations, int16_t* deepestCut,
                                         int32_t startRin);
LIBRARY_EXPORT int32_t DETERMINEDESCPAGES(int16_t titles, int16_t* generations, int16_t* deepestCut,
                                          int32_t startRin);
/* For both charts. Null when there is no such page. */
LIBRARY_EXPORT const ChartPage* GETANCSTACK(int32_t page);
LIBRARY_EXPORT void RELEASEANCPAGES(void);
LIBRARY_EXPORT void RELEASEDESCPAGES(void);
