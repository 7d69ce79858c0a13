/* The Ahnentafel and the Modified Register: their entries, sentences, index and pages. The records
   belong to the library from DETERMINE to RELEASE. GETFGRSTACK gives a page's BookPage. */
#pragma once

#include "notes.h"

/* How someone is told who is met a second time: by a reference that ends the line, by a reference
   after which the line is followed again, or in full. */
enum { BOOKREPEAT_ELIMINATE, BOOKREPEAT_REFERENCE, BOOKREPEAT_FULL };

enum { BOOKSECTION_PERSONS, BOOKSECTION_NOTES, BOOKSECTION_INDEX };

enum {
    BOOKPART_HEADING, /* of the book, a generation, the appendix or the index */
    BOOKPART_TEXT,
    BOOKPART_NOTESHEADING,
    BOOKPART_NOTES,
    BOOKPART_POSTERITY /* the heading above a family's children */
};

/* Someone within an entry. Each field counts from 1: {0, 0, 0} is the entry's own person,
   {f, 0, 0} the spouse in family f, {f, c, 0} its child c, {f, c, m} that child's spouse m. */
typedef struct BookItem {
    int32_t family;
    int32_t child;
    int32_t marriage;
} BookItem;

/* Where someone's text, and their notes in the appendix, begin. 0: nowhere. */
typedef struct BookPageNumbers {
    int32_t text;
    int32_t notes;
} BookPageNumbers;

typedef struct BookFamilyRec {
    int32_t mrin;
    int32_t spouse;
    BookPageNumbers pages; /* of the spouse */
    int32_t childCount;
    struct BookChildRec* children;
} BookFamilyRec;

typedef struct BookChildRec {
    uint32_t number;
    int32_t rin;
    int16_t toldInPlace; /* has no entry of its own */
    int16_t repeat;
    BookPageNumbers pages;
    int32_t familyCount;
    BookFamilyRec* families; /* the same records as in its own entry, when it has one */
} BookChildRec;

/* One entry. Only those of the Ahnentafel have an MRIN, and only those of the register families. */
typedef struct BookNode {
    uint32_t number;
    /* The RIN. For someone met again, a number above every RIN (Ahnentafel) or 0 (register). */
    int32_t slot;
    int32_t rin;
    int32_t mrin;
    int32_t generation; /* from 1 */
    BookPageNumbers pages;
    int32_t familyCount;
    BookFamilyRec* families;
} BookNode;

/* Where a page begins. */
typedef struct BookPage {
    int32_t unit; /* a node, or on an index page an index entry */
    int32_t page;
    int32_t section;
    BookItem item;
    int32_t part;
    int32_t offset; /* in the part's text; for notes, from the start of the person's notes */
} BookPage;

typedef struct BookIndexRec {
    int32_t rin;
    BookItem item;
    int32_t node;
} BookIndexRec;

/* Where someone is told. All zero for one who is not. */
typedef struct BookDupRec {
    uint32_t number;
    int32_t generation;
    BookPageNumbers pages;
    int32_t node;
    BookItem item;
} BookDupRec;

/* The number of pages; 0 when there is no such individual, the page is too small for a book, or the
   book too large (the user has then been told). Sentences are measured in the font selected on
   `dc`. General notes whose first word is one of `tags`, which may be null, are left out.
   suffixKind is 0 for nothing after a name, 1 for the RIN, 2 for the ID. linesPerPage counts half
   lines. With countOnly the entries are gathered, and no page but the first is recorded. */
LIBRARY_EXPORT int32_t DETERMINEAHNENPAGES(
    int16_t countOnly, int32_t startRin, int16_t sourceNotes, int16_t otherNotes,
    int16_t embedNotes, const NoteTagNode* tags, int16_t index, int16_t newPage, int16_t suffixKind,
    int16_t suppressMrin, int16_t capitalSurname, int16_t generations, int16_t repeatMode,
    DeviceContextHandle dc, int32_t textWidth, int32_t linesPerPage, FontHandle notesFont);
LIBRARY_EXPORT int32_t DETERMINEMODREGPAGES(
    int16_t countOnly, int32_t startRin, int16_t sourceNotes, int16_t otherNotes,
    int16_t embedNotes, const NoteTagNode* tags, int16_t index, int16_t newPage, int16_t suffixKind,
    int16_t suppressMrin, int16_t capitalSurname, int16_t generations, int16_t repeatMode,
    DeviceContextHandle dc, int32_t textWidth, int32_t linesPerPage, FontHandle notesFont);
/* Of either book. */
LIBRARY_EXPORT void RELEASEAHNENPAGES(void);

/* These two count from 0, and give null past the end. The index is in name order. */
LIBRARY_EXPORT BookNode* GETAHNENMODNODE(int32_t n);
LIBRARY_EXPORT const BookIndexRec* GETAHNENMODIDX(int32_t n);
/* For a RIN, where the person is first told; for a node's slot, that node. Returns `buffer`. */
LIBRARY_EXPORT BookDupRec* GETAHNENMODDUP(int32_t slot, BookDupRec* buffer);

/* The sentences. `text` has room for BOOK_TEXT_SIZE bytes, which is more than the longest names and
   places can fill. Record numbers are shown as the database had them set at the last DETERMINE. */
enum { BOOK_TEXT_SIZE = 2048 };

/* A person's paragraph. The number and the marriage to tell may be 0. */
LIBRARY_EXPORT void FORMATAHNMODIND(int32_t rin, char* text, uint32_t number, int32_t mrin,
                                    int16_t suffixKind, int16_t suppressMrin,
                                    int16_t capitalSurname);
/* A marriage's paragraph, numbered unless `ordinal` is 0. Returns the spouse, or 0 for none. When
   there is nothing to tell, the text is not written. */
LIBRARY_EXPORT int32_t FORMATAHNMODSPOUSE(int32_t rin, char* text, int32_t mrin, int16_t suffixKind,
                                          int16_t suppressMrin, int16_t capitalSurname,
                                          int32_t ordinal);
/* "They had the following children:", or the same with their names. */
LIBRARY_EXPORT void FORMATMODPOSTERITYHDR(int32_t mrin, int16_t namesAgain, char* text,
                                          int16_t capitalSurname, int16_t lineBreaks);
/* The short form of a child who has an entry of its own. */
LIBRARY_EXPORT void FORMATMODABBREV(int32_t rin, char* text, int16_t suffixKind,
                                    int16_t capitalSurname);
