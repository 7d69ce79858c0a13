#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/file.h"

namespace platform {

// The lines of a text file, read from it only when asked for: opening costs a quick scan and a
// few bytes a line, whatever the file's size. A long line is never held whole: its characters
// are read from the file a part at a time. The file stays open, so that removing it changes
// nothing here. Each line is UTF-8 where it can be, else stored text.
class TextFileLines {
public:
    // Lines longer than this, in bytes, are long.
    static constexpr int64_t kLongLine = 8192;

    // False when the file cannot be read; the reason is in LastError().
    bool Open(const std::string& path);

    // A file that ends with a line end ends with an empty line.
    int64_t Count() const { return count_; }
    // The length of the longest line: of a long line in characters, as it is read through for
    // them; of the others in the columns they show, or, across the scan's pieces, in bytes.
    int64_t Longest() const;
    bool IsLong(int64_t number) const { return long_.contains(number); }
    // In characters, without the line end.
    int Length(int64_t number) const;
    // Without its line end. A line that the file no longer holds is empty.
    QString Line(int64_t number) const;
    // At most `count` characters of the line, from `from` on.
    QString Text(int64_t number, int from, int count) const;

private:
    struct Block {
        int64_t first = -1;
        std::vector<QString> lines;  // Long lines are left empty here.
    };

    // Where each run of characters of a long line begins.
    struct Mark {
        uint64_t byte = 0;
        int64_t character = 0;
    };

    struct LongLine {
        uint64_t start = 0;
        uint64_t bytes = 0;  // Without the LF.
    };

    struct LongLineText {
        uint64_t bytes = 0;  // Without the line end.
        int64_t length = 0;
        bool utf8 = false;
        std::vector<Mark> marks;  // Of UTF-8 text only.
    };

    const Block& BlockOf(int64_t number) const;
    void ReadLines(uint64_t begin, uint64_t end, bool beforeLongLine, Block& block) const;
    const LongLineText& TextOf(int64_t number) const;

    File file_;
    uint64_t size_ = 0;
    int64_t count_ = 0;
    int64_t longestShort_ = 0;           // In columns; across the pieces, in bytes.
    std::vector<uint64_t> blockStarts_;  // Where every block of lines begins.
    std::map<int64_t, LongLine> long_;   // By line number.
    mutable std::vector<Block> cache_;   // The blocks read last, the latest first.
    // Measured when a long line is first read.
    mutable std::map<int64_t, LongLineText> longText_;
};

}  // namespace platform
