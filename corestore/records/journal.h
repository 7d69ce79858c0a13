#pragma once

#include <span>
#include <string>

#include "corestore/records/record_file.h"
#include "platform/file.h"

namespace korveld {

// Makes a write to several places of the record files all or nothing. Before the write, what it
// will overwrite is put into a file beside them; if the write fails, or the process dies during
// it, those bytes are put back, at once or by the next open.
class Journal {
public:
    using Files = std::span<RecordFileBase* const>;

    explicit Journal(Files files) : files_(files) {}

    static std::string PathIn(const std::string& directory);

    // Undoes the write that an earlier run left unfinished, if there is one.
    [[nodiscard]] bool Open(const std::string& directory);
    void Close();

    // These two stand around the write. With `sync`, it also outlasts a power failure.
    [[nodiscard]] bool Begin(bool sync);
    [[nodiscard]] bool End(bool sync);
    // Undoes the write that has begun and not ended, if there is one. When this fails too, the
    // journal stays, and no other write can begin until it has succeeded.
    bool RollBack();
    bool IsPending() const { return !undo_.empty(); }

private:
    bool Void();

    Files files_;
    std::string path_;
    platform::File file_;
    std::string undo_;
};

}  // namespace korveld
