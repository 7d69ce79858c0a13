/* TRELOX, the GEDCOM exchange library: one import or export at a time, from TRELOXOPENFILE to
   TRELOXCLOSEFILE.

   Callable from C, on one thread. Texts are Windows-1252, into which an import turns a file in
   UTF-8 or ANSEL; paths are UTF-8. A call that fails has already told the user why. */
#pragma once

#include "exchange_records.h"
#include "platform/c_interface.h"

/* Options. They start at 0 and keep their values from one transfer to the next. */

enum {
    NOTESOPT_NOTES,       /* import: read notes; export: one of the NOTESEL_ values */
    NOTESOPT_LOGTONOTES,  /* import: what goes to the listing also goes to the record's notes */
    NOTESOPT_CONTACTLINES /* export: write the notes that hold addresses and telephone numbers */
};
enum { NOTESEL_NONE, NOTESEL_UNTAGGED, NOTESEL_TAGGED, NOTESEL_ALL };

/* Returns the value; for an unknown option, which - 2. */
LIBRARY_EXPORT int16_t TRELOXSETNOTESOPT(int16_t value, int16_t which);

enum {
    EXPOPT_TYPE,       /* one of the EXPTYPE_ values; set it before the file is opened */
    EXPOPT_TAGGEDNOTES /* write a note tagged for an event as a source of that event */
};
enum { EXPTYPE_STANDARD, EXPTYPE_GRENNOCK, EXPTYPE_CORBALT };

/* Returns the value. */
LIBRARY_EXPORT int16_t TRELOXSETEXPTYPE(int16_t value, int16_t which);

/* Starts a transfer and shows its progress dialog. An import lists what it cannot take in
   listDirectory, in a ".lst" file named after the GEDCOM file. 1: started. */
LIBRARY_EXPORT int16_t TRELOXOPENFILE(const char* gedcomPath, const char* listDirectory,
                                      int16_t isImport);

/* Ends the transfer, also one that did not start, and shows an import's listing.
   0: an export's file is not whole, because closing it or an earlier write failed. */
LIBRARY_EXPORT int16_t TRELOXCLOSEFILE(void);

/* The progress dialog, under the title of the last transfer. */
LIBRARY_EXPORT int32_t STATUSDIALOGPROC(ProgressWork work, void* context);

/* Import. Take all individuals, then the families, and store and link each record before asking
   for the next. The argument is the number under which the record will be stored. A record stays
   the library's and is valid until the next call. Null: no more, or the import was stopped. */

LIBRARY_EXPORT const GedcomIndivRecord* TRELOXGETINDIVRECORD(int32_t nextRin);
LIBRARY_EXPORT const GedcomMarrRecord* TRELOXGETMARRRECORD(int32_t nextMrin);

/* The record handed out last could not be stored, and no more will be taken. The listing names it
   and every record after it, and the links that are not made. `stoppedAt` receives, NUL-ended
   and cut to `size`, where it stopped: "individual @I7@ on line 57". */
LIBRARY_EXPORT void TRELOXSTOPIMPORT(char* stoppedAt, int16_t size);

/* The notes file had room for only the first `kept` of the `total` characters of the notes of
   the record handed out last, which went to the notes of that individual. The listing says so. */
LIBRARY_EXPORT void TRELOXLISTNOTESCUT(int32_t rin, int32_t kept, int32_t total);

/* Names that differ only in capitals are one name, spelt as it was stored last. Storing the record
   handed out last has respelt the name `stored` as `respelt`, which every record now shows. The
   listing says so. */
LIBRARY_EXPORT void TRELOXLISTRESPELLING(const char* stored, const char* respelt);

/* The database took back all that the import stored. The listing says so. */
LIBRARY_EXPORT void TRELOXIMPORTUNDONE(void);

/* Export, in this order. 1: written; 0: a write failed or the user quit.

   Cross-references are a letter and the record number, by which the notes are found. Dates in the
   caller's record are turned to capitals, and blanks in its names to underscores. */

LIBRARY_EXPORT int16_t TRELOXSETHEADERRECORD(const GedcomHeaderRecord* header);
LIBRARY_EXPORT int16_t TRELOXSETSUBMITRECORD(const GedcomSubmitRecord* submitter);
LIBRARY_EXPORT int16_t TRELOXSETINDIVRECORD(GedcomIndivRecord* individual, const char* xref);
/* Links the individual written last to a family, as a spouse or as a child. */
LIBRARY_EXPORT int16_t TRELOXSETINDIVREL(const char* xref, int16_t asSpouse);
LIBRARY_EXPORT int16_t TRELOXSETMARRRECORD(GedcomMarrRecord* family, const char* xref);
LIBRARY_EXPORT int16_t TRELOXSETTRAILERRECORD(void);

/* The marks of an export's selection: a byte for each record, 0 for not selected. */

enum { TMPREC_MARR, TMPREC_INDIV };

/* Call it after opening an export and before the first mark. 1: ready. */
LIBRARY_EXPORT int16_t TRELOXINITTMPFILES(int32_t highestRin, int32_t highestMrin);
/* 1: marked; 0: the number is out of range. */
LIBRARY_EXPORT int16_t TRELOXADDTMPREC(int32_t number, int16_t mark, int16_t which);
LIBRARY_EXPORT int16_t TRELOXGETTMPREC(int32_t number, int16_t which);

/* Two first-in, first-out queues for the walks that make a selection. */

enum { QUEUE_ANCESTORS, QUEUE_DESCENDANTS };

/* The new number of entries; 0 when the queue could not grow. */
LIBRARY_EXPORT int32_t TRELOXADDQUEUE(const ExportQueueEntry* entry, int16_t queue);
/* The first entry, valid until it is removed; null when the queue is empty. */
LIBRARY_EXPORT const ExportQueueEntry* TRELOXGETQUEUE(int16_t queue);
LIBRARY_EXPORT void TRELOXREMOVEQUEUE(int16_t queue);
