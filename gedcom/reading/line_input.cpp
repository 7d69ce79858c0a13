/*
 * Splits a file into lines through one buffer that Pending refills once it is used up. The
 * buffer's file offset plus the position in it is where reading stands, and each step keeps that
 * sum right. A failed read leaves the buffer empty and stops further reading.
 */
#include "gedcom/reading/line_input.h"

#include <algorithm>
#include <optional>

namespace trelox {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

LineInput::LineInput(const std::string& path, size_t bufferSize)
    : file_(platform::File::Open(path, platform::File::Mode::Read)), bufferSize_(bufferSize) {
    if (IsOpen() && Pending().starts_with(kByteOrderMark)) {
        position_ += kByteOrderMark.size();
        byteOrderMark_ = true;
    }
}

bool LineInput::StartsAsUtf16() {
    // Byte-order marks of either order, and the "0" of "0 HEAD" in either order.
    constexpr std::string_view kStarts[] = {"\xFF\xFE",
                                            "\xFE\xFF",
                                            {"0\0", 2},
                                            {"\0"
                                             "0",
                                             2}};
    // After a UTF-8 mark the offset is 3, so the start stays empty and matches nothing.
    const std::string_view start = Offset() == 0 ? Pending().substr(0, 2) : std::string_view();
    return std::ranges::find(kStarts, start) != std::end(kStarts);
}

void LineInput::Seek(uint64_t offset) {
    // With 100 bytes buffered from offset 4096, 4106 gives position 10 and 4196 the buffer's end,
    // where Pending refills.
    if (offset >= bufferOffset_ && offset - bufferOffset_ <= buffer_.size()) {
        position_ = offset - bufferOffset_;
        return;
    }
    buffer_.clear();
    bufferOffset_ = offset;
    position_ = 0;
}

bool LineInput::ReadLine(std::string& line) {
    line.clear();
    lastLength_ = 0;
    for (std::string_view bytes = Pending(); !bytes.empty(); bytes = Pending()) {
        const size_t length =
            std::ranges::find_if(bytes, [](char c) { return c == '\r' || c == '\n'; }) -
            bytes.begin();
        // The line never grows past the limit, so the subtraction cannot wrap; the excess is still
        // counted and passed over.
        line.append(bytes.substr(0, std::min(length, kMaxLineLength - line.size())));
        position_ += length;
        lastLength_ += length;
        if (length == bytes.size()) continue;

        ++position_;
        // Skip goes through Pending, so an LF is found even when the CR was the buffer's last
        // byte.
        if (bytes[length] == '\r') Skip("\n");
        return true;
    }
    // A last line without a line end still counts, but not one broken off by a failed read.
    return lastLength_ > 0 && !failed_;
}

std::string_view LineInput::Pending() {
    if (position_ == buffer_.size() && !failed_) {
        // Moves the used bytes into the offset before the buffer is overwritten, so Offset() stays
        // the same.
        bufferOffset_ += position_;
        position_ = 0;
        buffer_.resize(bufferSize_);
        const std::optional<size_t> count =
            file_.ReadAt(bufferOffset_, buffer_.data(), bufferSize_);
        buffer_.resize(count.value_or(0));
        failed_ = !count;
    }
    return std::string_view(buffer_).substr(position_);
}

void LineInput::Skip(std::string_view expected) {
    if (Pending().starts_with(expected)) position_ += expected.size();
}

}  // namespace trelox
