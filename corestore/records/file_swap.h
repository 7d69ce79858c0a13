#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"

namespace korveld {

// Keeps other processes out of a database directory, also while its files are being replaced.
// The result is not open when somebody else has the directory.
platform::File LockDirectory(const std::string& directory);

// Replaces whole record files, all or none. The new ones are first made beside the old ones, and
// those are only set aside until the last new one is in place. The caller holds the directory.
class FileSwap {
public:
    explicit FileSwap(std::string directory) : directory_(std::move(directory)) {}
    FileSwap(const FileSwap&) = delete;
    FileSwap& operator=(const FileSwap&) = delete;
    ~FileSwap();

    // Undoes a swap that an earlier run left unfinished, and clears away what it left.
    [[nodiscard]] static bool Recover(const std::string& directory);

    // The path at which to write, and sync, the new form of one of kRecordFiles.
    std::string Stage(std::string_view recordFile);
    [[nodiscard]] bool Commit();

private:
    bool SwapIn(std::string_view recordFile);

    std::string directory_;
    std::vector<std::string_view> staged_;
};

}  // namespace korveld
