/* Cutting notes, and other running text, into printed lines. */
#pragma once

#include "platform/c_interface.h"

/* The end of the line that starts at `text`, measured in the font selected on `dc`: the line's
   CR LF or NUL, else the character after the last blank that fits into `width`, else the end of as
   much of one word as fits. A line that is not empty gives at least one character. `maxChars` is
   only an estimate of the line's length, at which the search begins. */
LIBRARY_EXPORT const char* EXTRACTNOTELINE(const char* text, DeviceContextHandle dc, int32_t width,
                                           int32_t maxChars);

/* The first paragraph of the text that begins with "!", or null. */
LIBRARY_EXPORT const char* FINDNEXTSOURCENOTE(const char* text);
