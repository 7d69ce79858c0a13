#include "corestore/records/submitter.h"

#include <cstring>

#include "corestore/records/layouts.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"

namespace korveld {
namespace {

constexpr size_t kRecordSize = sizeof(SubmitterFileRecord);

// A link in its place leads to no submitter, but to a file that is not the database's to pass on.
std::string ReadFile(const std::string& path) {
    if (platform::IsSymbolicLink(path)) return EmptySideFile(kSubmitterFile);
    const std::string bytes = platform::ReadWholeFile(path).value_or("");
    return bytes.size() >= 2 * kRecordSize ? bytes : EmptySideFile(kSubmitterFile);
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
    return platform::ReplaceFile(path, bytes);
}

}  // namespace korveld
