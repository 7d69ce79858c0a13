// How notes lie in the notes file. The data areas of a chain of blocks form one stream of short
// lines: a flag byte (1 starts a paragraph, 0 continues one), the characters, and a NUL.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "corestore/shared/word.h"

namespace korveld {

inline constexpr std::string_view kLineBreak = "\r\n";
inline constexpr std::string_view kParagraphBreak = "\r\n\r\n";

// Block n lies at byte n * sizeof(NotesBlock).
struct NotesBlock {
    Word next;
    char data[254];
};
static_assert(sizeof(NotesBlock) == 256);

struct NoteLine {
    bool startsParagraph = false;
    std::string text;
};

// Wraps running text into the stream.
std::string EncodeNotes(std::string_view text);

// The stored lines of a stream that starts at the beginning of a block. None is empty.
std::vector<NoteLine> DecodeNoteLines(std::string_view stream);

// Running text again: lines that were wrapped are joined, and the others keep their breaks.
std::string JoinNoteLines(const std::vector<NoteLine>& lines);

}  // namespace korveld
