/* Individuals, marriages, the submitter and names, by record number. */
#pragma once

#include "values.h"

enum {
    STORE_INDIV = 100,     /* IndivRecord */
    STORE_MARR = 102,      /* MarrRecord */
    FILE_INDIV = 114,      /* DLLGETRIN only */
    FILE_MARR = 115,       /* DLLGETRIN only */
    STORE_NAMEKEY = 118,   /* AlphaRecord; n points to a name key */
    STORE_ALPHA = 120,     /* AlphaRecord; n is a position in name order */
    STORE_NOTES = 121,     /* adds a notes block, deletes a notes chain */
    STORE_NOTESHEAD = 122, /* updates an individual's first notes block from a uint16_t */
    STORE_NAMES = 123,     /* DLLGETMAXRECORDCOUNT only */
    STORE_SUBMITTER = 124  /* SubmitterRecord */
};

/* Which live record a number leads to. */
enum {
    NAV_FIRST = 109, /* the first at or after it */
    NAV_LAST,        /* the last at or before it */
    NAV_EXACT,
    NAV_NEXT, /* the first after it */
    NAV_PREV  /* the last before it */
};

/* A name key is "surname given initial", padded with blanks to this length or ended by a NUL. */
enum { NAME_KEY_LENGTH = 34 };

/* The record number or index position that n and mode lead to, or 0. */
LIBRARY_EXPORT int32_t DLLGETRIN(intptr_t n, int16_t kind, int16_t mode);

/* 1: read; 0: no such record. countFlag fills in the number of marriages or children.
   checkOption tells the user of links out of range, which read as 0 either way. */
LIBRARY_EXPORT int16_t DLLGETRECORD(intptr_t n, int16_t store, void* buffer, int16_t countFlag,
                                    int16_t mode, int16_t checkOption);

/* The number that the next add would give; above MAX_RECORD_NUMBER when the file is full. */
LIBRARY_EXPORT int32_t DLLPEEKADDRECORD(int16_t store);

/* The number of a new, empty record; 0: refused. */
LIBRARY_EXPORT int32_t DLLADDRECORD(int16_t store);

/* Writes a live record's facts, never its links or notes head. 1: written; 0: refused.
   caseFix respells, for everybody, names that are stored in another letter case. */
LIBRARY_EXPORT int16_t DLLUPDATERECORD(int32_t n, int16_t store, const void* buffer, int16_t isNew,
                                       int16_t caseFix);

/* 1: deleted. It unlinks nothing: call DLLUNLINKRIN first. */
LIBRARY_EXPORT int16_t DLLDELETERECORD(int32_t n, int16_t store);

/* The highest record number, and the number of live records. */
LIBRARY_EXPORT int32_t DLLGETMAXRECORDCOUNT(int16_t store);
LIBRARY_EXPORT int32_t DLLGETACTIVERECORDCOUNT(int16_t store);

/* 'M', 'F', 'D' deleted, 'E' no such record, or another value for unknown. */
LIBRARY_EXPORT int16_t DLLGETSEX(int32_t rin);

/* The text's name number, after adding it if it is new; 0 for an empty text or when refused. */
LIBRARY_EXPORT int32_t DLLSETNAME(const char* text, int16_t caseFix);

/* 1 when the text is stored in some letter case. `stored`, unless null, has room for
   MAX_NAME_LENGTH characters and a NUL, and receives that spelling. */
LIBRARY_EXPORT int16_t DLLCHECKNAME(const char* text, char* stored);
