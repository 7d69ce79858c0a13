/*
 * Gives C callers a directory with room for work files, and a warning that explains why a file
 * could not be opened. The first gathers temporary directories and mounted volumes, measures a
 * volume once, and copies the chosen path into the caller's buffer. The second looks the error
 * code up in a table of texts.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "corestore/korveld/work_files.h"
#include "corestore/shared/boundary.h"
#include "platform/path.h"
#include "platform/text.h"
#include "platform/volume.h"

namespace {

struct ErrorText {
    int16_t code;
    const char* text;
};

// Searched by code, not by position, because the codes have gaps: 14, 37 to 49 and 73 to 79 come
// out as "Unknown error".
constexpr ErrorText kErrorTexts[] = {
    {1, "Invalid function"},
    {2, "File not found"},
    {3, "Path not found"},
    {4, "Too many open files"},
    {5, "Access denied"},
    {6, "Invalid handle"},
    {7, "Arena trashed"},
    {8, "Not enough memory"},
    {9, "Invalid block"},
    {10, "Bad environment"},
    {11, "Bad format"},
    {12, "Invalid access"},
    {13, "Invalid data"},
    {15, "Invalid drive"},
    {16, "Current directory"},
    {17, "Not same device"},
    {18, "No more files"},
    {19, "Write protect error"},
    {20, "Bad unit"},
    {21, "Not ready"},
    {22, "Bad command"},
    {23, "CRC error"},
    {24, "Bad length"},
    {25, "Seek error"},
    {26, "Not MS-DOS disk"},
    {27, "Sector not found"},
    {28, "Out of paper"},
    {29, "Write fault"},
    {30, "Read fault"},
    {31, "General failure"},
    {32, "Sharing violation"},
    {33, "Lock violation"},
    {34, "Wrong disk"},
    {35, "File control block unavailable"},
    {36, "Sharing buffer exceeded"},
    {50, "Not supported"},
    {51, "Remote not listed"},
    {52, "Duplicate name"},
    {53, "Bad netpath"},
    {54, "Network busy"},
    {55, "Device does not exist"},
    {56, "Too many commands"},
    {57, "Adaptor hardware error"},
    {58, "Bad network response"},
    {59, "Unexpected network error"},
    {60, "Bad remote adaptor"},
    {61, "Print queue full"},
    {62, "No spool space"},
    {63, "Print cancelled"},
    {64, "Netname deleted"},
    {65, "Network access denied"},
    {66, "Bad device type"},
    {67, "Bad network name"},
    {68, "Too many names"},
    {69, "Too many sessions"},
    {70, "Sharing paused"},
    {71, "Request not accepted"},
    {72, "Redirection paused"},
    {80, "File exists"},
    {81, "Duplicate file control block"},
    {82, "Cannot make"},
    {83, "Interrupt 24 failure"},
    {84, "Out of structures"},
    {85, "Already assigned"},
    {86, "Invalid password"},
    {87, "Invalid parameter"},
    {88, "Net write fault"},
};

struct Candidate {
    std::string directory;
    // Stays 0 when no usable directory was found.
    uint64_t freeBytes = 0;
};

// The order is a preference, since Choose stops at the first directory with room enough.
std::vector<std::string> CandidateDirectories() {
    std::vector<std::string> directories = platform::TemporaryDirectories();
    for (const platform::Volume& volume : platform::MountedVolumes()) {
        if (!volume.removable) directories.push_back(volume.mountPoint);
    }
    return directories;
}

// Only the first usable directory on each volume is considered.
Candidate Choose(uint64_t needed, size_t longestPath) {
    Candidate roomiest;
    std::set<std::string> measured;
    for (std::string& directory : CandidateDirectories()) {
        if (directory.size() > 1 && directory.ends_with('/')) directory.pop_back();
        if (directory.size() > longestPath || !platform::IsWritableDirectory(directory)) continue;
        const std::optional<platform::Volume> volume = platform::VolumeOf(directory);
        // A volume counts as measured only once a directory on it has passed the tests above, so
        // an unwritable one does not use up its volume.
        if (!volume || !measured.insert(volume->mountPoint).second) continue;
        if (volume->freeBytes > roomiest.freeBytes) roomiest = {directory, volume->freeBytes};
        // The volumes before this one fell short, so it is already the roomiest: with 500 needed
        // and 300, 200, 800 and 900 free, 800 is taken. If none suffices, the roomiest is
        // returned.
        if (volume->freeBytes >= needed && volume->freeBytes > 0) break;
    }
    return roomiest;
}

}  // namespace

// The result can be less than `needed`, so the caller has to compare. It is capped at 32 bits: 6
// GiB free gives 4294967295. On 0 the buffer is left as it was. maxLen includes the terminator,
// hence the limit of maxLen - 1 for the path.
uint32_t GETUSABLEPATH(char* path, int32_t maxLen, uint32_t needed) {
    if (!path || maxLen <= 0) return 0;
    return korveld::Guarded(0, [&]() -> uint32_t {
        const Candidate chosen = Choose(needed, maxLen - 1);
        if (chosen.freeBytes > 0) path[chosen.directory.copy(path, maxLen - 1)] = '\0';
        return std::min<uint64_t>(chosen.freeBytes, UINT32_MAX);
    });
}

// Code 5 is shown as "5 - Access denied". Null names become empty text. The result is the answer
// to the warning, or Ok when an exception was caught.
int16_t FILEERROROUT(int16_t code, const char* operation, const char* fileLabel) {
    const auto* known = std::ranges::find(kErrorTexts, code, &ErrorText::code);
    return static_cast<int16_t>(korveld::Guarded(platform::Answer::Ok, [&] {
        return platform::Warn(
            platform::Format("Unexpected error in %s\nwhile trying to open %s:\n\n%d - %s",
                             operation ? operation : "", fileLabel ? fileLabel : "", code,
                             known != std::end(kErrorTexts) ? known->text : "Unknown error"),
            "File Open Error");
    }));
}
