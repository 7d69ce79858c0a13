/* The records that cross the GEDCOM library's boundary. Dates and statuses travel as text. */
#pragma once

#include <stddef.h>

#include "platform/c_interface.h"

typedef struct GedcomEvent {
    char date[21];
    char place[4][17];
} GedcomEvent;

typedef struct GedcomOrdinance {
    char date[21];
    char temple[17];
} GedcomOrdinance;

/* One paragraph of imported notes. Each of its lines ends with CR LF. */
typedef struct GedcomNoteNode {
    const char* text;
    uint32_t length;
    const struct GedcomNoteNode* next;
} GedcomNoteNode;

typedef struct GedcomIndivRecord {
    char id[11];
    char given[3][17];
    char surname[17];
    char title[17];
    char sex; /* 'M', 'F', or 0 for unknown */
    GedcomEvent birth;
    GedcomEvent christening;
    GedcomEvent death;
    GedcomEvent burial;
    GedcomOrdinance baptism;
    GedcomOrdinance endowment;
    GedcomOrdinance sealingToParents;
    const GedcomNoteNode* notes; /* import only */
} GedcomIndivRecord;

/* A person is named by the RIN in decimal on import, and by the cross-reference on export. */
typedef struct GedcomChildNode {
    char child[11];                   /* empty when the child could not be used */
    GedcomOrdinance sealingToParents; /* import only */
    const struct GedcomChildNode* next;
} GedcomChildNode;

typedef struct GedcomMarrRecord {
    char husband[11];
    char wife[11];
    const GedcomChildNode* children; /* oldest first */
    GedcomEvent marriage;
    GedcomOrdinance sealing;
    char divorced;               /* 'Y', 'N', or 0 for unknown */
    const GedcomNoteNode* notes; /* import only */
} GedcomMarrRecord;

typedef struct GedcomHeaderRecord {
    char system[17];
    char version[22];
    char product[17];
    char destination[17];
    char date[21];
    char file[17];
    char gedcomVersion[4];
} GedcomHeaderRecord;

/* A name or address line that fills its field has no NUL. */
typedef struct GedcomSubmitRecord {
    char name[40];
    char address[3][40];
    char phone[26];
} GedcomSubmitRecord;

typedef struct ExportQueueEntry {
    int32_t number WORD_ALIGNED;
    int16_t generation; /* 1 for the person at whom the walk starts */
} ExportQueueEntry;

static_assert(offsetof(GedcomIndivRecord, birth) == 97, "layout");
static_assert(offsetof(GedcomIndivRecord, sealingToParents) == 529, "layout");
static_assert(sizeof(GedcomHeaderRecord) == 115, "layout");
static_assert(sizeof(GedcomSubmitRecord) == 186, "layout");
static_assert(sizeof(ExportQueueEntry) == 6, "layout");
