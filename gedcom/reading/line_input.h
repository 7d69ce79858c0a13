#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace trelox {

// The lines of one file, which may end with CR LF, LF or CR, read through a buffer.
class LineInput {
public:
    // More than the notes file can hold. The rest of a longer line is passed over.
    static constexpr size_t kMaxLineLength = size_t{16} << 20;

    static constexpr size_t kBufferSize = 64 * 1024;

    LineInput() = default;
    // Starts after the byte-order mark, if there is one.
    explicit LineInput(const std::string& path, size_t bufferSize = kBufferSize);

    bool IsOpen() const { return file_.IsOpen(); }
    bool HadByteOrderMark() const { return byteOrderMark_; }
    // Its first bytes are a UTF-16 byte-order mark, or a "0" in UTF-16.
    bool StartsAsUtf16();
    // The bytes after the line read last that are already at hand, up to the buffer's size.
    std::string_view Buffered() const { return std::string_view(buffer_).substr(position_); }
    // Where the next line starts.
    uint64_t Offset() const { return bufferOffset_ + position_; }
    void Seek(uint64_t offset);

    // False at the end of the file, and when it cannot be read.
    bool ReadLine(std::string& line);
    // Of the line read last, which may be longer than what was kept of it.
    uint64_t LastLength() const { return lastLength_; }
    bool Failed() const { return failed_; }

private:
    // The buffered bytes that are not yet taken; empty only at the end of the file.
    std::string_view Pending();
    void Skip(std::string_view expected);

    platform::File file_;
    size_t bufferSize_ = kBufferSize;
    bool byteOrderMark_ = false;
    std::string buffer_;
    uint64_t bufferOffset_ = 0;
    size_t position_ = 0;
    uint64_t lastLength_ = 0;
    bool failed_ = false;
};

}  // namespace trelox
