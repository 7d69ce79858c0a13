/* An individual's notes: lines end with CR LF, and paragraphs with two of them. A paragraph whose
   first word ends with a colon is tagged with that word.

   With headGiven 0, n is a RIN. Otherwise n is the first block of a chain, or 0 for none, and the
   caller keeps track of the chain. */
#pragma once

#include "platform/c_interface.h"

typedef struct NoteTagNode {
    const char* tag; /* with its colon */
    const struct NoteTagNode* next;
} NoteTagNode;

/* The first block of the individual's notes, or 0. */
LIBRARY_EXPORT int32_t DLLISNOTES(int32_t rin);

/* The whole text, or the paragraphs that carry the tag. Give it back with DLLFREENOTES. */
LIBRARY_EXPORT char* DLLGETNOTES(int32_t n, int16_t headGiven);
LIBRARY_EXPORT char* DLLGETTAGNOTES(int32_t n, const char* tag, int16_t withTag, int16_t headGiven);
LIBRARY_EXPORT void DLLFREENOTES(char* text);

/* These return the first block of the new chain, 0 when no text is left, or -1 when refused: the
   old notes then stand. A null text removes the paragraphs that carry the tag. */
LIBRARY_EXPORT int32_t DLLSAVENOTES(int32_t n, const char* text, int16_t append, int16_t headGiven);
LIBRARY_EXPORT int32_t DLLSAVETAGNOTES(int32_t n, const char* text, const char* tag,
                                       int16_t headGiven);

/* How many characters from the start of the text DLLSAVENOTES, called with the same arguments,
   has room for in the notes file: all of them when the whole text fits. A shorter text ends at a
   blank or line break where it can. -1: the notes cannot be read. */
LIBRARY_EXPORT int32_t DLLFITNOTES(int32_t n, const char* text, int16_t append, int16_t headGiven);

/* 1 when the individual is left without notes. */
LIBRARY_EXPORT int16_t DLLDELETENOTES(int32_t rin);

/* The tag of every tagged paragraph, in order; null for none. Give it back with DLLFREENOTETAGS. */
LIBRARY_EXPORT NoteTagNode* DLLGETNOTETAGS(int32_t n, int16_t headGiven);
LIBRARY_EXPORT int16_t DLLFREENOTETAGS(NoteTagNode* first);

/* The first paragraph of the text that begins with none of the tags, in any letter case. Null when
   there is none, and for a null text or list. */
LIBRARY_EXPORT const char* DLLSKIPINVALIDNOTES(const char* text, const NoteTagNode* tags);
