/* Backup, restore, check and repair. Each tells the user its own outcome. */
#pragma once

#include "platform/c_interface.h"

/* Copies the database, which is open or quick-opened, into a backup set. Returns 0 when the user
   kept a previous set, else the answer to the last message: No only when the user would not back
   up into the database's own directory. */
LIBRARY_EXPORT int16_t DLLBACKUPDBFILES(const char* backupDirectory, const char* databaseDirectory);

/* Replaces the database by a backup set, or leaves it as it was. The caller opens it again either
   way. Returns 0 when the first disk was not supplied, else the answer to the last message. */
LIBRARY_EXPORT int16_t DLLRESTOREDBFILES(const char* databaseDirectory,
                                         const char* backupDirectory);

/* Checks, and with `repair` mends, the database in checkDirectory; `other` says that it is not the
   open one. 1: every check ran; 0: stopped. */
LIBRARY_EXPORT int16_t DLLCHECKDBFILES(const char* openDirectory, const char* checkDirectory,
                                       const char* reportPath, int16_t repair, int16_t other);

/* Compares the header of each main file with its length, and with `repair` makes them agree.
   Without `quiet`, the user is told of each mismatch. A repair also drops a delete chain that
   would keep the database from opening. 1: done; 0: stopped. */
LIBRARY_EXPORT int16_t DLLDOCHECKFILESIZES(const char* directory, int16_t repair, int16_t quiet);

LIBRARY_EXPORT int32_t STATUSDIALOGPROC(ProgressWork work, void* context);
LIBRARY_EXPORT int32_t CHECKSTATUSDIALOGPROC(ProgressWork work, void* context);
