/*
 * Turns header numbers and dates into the bytes kept in the files, and back. Header numbers are
 * decimal text padded with spaces. A date takes three bytes, high byte first with the year on top,
 * so comparing bytes puts dates in order; PackDate adds the span as a fourth.
 */
#include "corestore/records/layouts.h"

#include <algorithm>
#include <charconv>

namespace korveld {

std::string BackupNameOf(std::string_view recordFile) {
    return std::string(recordFile.substr(0, recordFile.rfind('.'))) + ".bak";
}

int64_t ReadHeaderField(const HeaderField& field) {
    // from_chars does not skip spaces itself. A blank field leaves the value 0.
    const char* digits = std::ranges::find_if(field, [](char c) { return c != ' '; });
    uint64_t value = 0;
    std::from_chars(digits, std::end(field), value);
    return static_cast<int64_t>(value);
}

void WriteHeaderField(HeaderField& field, int64_t value) {
    // to_chars writes digits only, so without this 7 written over 120 would read as 720.
    std::ranges::fill(field, ' ');
    std::to_chars(std::begin(field), std::end(field), value);
}

std::string HeaderRecord(size_t recordSize, int64_t count) {
    FileHeader header{.blank = ' '};
    WriteHeaderField(header.count, count);
    WriteHeaderField(header.deleteHead, 0);
    std::string record = std::string(BytesOf(header)) + ' ';
    // The rest of the record is filled with zero bytes.
    record.resize(recordSize);
    return record;
}

std::string EmptySideFile(std::string_view name) {
    if (name == kReportTitleFile) return HeaderRecord(kReportTitleRecordSize, 1);
    return HeaderRecord(sizeof(SubmitterFileRecord), 1).append(BytesOf(SubmitterFileRecord{}));
}

PackedOrdDate PackOrdDate(const DateValue& date) {
    // 17 May 1900 with qualifier 0 gives 0x76C2C4. A year outside 0 to 4095 loses its high bits.
    const uint32_t value = (date.year & 0xFFF) << 12 | (date.month & 31) << 7 |
                           (date.day & 31) << 2 | (date.qualifier & 3);
    return {{static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
             static_cast<uint8_t>(value)}};
}

DateValue UnpackOrdDate(PackedOrdDate packed) {
    const uint32_t value = packed.bytes[0] << 16 | packed.bytes[1] << 8 | packed.bytes[2];
    return {.year = static_cast<int16_t>(value >> 12),
            .month = static_cast<int16_t>(value >> 7 & 31),
            .day = static_cast<int16_t>(value >> 2 & 31),
            .qualifier = static_cast<int16_t>(value & 3)};
}

PackedDate PackDate(const DateValue& date) {
    return {PackOrdDate(date), static_cast<uint8_t>(date.span)};
}

DateValue UnpackDate(PackedDate packed) {
    DateValue date = UnpackOrdDate(packed.date);
    date.span = packed.span;
    return date;
}

}  // namespace korveld
