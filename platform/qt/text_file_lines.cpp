#include "platform/qt/text_file_lines.h"

#include <QByteArrayView>
#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/qt/qt_text.h"

namespace platform {
namespace {

constexpr int64_t kBlockLines = 64;
constexpr size_t kCachedBlocks = 4;
constexpr size_t kScanBytes = size_t{1} << 20;
constexpr uint64_t kMarkBytes = 16384;
constexpr int kLongestSequence = 4;
constexpr unsigned char kFourByteLead = 0xF0;

// Our text files are UTF-8; a line that is not (a file of an older version, a file of another
// program) is taken as stored text.
QString Decode(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const QByteArrayView bytes(line.data(), std::ssize(line));
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : FromStored(line);
}

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The columns of a line as Decode shows it: a character beyond the first 65,536 takes two.
int64_t ColumnsOf(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!QByteArrayView(line.data(), std::ssize(line)).isValidUtf8()) return std::ssize(line);
    int64_t columns = 0;
    for (const char byte : line) {
        if (!IsContinuation(byte))
            columns += static_cast<unsigned char>(byte) >= kFourByteLead ? 2 : 1;
    }
    return columns;
}

}  // namespace

bool TextFileLines::Open(const std::string& path) {
    File file = File::Open(path, File::Mode::Read);
    if (!file.IsOpen()) return false;
    std::vector<uint64_t> starts = {0};
    std::map<int64_t, LongLine> longLines;
    std::string chunk(kScanBytes, '\0');
    uint64_t offset = 0;
    uint64_t lineStart = 0;
    int64_t ends = 0;
    int64_t longest = 0;
    // A line has no more columns than bytes. A short one that could be the widest is counted, so
    // that accented text does not seem twice as wide as it is; one that began in an earlier piece
    // is read again.
    const auto lineEnds = [&](uint64_t end, std::string_view piece) {
        const int64_t bytes = end - lineStart;
        if (bytes > kLongLine) {
            longLines[ends] = {lineStart, end - lineStart};
            return;
        }
        if (bytes <= longest) return;
        std::string earlier;
        if (lineStart < offset) {
            earlier.resize(bytes);
            earlier.resize(file.ReadAt(lineStart, earlier.data(), bytes).value_or(0));
        }
        const std::string_view line = lineStart < offset ? std::string_view(earlier)
                                                         : piece.substr(lineStart - offset, bytes);
        longest = std::max(longest, std::ssize(line) == bytes ? ColumnsOf(line) : bytes);
    };
    for (;;) {
        const std::optional<size_t> read = file.ReadAt(offset, chunk.data(), chunk.size());
        if (!read) return false;
        if (*read == 0) break;
        const char* const data = chunk.data();
        for (const char* at = data; const void* found = std::memchr(at, '\n', data + *read - at);) {
            const uint64_t end = offset + (static_cast<const char*>(found) - data);
            lineEnds(end, std::string_view(data, *read));
            lineStart = end + 1;
            if (++ends % kBlockLines == 0) starts.push_back(lineStart);
            at = static_cast<const char*>(found) + 1;
        }
        offset += *read;
    }
    lineEnds(offset, {});
    file_ = std::move(file);
    size_ = offset;
    count_ = ends + 1;
    longestShort_ = longest;
    blockStarts_ = std::move(starts);
    long_ = std::move(longLines);
    cache_.clear();
    longText_.clear();
    return true;
}

int64_t TextFileLines::Longest() const {
    int64_t longest = longestShort_;
    for (const auto& line : long_) longest = std::max<int64_t>(longest, Length(line.first));
    return longest;
}

int TextFileLines::Length(int64_t number) const {
    if (IsLong(number)) return static_cast<int>(TextOf(number).length);
    return static_cast<int>(Line(number).size());
}

QString TextFileLines::Line(int64_t number) const {
    if (number < 0 || number >= count_) return {};
    if (IsLong(number)) return Text(number, 0, Length(number));
    const Block& block = BlockOf(number);
    const size_t index = number - block.first;
    return index < block.lines.size() ? block.lines[index] : QString();
}

QString TextFileLines::Text(int64_t number, int from, int count) const {
    if (!IsLong(number)) return Line(number).mid(from, count);
    const LongLineText& text = TextOf(number);
    const int64_t begin = std::clamp<int64_t>(from, 0, text.length);
    const int64_t end = std::clamp<int64_t>(begin + std::max(count, 0), begin, text.length);
    const uint64_t start = long_.at(number).start;
    std::string bytes;
    const auto read = [&](uint64_t first, uint64_t last) {
        bytes.resize(last - first);
        bytes.resize(file_.ReadAt(start + first, bytes.data(), bytes.size()).value_or(0));
    };
    if (!text.utf8) {
        read(begin, end);
        return FromStored(bytes);
    }
    // From the run that holds the first character to the one that holds the last.
    const auto first = std::prev(std::ranges::upper_bound(text.marks, begin, {}, &Mark::character));
    const auto last = std::ranges::lower_bound(first, text.marks.end(), end, {}, &Mark::character);
    read(first->byte, last == text.marks.end() ? text.bytes : last->byte);
    return QString::fromUtf8(bytes).mid(begin - first->character, end - begin);
}

// A long line is read through once, in pieces, to learn its length and how to decode it.
const TextFileLines::LongLineText& TextFileLines::TextOf(int64_t number) const {
    const auto known = longText_.find(number);
    if (known != longText_.end()) return known->second;

    const LongLine& line = long_.at(number);
    LongLineText text{line.bytes, 0, true, {}};
    char last = 0;
    if (line.bytes > 0 && file_.ReadAt(line.start + line.bytes - 1, &last, 1) == 1 && last == '\r')
        --text.bytes;
    std::string chunk;
    for (uint64_t at = 0; at < text.bytes && text.utf8;) {
        chunk.resize(std::min<uint64_t>(kScanBytes + kLongestSequence, text.bytes - at));
        chunk.resize(file_.ReadAt(line.start + at, chunk.data(), chunk.size()).value_or(0));
        if (chunk.empty()) break;
        // Each piece but the last ends before a character, so that each is UTF-8 on its own.
        size_t end = std::min(chunk.size(), kScanBytes);
        for (int back = 0;
             back < kLongestSequence && end < chunk.size() && IsContinuation(chunk[end]); ++back) {
            --end;
        }
        text.utf8 = QByteArrayView(chunk.data(), std::ssize(chunk)).first(end).isValidUtf8();
        for (size_t index = 0; index < end && text.utf8; ++index) {
            const auto byte = static_cast<unsigned char>(chunk[index]);
            if (IsContinuation(chunk[index])) continue;
            if (text.marks.empty() || at + index - text.marks.back().byte >= kMarkBytes)
                text.marks.push_back({at + index, text.length});
            // A character beyond the first 65,536 takes two.
            text.length += byte >= kFourByteLead ? 2 : 1;
        }
        at += end;
    }
    if (!text.utf8) {
        text.marks.clear();
        text.length = static_cast<int64_t>(text.bytes);
    }
    if (text.marks.empty()) text.marks.push_back({});
    // Columns are counted in int.
    text.length = std::min<int64_t>(text.length, std::numeric_limits<int>::max());
    return longText_.emplace(number, std::move(text)).first->second;
}

const TextFileLines::Block& TextFileLines::BlockOf(int64_t number) const {
    const int64_t first = number - number % kBlockLines;
    const auto cached = std::ranges::find(cache_, first, &Block::first);
    if (cached != cache_.end()) {
        std::rotate(cache_.begin(), cached, cached + 1);
        return cache_.front();
    }

    const size_t index = first / kBlockLines;
    uint64_t begin = blockStarts_[index];
    const uint64_t end = index + 1 < blockStarts_.size() ? blockStarts_[index + 1] : size_;
    // The long lines are stepped over.
    Block block{first, {}};
    for (auto line = long_.lower_bound(first);
         line != long_.end() && line->first < first + kBlockLines; ++line) {
        ReadLines(begin, line->second.start, true, block);
        block.lines.emplace_back();
        begin = line->second.start + line->second.bytes + 1;
    }
    if (begin <= end) ReadLines(begin, end, false, block);
    if (cache_.size() == kCachedBlocks) cache_.pop_back();
    cache_.insert(cache_.begin(), std::move(block));
    return cache_.front();
}

// A file that has changed since it was scanned gives what it now holds there.
void TextFileLines::ReadLines(uint64_t begin, uint64_t end, bool beforeLongLine,
                              Block& block) const {
    std::string bytes(end - std::min(begin, end), '\0');
    bytes.resize(file_.ReadAt(begin, bytes.data(), bytes.size()).value_or(0));
    const std::string_view text = bytes;
    for (size_t at = 0; at <= text.size() && std::ssize(block.lines) < kBlockLines;) {
        const size_t lineEnd = std::min(text.find('\n', at), text.size());
        // What comes after the last LF before a long line is that line.
        if (beforeLongLine && lineEnd == text.size()) break;
        block.lines.push_back(Decode(text.substr(at, lineEnd - at)));
        at = lineEnd + 1;
    }
}

}  // namespace platform
