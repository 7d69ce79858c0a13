/* The pages of the family group record and of the individual summary. Page records belong to the
   library from DETERMINE to RELEASE. Notes are measured in the font selected on `dc`, whose page
   also sets the room, and paragraphs that carry one of `tags` (which may be null) are left out. */
#pragma once

#include "notes.h"

enum { FGRTYPE_SINGLE, FGRTYPE_CASCADING, FGRTYPE_BLANK };
enum { FGRNOTES_NONE, FGRNOTES_SOURCES, FGRNOTES_ALL };
enum { FGRMEMBER_PARENT, FGRMEMBER_CHILD };
enum { FGRPAGE_FIRST, FGRPAGE_CHILDREN, FGRPAGE_EXTRA };
enum { FGRPART_OTHERMARR, FGRPART_NOTES };
/* The other children follow the oldest. */
enum { FGRWHO_HUSBAND, FGRWHO_WIFE, FGRWHO_OLDESTCHILD };

typedef struct FgrPage {
    int32_t mrin;
    int32_t page;
    int32_t familyPage; /* from 1 */
    int32_t familyPages;
    int32_t kind;
    /* FGRPAGE_CHILDREN: the number of its first child, from 1. FGRPAGE_EXTRA: an FGRWHO_. */
    int32_t subject;
    /* FGRPAGE_EXTRA: an FGRPART_. Otherwise the number of the direct-line child, when that child
       is on the page. */
    int32_t marker;
    /* FGRPAGE_EXTRA: how many of the subject's other marriages came on earlier pages, or the
       offset of the page's first line in the subject's notes (0 where they begin). */
    int32_t resume;
} FgrPage;

/* The number of pages. The blank form has three, and no records. `member` tells what startRin is
   in the family `mrin`. The heights are those of the painter's blocks on this page size. */
LIBRARY_EXPORT int32_t DETERMINEFGRPAGES(int16_t type, int16_t notes, int16_t otherMarriages,
                                         int16_t generations, int16_t member, int32_t startRin,
                                         int32_t mrin, DeviceContextHandle dc,
                                         int32_t parentsHeight, int32_t headerHeight,
                                         int32_t childRowHeight, int16_t firstPageRows,
                                         int16_t nextPageRows, const NoteTagNode* tags);
/* An FgrPage or, when a book was computed last, a BookPage. Null when there is no such page. */
LIBRARY_EXPORT const void* GETFGRSTACK(int32_t page);
LIBRARY_EXPORT void RELEASEFGRPAGES(void);

enum { INDIVPAGE_FIRST, INDIVPAGE_MARRIAGES, INDIVPAGE_NOTES };

typedef struct IndivPage {
    int32_t page;
    int32_t kind;
    /* The number of marriages on earlier pages, or the offset of the page's first line in the
       notes (0 where they begin). */
    int32_t resume;
} IndivPage;

/* The number of pages; 0 when there is no such individual. */
LIBRARY_EXPORT int32_t DETERMINEINDIVPAGES(int32_t rin, int16_t notes, DeviceContextHandle dc,
                                           const NoteTagNode* tags);
LIBRARY_EXPORT const IndivPage* GETINDIVSTACK(int32_t page);
LIBRARY_EXPORT void RELEASEINDIVPAGES(void);
