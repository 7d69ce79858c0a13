// How notes lie in the notes file. The data areas of a chain of blocks form one stream of short
// lines: a flag byte (1 starts a paragraph, 0 continues one), the characters, and a NUL.
//
// Between two lines of a paragraph the text either breaks or runs on with a blank, and the reader
// tells which from the lengths of the lines, as it always has. Where that judgement would be wrong,
// or the text runs on without a blank (a word longer than a line), the first line ends with a joint
// byte, which is not part of the text. Lines that end in none read as they always did.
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

// Joint bytes: the last byte of a line that the next one continues.
inline constexpr char kRunsOn = 2;       // The text runs on into the next line without a blank.
inline constexpr char kBreaksAfter = 3;  // The text has a line break after this line.

inline bool IsJoint(char c) {
    return c == kRunsOn || c == kBreaksAfter;
}

// The bytes that mark the stream's lines, which no text may hold: the NUL, the paragraph flag and
// the joint bytes.
inline bool IsStreamMark(char c) {
    return c == '\0' || c == '\1' || IsJoint(c);
}

// What stands in the text between a stored line and the one before it.
enum class NoteJoint : uint8_t { Paragraph, LineBreak, Blank, None };

struct NoteLine {
    bool startsParagraph = false;
    std::string text;  // Without its joint byte.
    NoteJoint joint = NoteJoint::Paragraph;
};

// Wraps running text into the stream. CR LF, and CR or LF alone, each end a line. Only what the
// stream cannot hold is lost: line breaks at the start and end, all but one of a run of empty
// lines, and the stream's marks.
std::string EncodeNotes(std::string_view text);

// The stream of paragraphs that follow others: where notes have a stored line, EncodeNotes of
// them, kParagraphBreak and the text is EncodeNotes of the notes followed by this.
std::string EncodeFollowingNotes(std::string_view text);

// The stored lines of a stream that starts at the beginning of a block. None is empty.
std::vector<NoteLine> DecodeNoteLines(std::string_view stream);

// Running text again, with what stands between the lines.
std::string JoinNoteLines(const std::vector<NoteLine>& lines);

}  // namespace korveld
