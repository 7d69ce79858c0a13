#pragma once

#include <optional>
#include <string>

#include "corestore/records/file_swap.h"

namespace korveld {

// Puts a whole new database in the place of whatever a directory holds, or changes nothing.
class Replacement {
public:
    explicit Replacement(std::string directory);

    // False when the database there is in use or may not be written.
    bool IsPossible() const { return swap_.has_value(); }
    // Whether another process has the database open.
    bool IsHeld() const { return held_; }
    // The path at which to write, and sync, each of kRecordFiles.
    std::string Stage(std::string_view recordFile) { return swap_->Stage(recordFile); }
    [[nodiscard]] bool Commit();

private:
    std::string directory_;
    DirectoryLock lock_;
    std::optional<FileSwap> swap_;
    bool held_ = false;
};

[[nodiscard]] bool CreateDatabase(const std::string& directory);

}  // namespace korveld
