/* The links between individuals and marriages. */
#pragma once

#include "platform/c_interface.h"

enum {
    REL_SPOUSES = 101,
    REL_MARRIAGES,
    REL_PARENTS,
    REL_FATHER,
    REL_MOTHER,
    REL_HUSBAND,
    REL_WIFE,
    REL_CHILDREN,
    REL_OLDERSIB = 125
};

/* A person's marriages (REL_SPOUSES), fathers or mothers, or a marriage's children. -1 for a
   record that is not live or a damaged chain; checkOption tells the user of the damage. */
LIBRARY_EXPORT int32_t DLLGETRELATIONCOUNT(int32_t n, int16_t relation, int16_t checkOption);

/* Fills `numbers` and returns 1, or returns 0.
   REL_SPOUSES    of a marriage: husband, wife
   REL_CHILDREN   of a marriage: at most `count`, the youngest at numbers[count - 1]
   REL_MARRIAGES  of a person: at most `count`, in order
   REL_PARENTS    of a person: their marriage, father, mother
   REL_OLDERSIB   of a person: the next older sibling */
LIBRARY_EXPORT int16_t DLLGETRELATION(int32_t n, int16_t relation, int32_t count, int32_t* numbers);

/* Makes b the father, mother, husband or wife of a, in marriage mrin or, for 0, in a new one,
   and returns that marriage. REL_CHILDREN makes b the youngest child of mrin and returns 0.
   Whoever held the place before, and a child's former parents, are unlinked. -1: refused. */
LIBRARY_EXPORT int32_t DLLSETRELATION(int32_t a, int32_t b, int16_t relation, int32_t mrin);

/* Takes person a out of marriage b, or a's father or mother out of theirs. 0: done; -1: refused. */
LIBRARY_EXPORT int16_t DLLUNSETRELATION(int32_t a, int32_t b, int16_t relation);

/* Removes every link of a record, and an individual's notes. 0: done; -1: refused. */
LIBRARY_EXPORT int16_t DLLUNLINKRIN(int32_t n, int16_t store);

/* Puts a person's marriages (REL_MARRIAGES), or a marriage's children (REL_CHILDREN, oldest
   first), in the order given. 1: done; 0: refused. */
LIBRARY_EXPORT int16_t DLLSETORDER(int32_t n, const int32_t* numbers, int16_t relation,
                                   int32_t count);

LIBRARY_EXPORT int16_t DLLHASPARENTS(int32_t rin);
LIBRARY_EXPORT int16_t DLLHASCHILDREN(int32_t n, int16_t store);

/* With STORE_INDIV these two ask about the person's first marriage. */
LIBRARY_EXPORT int16_t DLLISMARSEALED(int32_t n, int16_t store);
LIBRARY_EXPORT int16_t DLLISCHILDORDDONE(int32_t n, int16_t store);
