/* The rows and pages of the lists, and the people of the reunion contact list. Rows and page
   records belong to the library from DETERMINE to RELEASE, and there are those of one list at a
   time. */
#pragma once

#include "values.h"

enum { LIST_LINES_PER_PAGE = 57 };

typedef struct ListPage {
    uint16_t page;
    int32_t firstRow WORD_ALIGNED;
} ListPage;

enum { DUPROW_PRIMARY, DUPROW_DUPLICATE };

typedef struct DupRow {
    uint16_t rin;
    uint16_t kind; /* DUPROW_...; in the problems list, how many lines the person takes */
} DupRow;

typedef struct DupOptions {
    int16_t MrgDOB; /* a birth or christening date is not required */
    int16_t MrgIds;
    int16_t MrgMiddles;
    int16_t MrgSurname; /* a surname is not required */
    int16_t MrgParents;
    int16_t MrgYears;
} DupOptions;

/* These return the number of pages. The rows of the missing sealings are MRINs. */
LIBRARY_EXPORT int32_t DETERMINEDUPPAGES(const DupOptions* options);
LIBRARY_EXPORT int32_t DETERMINEUNL1PAGES(void);
LIBRARY_EXPORT int32_t DETERMINEMISSORDPAGES(void);
LIBRARY_EXPORT int32_t DETERMINEMISSSEALPAGES(void);
/* For every list but the problems. Pages count from 1. Null when there is no such page. */
LIBRARY_EXPORT const ListPage* GETLISTSTACK(int32_t page);
LIBRARY_EXPORT void RELEASELISTPAGES(void);

/* These return the number of rows. An end key that closes with "~" takes in every name that begins
   with the rest of it. */
LIBRARY_EXPORT int32_t DETERMINERINLISTCNT(int32_t startRin, int32_t endRin);
LIBRARY_EXPORT int32_t DETERMINEALPHALISTCNT(const char* startKey, const char* endKey);
LIBRARY_EXPORT void RELEASERINLIST(void);

/* Rows count from 0. 0 or null when there is no such row. */
LIBRARY_EXPORT int32_t GETLISTREC(int32_t row);
LIBRARY_EXPORT const DupRow* GETDUPREC(int32_t row);

typedef struct ProblemOptions {
    int16_t PrMoLowest; /* the ages of a mother and of a father at a child's birth */
    int16_t PrMoHighest;
    int16_t PrFaLowest;
    int16_t PrFaHighest;
    int16_t PrHWSpan; /* the most years between husband and wife */
    int16_t PrSort;   /* 1: the range is one of alphabetical positions, not of RINs */
    int16_t PrCheckVesk;
    int16_t PrCheckMCOrder;
} ProblemOptions;

typedef struct ProblemPage {
    uint16_t firstRow;  /* for GETDUPREC */
    uint16_t startLine; /* of that person's problems, from 1 */
} ProblemPage;

typedef struct ProblemTextNode {
    char text[70];
    struct ProblemTextNode* next;
} ProblemTextNode;

/* A line that begins so lists the marriages of the problem on the line before. */
#define PROBLEM_MRIN_LABEL "MRIN:"

/* The number of pages. The rows are the people who have problems. */
LIBRARY_EXPORT int32_t DETERMINEPROBLISTPAGES(int32_t start, int32_t end,
                                              const ProblemOptions* options);
/* The number of lines that a person's problems take. The chain `texts`, unless null, receives as
   many as it has nodes, from startLine on (0 or 1: the first). `person`, unless null, is tested in
   place of the stored record. */
LIBRARY_EXPORT int32_t GETPOSSIBLEPROB(int32_t rin, const ProblemOptions* options,
                                       ProblemTextNode* texts, const IndivRecord* person,
                                       int32_t startLine);
/* These records count from 0. Null when there is no such page. */
LIBRARY_EXPORT const ProblemPage* GETPROBINDEX(int32_t n);
LIBRARY_EXPORT void RELEASEPROBLIST(void);

/* Gathers, in name order, the living among the person and their descendants, and the living spouses
   of the dead among them. 1: done; 0: no such person. */
LIBRARY_EXPORT int16_t DOLIVINGDESCLIST(int32_t rin);
/* The RIN of number n, from 0; 0 past the end. */
LIBRARY_EXPORT int32_t GETNEXTLIVINGDESC(int32_t n);
LIBRARY_EXPORT void PURGELIVINGDESCLIST(void);

static_assert(sizeof(ListPage) == 6, "layout");
static_assert(sizeof(DupRow) == 4, "layout");
static_assert(sizeof(ProblemPage) == 4, "layout");
