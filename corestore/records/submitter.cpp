#include "corestore/records/submitter.h"

#include <cstring>
#include <string_view>
#include <utility>

#include "corestore/records/layouts.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"

namespace korveld {
namespace {

constexpr size_t kRecordSize = sizeof(SubmitterFileRecord);
constexpr size_t kFileSize = 2 * kRecordSize;  // The header and the submitter.

// A link in its place leads to no submitter, but to a file that is not the database's to pass on.
std::string ReadFile(const std::string& path) {
    if (platform::IsSymbolicLink(path)) return EmptySideFile(kSubmitterFile);
    const std::string bytes = platform::ReadFileStart(path, kFileSize).value_or("");
    return bytes.size() == kFileSize ? bytes : EmptySideFile(kSubmitterFile);
}

// A file that holds more than the header and the submitter keeps the rest as it is, so only the
// submitter is written, in place. It lies within the file's first 512 bytes, a sector that a disk
// writes whole or not at all. A file that another name shares is not written through.
platform::File OpenLongerFile(const std::string& path) {
    if (platform::FileSize(path) <= kFileSize || platform::IsSymbolicLink(path)) return {};
    platform::File file = platform::File::Open(path, platform::File::Mode::ReadWrite);
    return file.LinkCount() == 1 ? std::move(file) : platform::File();
}

SubmitterRecord Terminated(const SubmitterRecord& record) {
    SubmitterRecord copy{};
    platform::SetField(copy.name, platform::FieldText(record.name));
    for (size_t line = 0; line < std::size(copy.address); ++line) {
        platform::SetField(copy.address[line], platform::FieldText(record.address[line]));
    }
    platform::SetField(copy.phone, platform::FieldText(record.phone));
    return copy;
}

}  // namespace

SubmitterRecord ReadSubmitterRecord(const std::string& directory) {
    const std::string bytes = ReadFile(platform::FindFile(directory, kSubmitterFile));
    SubmitterRecord record{};
    std::memcpy(&record, &bytes[kRecordSize], sizeof record);
    return Terminated(record);
}

bool WriteSubmitterRecord(const std::string& directory, const SubmitterRecord& record) {
    const std::string path = platform::FindFile(directory, kSubmitterFile);
    std::string bytes = ReadFile(path);
    bytes.replace(kRecordSize, sizeof record, BytesOf(Terminated(record)));
    platform::File longer = OpenLongerFile(path);
    if (longer.IsOpen()) {
        return longer.WriteAt(kRecordSize, std::string_view(bytes).substr(kRecordSize)) &&
               longer.Sync();
    }
    return platform::ReplaceFile(path, bytes);
}

}  // namespace korveld
