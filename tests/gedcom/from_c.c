/* A C program with no Host writes a file in the directory that it is given, and reads it back. */
#include <stdio.h>
#include <string.h>

#include "gedcom/trelox.h"

/* The comma makes the returned status 1 whatever fprintf gives. As the macro is an if without an
   else, an else written after it would bind to it. */
#define CHECK(condition) \
    if (!(condition)) return fprintf(stderr, "line %d: %s\n", __LINE__, #condition), 1

/* Gives the number behind the context only if a progress handle came too, so the 42 at the end
   proves that both arrived. */
static int32_t Answer(ProgressHandle progress, void* context) {
    return progress ? *(int32_t*)context : 0;
}

int main(int argc, char** argv) {
    CHECK(argc == 2);
    char path[4096];
    snprintf(path, sizeof path, "%s/from_c.ged", argv[1]);

    const GedcomHeaderRecord header = {.system = "C"};
    const GedcomSubmitRecord submitter = {.name = "Ann Reed"};
    GedcomIndivRecord person = {.given = {"Mary Ann"}, .surname = "Reed", .sex = 'F'};
    GedcomMarrRecord family = {.marriage = {.date = "1 May 1850"}};
    const ExportQueueEntry entry = {7, 1};
    CHECK(TRELOXSETEXPTYPE(EXPTYPE_GRENNOCK, EXPOPT_TYPE) == EXPTYPE_GRENNOCK);
    CHECK(TRELOXSETNOTESOPT(1, 5) == 3);
    CHECK(TRELOXOPENFILE(path, argv[1], 0) && TRELOXINITTMPFILES(7, 0));
    CHECK(TRELOXADDTMPREC(7, 4, TMPREC_INDIV) && TRELOXGETTMPREC(7, TMPREC_INDIV) == 4);
    CHECK(TRELOXADDQUEUE(&entry, QUEUE_ANCESTORS) && TRELOXGETQUEUE(QUEUE_ANCESTORS)->number == 7);
    TRELOXREMOVEQUEUE(QUEUE_ANCESTORS);
    CHECK(TRELOXSETHEADERRECORD(&header) && TRELOXSETSUBMITRECORD(&submitter));
    CHECK(TRELOXSETINDIVRECORD(&person, "I7") && TRELOXSETINDIVREL("F1", 1));
    CHECK(TRELOXSETMARRRECORD(&family, "F1") && TRELOXSETTRAILERRECORD() && TRELOXCLOSEFILE());

    /* Opened with 1 to read, after 0 to write. The individuals are taken first, up to the null
       that ends them, and then the families. */
    CHECK(TRELOXOPENFILE(path, argv[1], 1));
    const GedcomIndivRecord* read = TRELOXGETINDIVRECORD(1);
    CHECK(read && strcmp(read->given[0], "Mary Ann") == 0 && !TRELOXGETINDIVRECORD(2));
    const GedcomMarrRecord* marriage = TRELOXGETMARRRECORD(1);
    /* The month comes back in capitals: a date does not pass through the file letter for letter. */
    CHECK(marriage && strcmp(marriage->marriage.date, "1 MAY 1850") == 0);
    CHECK(TRELOXCLOSEFILE());

    int32_t answer = 42;
    CHECK(STATUSDIALOGPROC(Answer, &answer) == 42);
    return 0;
}
