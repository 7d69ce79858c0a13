/* Where work files go, and the message for a file that would not open. */
#pragma once

#include "platform/c_interface.h"

/* Writes the first temporary directory with room for `needed` bytes, or else the one with the most
   room, into `path`, which holds maxLen bytes. Returns its free bytes, at most UINT32_MAX; 0 when
   there is no such directory. */
LIBRARY_EXPORT uint32_t GETUSABLEPATH(char* path, int32_t maxLen, uint32_t needed);

/* `code` is one of the program's file error codes; korveld::ReportOpenError finds it from errno. */
LIBRARY_EXPORT int16_t FILEERROROUT(int16_t code, const char* operation, const char* fileLabel);
