/* The life of the open database.

   Every call that changes the database is all or nothing, also when the process is killed during
   it. When one is refused because a file is full or damaged or a write failed, the library has
   already told the user why. */
#pragma once

#include <stddef.h>

#include "platform/c_interface.h"

/* Makes an empty database in an existing directory, in place of any that is there. 0: nothing
   was changed. A database that is open, here or in another process, is never replaced. */
LIBRARY_EXPORT int16_t DLLCREATEDBFILE(const char* directory);

/* Whether the four main files, or their backup files, are all there. */
LIBRARY_EXPORT int16_t DLLDOESDBEXIST(const char* directory, int16_t backupFlag);

/* Whether any of the files that hold the user's records is there, such as what is left of a
   database that has lost one of its main files. */
LIBRARY_EXPORT int16_t DLLHASRECORDFILES(const char* directory);

/* Closes any open database first. 1: open; 0: a file is missing, read-only or held by another
   process (then the platform's LastError() is EWOULDBLOCK); -1: the files are damaged. */
LIBRARY_EXPORT int16_t DLLOPENDBFILE(const char* directory);

/* 0: something could not be written. The database is closed either way. */
LIBRARY_EXPORT int16_t DLLCLOSEDBFILE(void);

/* With flushing on, a change is on the disk when its call returns. With flushing off, changes
   gather in memory and are written together, all or none, by the next flush or close or with the
   first change made after flushing is on again. Returns flag. */
LIBRARY_EXPORT int16_t DLLENABLEFILEFLUSH(int16_t flag);

/* Writes what has gathered and syncs the files. 0: that failed, and the changes that could not
   be written are undone. */
LIBRARY_EXPORT int16_t DLLFLUSHDBFILE(void);

/* The changes made between these two reach the disk together, all or none, whatever the flushing.
   Groups nest: the outermost end writes them, or, when any end of the group was given keep 0,
   takes them all back. The end returns 0 when the writing failed. */
LIBRARY_EXPORT void DLLBEGINCHANGEGROUP(void);
LIBRARY_EXPORT int16_t DLLENDCHANGEGROUP(int16_t keep);

/* Open and close the four main files alone, however damaged, for a backup or a size repair.
   Opening returns 1 for success; closing returns 0 for success. */
LIBRARY_EXPORT int16_t DLLQUICKOPENFILES(const char* directory);
LIBRARY_EXPORT int16_t DLLQUICKCLOSEFILES(void);

/* A descriptor to read the individuals (1) or notes (2) file with, until the next flush or
   close; 0 for anything else. */
enum { FILEHANDLE_INDIV = 1, FILEHANDLE_NOTES = 2 };
LIBRARY_EXPORT int32_t DLLGETFILEHANDLE(int16_t which);

/* Does nothing. */
LIBRARY_EXPORT void DLLCHECKCURRENTDIR(const char* path);

/* Zero-filled memory, to be given back with free(). */
LIBRARY_EXPORT void* DLLALLOC(size_t count, size_t size);

LIBRARY_EXPORT int32_t DELCOUNTDIALOGPROC(ProgressWork work, void* context);
