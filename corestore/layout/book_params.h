#pragma once

#include <cstdint>

#include "corestore/korveld/book_pages.h"
#include "platform/device_context.h"

namespace korveld {

enum class BookKind { Ahnentafel, ModifiedRegister };

// A page's height is counted in units of half a line.
inline constexpr int kUnitsPerLine = 2;

// The arguments of DETERMINEAHNENPAGES and DETERMINEMODREGPAGES.
struct BookParams {
    BookKind kind;
    bool countOnly;
    int32_t startRin;
    bool sourceNotes;
    bool otherNotes;
    bool embedNotes;
    const NoteTagNode* controlTags;
    bool index;
    bool newPage;
    int16_t suffixKind;
    bool suppressMrin;
    bool capitalSurname;
    int16_t generations;
    int16_t repeatMode;
    int textWidth;
    int linesPerPage;
    platform::Font notesFont;

    bool HasNotes() const { return sourceNotes || otherNotes; }
    bool HasAppendix() const { return HasNotes() && !embedNotes; }
};

}  // namespace korveld
