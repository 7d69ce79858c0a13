/* The records that cross the library's boundary. Their layouts are fixed. */
#pragma once

#include "platform/c_interface.h"

/* The files hold record numbers in 16 bits, and 0 means none. */
enum { MAX_RECORD_NUMBER = 65535 };

/* The names file keeps this much of a name, place part or temple code. */
enum { MAX_NAME_LENGTH = 16 };

enum { QUAL_BEFORE, QUAL_ABOUT, QUAL_NONE, QUAL_AFTER, QUAL_SEENOTES };

/* A status stands in the month of a date. */
enum {
    DATESTAT_SEENOTES = 13,
    DATESTAT_SUBMITTED,
    DATESTAT_CLEARED,
    DATESTAT_UNCLEARED,
    DATESTAT_COMPLETED,
    DATESTAT_CANCELLED,
    DATESTAT_STILLBORN,
    DATESTAT_INFANT,
    DATESTAT_DNSCAN,
    DATESTAT_DNS,
    DATESTAT_BIC,
    DATESTAT_CHILD,
    DATESTAT_DONE,
    DATESTAT_DEAD,
    DATESTAT_DECEASED,
    DATESTAT_NOTMARRIED,
    DATESTAT_PRE1970
};

typedef struct DateValue {
    int16_t year;
    int16_t month; /* 1-12, a DATESTAT_ code, or 0 */
    int16_t day;
    int16_t span; /* of a double year: the second year less the first */
    int16_t qualifier;
} DateValue;

typedef struct EventValue {
    DateValue date;
    char place[4][21];
} EventValue;

typedef struct OrdinanceValue {
    DateValue date; /* its span is not stored */
    char temple[21];
    char kind; /* 'B' baptism, 'E' endowment, sealing to 'P' parents or 'S' spouse */
} OrdinanceValue;

typedef struct IndivRecord {
    int32_t rin;
    int32_t parentsMrin;
    int32_t notesHead;
    int16_t marriageCount; /* -1 when not asked for */
    char surname[21];
    char given[3][21];
    char title[21];
    char id[11];
    char sex; /* 'M', 'F', or anything else for unknown */
    char reserved;
    EventValue birth;
    EventValue christening;
    EventValue death;
    EventValue burial;
    OrdinanceValue baptism;
    OrdinanceValue endowment;
    OrdinanceValue sealingToParents;
} IndivRecord;

typedef struct MarrRecord {
    int32_t mrin WORD_ALIGNED;
    EventValue marriage;
    OrdinanceValue sealing;
    int32_t husband WORD_ALIGNED;
    int32_t wife WORD_ALIGNED;
    char reserved[4];
    int16_t childCount; /* -1 when not asked for */
    char divorced;      /* 'Y', 'N', or 0 for unknown */
    char padding;
} MarrRecord;

typedef struct AlphaRecord {
    int32_t rin WORD_ALIGNED;
    int32_t position WORD_ALIGNED; /* from 1 */
    char surname[21];
    char given[3][21];
    char title[21];
    char padding;
} AlphaRecord;

typedef struct SubmitterRecord {
    char name[41];
    char address[3][41];
    char phone[26];
} SubmitterRecord;

static_assert(sizeof(DateValue) == 10, "layout");
static_assert(sizeof(EventValue) == 94, "layout");
static_assert(sizeof(OrdinanceValue) == 32, "layout");
static_assert(sizeof(IndivRecord) == 604, "layout");
static_assert(sizeof(MarrRecord) == 146, "layout");
static_assert(sizeof(AlphaRecord) == 114, "layout");
static_assert(sizeof(SubmitterRecord) == 190, "layout");
