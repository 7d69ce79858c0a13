/*
 * Checks how TextFileLines splits a file into lines, decodes them and measures them. Each test
 * writes bytes it has built itself, opens the file and compares counts, lengths and text with
 * expectations worked out apart from the class. The files mix UTF-8 with stored single-byte text,
 * since the encoding is settled line by line, and place lines across the points where reading goes
 * on in another piece.
 */
#include "platform/qt/text_file_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/qt_text.h"
#include "platform/text.h"
#include "tests/platform/qt/long_line.h"
#include "tests/support/database_test.h"

namespace platform {
namespace {

using namespace test;

// Long enough that the scan reads it in more than one piece, with lines across the seam.
std::string NumberedLine(int number) {
    const std::string stored = number % 3 == 0 ? "Ren\xE9\x65" : number % 3 == 1 ? "Łucja" : "Ann";
    return Format("line %06d %s ", number, stored.c_str()) + std::string(number % 97, '.');
}

QString Shown(int number) {
    const std::string line = NumberedLine(number);
    // Only the Łucja lines are UTF-8; the others go through the stored encoding.
    return number % 3 == 1 ? QString::fromStdString(line) : FromStored(line);
}

class TextFileLinesTest : public MachineTest {};

TEST_F(TextFileLinesTest, EveryLineComesBackAsTheFileHoldsIt) {
    constexpr int kLines = 30000;
    std::string text;
    for (int number = 0; number < kLines; ++number) text += NumberedLine(number) + "\r\n";
    // The lines average about 68 bytes, so the file has about 2 MB and passes the first megabyte.
    ASSERT_GT(text.size(), 1u << 20);
    WriteFile(PathOf("big.lst"), text);

    TextFileLines lines;
    ASSERT_TRUE(lines.Open(PathOf("big.lst")));
    // The text ends in a line break, which leaves an empty line after it: 30000 breaks make 30001
    // lines. Numbers outside that range give empty text.
    ASSERT_EQ(lines.Count(), kLines + 1);
    EXPECT_EQ(lines.Line(kLines), "");
    EXPECT_EQ(lines.Line(kLines + 1), "");
    EXPECT_EQ(lines.Line(-1), "");
    // Going backwards, then jumping about the multiples of 64 and back to 0, shows that a line
    // does not depend on which one was read before.
    for (int number = kLines - 1; number >= 0; --number) {
        ASSERT_EQ(lines.Line(number), Shown(number)) << number;
    }
    for (const int number : {0, 63, 64, 65, 17000, 127, 128, 0, kLines - 1}) {
        EXPECT_EQ(lines.Line(number), Shown(number)) << number;
    }
}

TEST_F(TextFileLinesTest, ShortFilesAndFilesThatChange) {
    // An empty file still has one empty line. Both \n and \r\n end a line, while a lone \r stays
    // part of it.
    const struct {
        const char* text;
        std::vector<QString> lines;
    } cases[] = {
        {"", {""}},
        {"one", {"one"}},
        {"one\n\ntwo\r\n", {"one", "", "two", ""}},
        {"a\rb\r\n\r\n", {"a\rb", "", ""}},
    };
    for (const auto& c : cases) {
        WriteFile(PathOf("short.lst"), c.text);
        TextFileLines lines;
        ASSERT_TRUE(lines.Open(PathOf("short.lst")));
        ASSERT_EQ(lines.Count(), std::ssize(c.lines)) << c.text;
        for (size_t line = 0; line < c.lines.size(); ++line)
            EXPECT_EQ(lines.Line(line), c.lines[line]);
    }

    // One object serves both parts, so a failed Open() must leave it fit for another.
    TextFileLines lines;
    EXPECT_FALSE(lines.Open(PathOf("missing.lst")));
    WriteFile(PathOf("shrinks.lst"), "one\ntwo\nthree\n");
    ASSERT_TRUE(lines.Open(PathOf("shrinks.lst")));
    WriteFile(PathOf("shrinks.lst"), "on");
    EXPECT_EQ(lines.Line(0), "on");
    EXPECT_EQ(lines.Line(2), "");
}

// So that the view scrolls as far as the widest line reaches, and no further.
TEST_F(TextFileLinesTest, TheLongestLineIsCountedInColumns) {
    std::string accented;
    for (int i = 0; i < 300; ++i) accented += "\u00E9";
    // Columns are UTF-16 units, not bytes: 300 accented letters take 600 bytes but lose to 350
    // plain ones, and two four-byte characters make 4. In the last case the wide line starts 100
    // bytes before the first megabyte ends, so 50 of its letters lie before that point and 250
    // after it.
    const struct {
        std::string text;
        int64_t longest;
    } cases[] = {
        {"ab\r\n" + accented + "\r\n", 300},
        {accented + "\n" + std::string(350, 'x') + "\n" + accented, 350},
        {std::string(300, '\xE9') + "\r\n", 300},  // Stored text, a byte a character.
        {"\xF0\x9D\x84\x9E\xF0\x9D\x84\x9E\n", 4},
        // Across the point where the scan reads on.
        {std::string((1 << 20) - 100, '\n') + accented + "\n", 300},
    };
    for (const auto& one : cases) {
        WriteFile(PathOf("wide.lst"), one.text);
        TextFileLines lines;
        ASSERT_TRUE(lines.Open(PathOf("wide.lst")));
        EXPECT_EQ(lines.Longest(), one.longest) << one.text.substr(0, 20);
    }
}

TEST_F(TextFileLinesTest, LongLinesAreReadAPartAtATime) {
    const std::string utf8 = LongUtf8Line();
    // Six bytes at a time, this stops at 20004.
    std::string stored;
    while (stored.size() < 20000) stored += "Ren\xE9\x65 ";
    std::vector<std::string> written(70, "short");
    for (const int number : {1, 2, 63, 64}) written[number] = number % 2 ? stored : utf8;
    written.push_back(stored);
    std::string text;
    // The last line gets no break, so that a long line ending with the file is tried too. The
    // address tells it from equal lines earlier on.
    for (const std::string& line : written) text += line + (&line == &written.back() ? "" : "\r\n");
    WriteFile(PathOf("long.lst"), text);

    TextFileLines lines;
    ASSERT_TRUE(lines.Open(PathOf("long.lst")));
    ASSERT_EQ(lines.Count(), std::ssize(written));
    const QString wholeUtf8 = QString::fromStdString(utf8);
    EXPECT_EQ(lines.Longest(), wholeUtf8.size());
    for (int64_t number = 0; number < lines.Count(); ++number) {
        const std::string& line = written[number];
        const QString whole = line == utf8 ? wholeUtf8 : FromStored(line);
        // The short lines have 5 bytes; everything else in this file is long.
        EXPECT_EQ(lines.IsLong(number), line.size() > 5) << number;
        ASSERT_EQ(lines.Length(number), whole.size()) << number;
        // Compared inside ASSERT_TRUE, so a failure does not print megabytes of text.
        ASSERT_TRUE(lines.Line(number) == whole) << number;
    }
    const int length = static_cast<int>(wholeUtf8.size());
    // The positions lie on either side of 16384 and of 1 << 20, and at the line's end, where mid()
    // gives an empty text.
    for (const int from : {0, 16383, 16384, (1 << 20) - 3, (1 << 20) - 2, (1 << 20) - 1, 2'000'001,
                           length - 7, length - 1, length}) {
        EXPECT_EQ(lines.Text(2, from, 1500), wholeUtf8.mid(from, 1500)) << from;
    }
    EXPECT_EQ(lines.Text(2, length - 6, 100), "finale");
    EXPECT_EQ(lines.Text(3, 0, 9), "short");
    // Asking for more than is left gives the rest: 20004 - 19996 = 8 characters, "e Renée ".
    EXPECT_EQ(lines.Text(1, 19996, 100), FromStored(stored.substr(19996)));
}

}  // namespace
}  // namespace platform
