/*
 * Wraps two of the store's calls, one that finds a directory for work files and one that reports
 * why a file could not be opened.
 */
#include "corestore/shared/work_files.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include "corestore/korveld/work_files.h"
#include "platform/file.h"

namespace korveld {
namespace {

struct ErrorCode {
    int system;
    int16_t code;
};

constexpr ErrorCode kErrorCodes[] = {{ENOENT, 2},  {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {EMFILE, 4},
                                     {ENFILE, 4},  {EACCES, 5},  {EPERM, 5},        {EISDIR, 5},
                                     {EBADF, 6},   {ENOMEM, 8},  {ENODEV, 15},      {EXDEV, 17},
                                     {EROFS, 19},  {ENXIO, 21},  {EBUSY, 32},       {EAGAIN, 33},
                                     {EEXIST, 80}, {ENOSPC, 82}, {EDQUOT, 82},      {EINVAL, 87}};
constexpr int16_t kGeneralFailure = 31;

}  // namespace

std::string UsableDirectory(uint64_t neededBytes) {
    std::string path(PATH_MAX, '\0');
    // A larger need is capped, not wrapped: 5 GiB is asked for as 4294967295 bytes.
    GETUSABLEPATH(path.data(), PATH_MAX, std::min<uint64_t>(neededBytes, UINT32_MAX));
    // The buffer starts as zeros, so a call that writes nothing leaves an empty path.
    path.resize(path.find('\0'));
    return path;
}

// Reads platform::LastError(), so call it before another file operation can change that.
void ReportOpenError(const char* operation, const char* fileLabel) {
    if (platform::LastError() == platform::kRefused) return;
    const auto* known = std::ranges::find(kErrorCodes, platform::LastError(), &ErrorCode::system);
    // An error that the table lacks, such as EIO, is reported as 31.
    FILEERROROUT(known != std::end(kErrorCodes) ? known->code : kGeneralFailure, operation,
                 fileLabel);
}

}  // namespace korveld
