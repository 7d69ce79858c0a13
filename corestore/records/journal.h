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

    static constexpr std::string_view kFileName = "~MFUNDO.TMP";
    static std::string PathIn(const std::string& directory);

    enum class Replay {
        Done,
        Failed,
        Unfit,    // Its numbers or length do not fit the files.
        Foreign,  // Somebody who may not write the files could have written it.
    };
    // Undoes the write that an earlier run left unfinished, if there is one. A journal that is
    // Unfit or Foreign is left as it is.
    [[nodiscard]] Replay Open(const std::string& directory);
    // Why the journal that Open found is Foreign.
    const std::string& Distrust() const { return distrust_; }
    void Close();

    // These two stand around the write, which must be synced before End. Each waits for the disk,
    // so that what they stand for outlasts a power failure.
    [[nodiscard]] bool Begin();
    [[nodiscard]] bool End();
    // Undoes the write that has begun and not ended, if there is one. When this fails too, the
    // journal stays, and no other write can begin until it has succeeded.
    bool RollBack();
    bool IsPending() const { return !undo_.empty(); }

private:
    bool Void();
    platform::File MakeFile() const;
    std::string GuardedPath() const;

    Files files_;
    std::string path_;
    platform::File file_;
    std::string undo_;
    std::string distrust_;
};

}  // namespace korveld
