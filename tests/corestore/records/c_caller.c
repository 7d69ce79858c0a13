/* Compiled as C, to hold the whole interface to that language. */
#include <string.h>

#include "corestore/korveld.h"

int32_t AddPersonFromC(const char* surname) {
    IndivRecord person;
    memset(&person, 0, sizeof person);
    strcpy(person.surname, surname);
    person.rin = DLLADDRECORD(STORE_INDIV);
    return DLLUPDATERECORD(person.rin, STORE_INDIV, &person, 1, 0) ? person.rin : 0;
}
