/*
 * Checks how note text is cut into printed lines and how source notes are found in it. Widths come
 * from a page whose characters are all equally wide, so the expected cuts can be worked out by
 * counting characters.
 */
#include "corestore/korveld/note_lines.h"

#include <gtest/gtest.h>

#include "tests/reports/support/recorded_page.h"

namespace {

// Every character is ten units wide.
class FixedPitchPage : public test::RecordedPage {
public:
    int TextWidth(std::string_view text) const override {
        return 10 * static_cast<int>(text.size());
    }
};

// In "one two three" the space after a word is kept but not measured: a width of 70 takes "one two
// " and 69 only "one ". Only the pair of carriage return and line feed ends a line. A word that is
// too long is cut between characters, and at least one character is taken even when none fits, so
// a caller that moves on by the result always advances.
TEST(NoteLines, ALineEndsAtItsBreakOrAfterTheLastWordThatFits) {
    const struct {
        const char* text;
        int width;
        const char* line;
    } kCases[] = {
        {"", 100, ""},
        {"\r\nnext", 100, ""},
        {"one two\r\nthree", 200, "one two"},
        {"one two three", 130, "one two three"},
        {"one two three", 120, "one two "},
        {"one two three", 70, "one two "},
        {"one two three", 69, "one "},
        {"one\rtwo\nthree", 200, "one\rtwo\nthree"},
        {"unbreakable word", 50, "unbre"},
        {" unbreakable", 50, " unbr"},
        {"wide", 9, "w"},
        {"wide", -1, "w"},
    };
    FixedPitchPage page;
    for (const auto& [text, width, line] : kCases) {
        // The estimate of the line's length never changes the answer.
        for (const int estimate : {0, 1, 6, 13, 87}) {
            EXPECT_EQ(std::string(text, EXTRACTNOTELINE(text, &page, width, estimate)), line)
                << '"' << text << "\" in " << width << ", estimate " << estimate;
        }
    }
}

// Paragraphs are parted by an empty line, and the mark must be the first character. The result
// points at the mark, or is null when there is none.
TEST(NoteLines, ASourceNoteIsAParagraphThatBeginsWithAnExclamationMark) {
    EXPECT_STREQ(FINDNEXTSOURCENOTE("!first\r\n\r\n!second"), "!first\r\n\r\n!second");
    EXPECT_STREQ(FINDNEXTSOURCENOTE("plain\r\n\r\nplain\r\n\r\n!third"), "!third");
    EXPECT_EQ(FINDNEXTSOURCENOTE("Hello!\r\n!same paragraph\r\n\r\n !indented"), nullptr);
    EXPECT_EQ(FINDNEXTSOURCENOTE(""), nullptr);
}

}  // namespace
