#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"

namespace korveld {

inline constexpr std::string_view kLockFile = "~MFLOCK.LCK";

// Keeps other processes out of a database directory, also while its files are being replaced.
struct DirectoryLock {
    bool IsTaken() const { return file.IsOpen(); }

    // Not open when somebody else has the directory; LastError() is then EWOULDBLOCK. Otherwise
    // the user has been told why it could not be had.
    platform::File file;
};

DirectoryLock LockDirectory(const std::string& directory);

// Replaces whole files, all or none. The new ones are first made beside the old ones, and those
// are only set aside until the last new one is in place. Files are named as in kRecordFiles.
class FileSwap {
public:
    enum class Target { Database, BackupSet };

    explicit FileSwap(std::string directory, Target target = Target::Database)
        : directory_(std::move(directory)), target_(target) {}
    FileSwap(const FileSwap&) = delete;
    FileSwap& operator=(const FileSwap&) = delete;
    ~FileSwap();

    // What to do with a file of a swap that somebody who may not write the files could have made:
    // refuse it, by name, or remove it where the user may.
    enum class Strangers { Refuse, Remove };

    // Undoes a swap that an earlier run left unfinished, and clears away what it left. This comes
    // before the files are read or replaced. Only files that those who may write the record files
    // made are acted on; each stranger removed is told of in a line of `removed`. Whatever fails
    // is told to the user.
    [[nodiscard]] bool Recover(std::optional<Strangers> strangers = std::nullopt,
                               std::vector<std::string>* removed = nullptr) const;

    // The path at which to write, and sync, the file's new form.
    std::string Stage(std::string_view recordFile);
    [[nodiscard]] bool Commit();

    std::string PathOf(std::string_view recordFile) const;

private:
    std::string WorkPath(std::string_view name, const char* extension) const;
    std::string MarkerPath() const { return WorkPath("swap", ".TMP"); }
    std::string NewPath(std::string_view recordFile) const { return WorkPath(recordFile, ".TMP"); }
    std::string OldPath(std::string_view recordFile) const { return WorkPath(recordFile, ".OLD"); }
    bool SetAside(std::string_view recordFile, const std::string& path) const;
    bool SwapIn(std::string_view recordFile, const std::string& path) const;
    bool AdmitLeftovers(Strangers strangers, std::vector<std::string>* removed) const;
    bool Undo() const;
    std::string StrangerText(const std::string& path, const std::string& distrust,
                             const std::string& failure = {}) const;
    bool RefuseStuck(const std::string& path, const char* action) const;

    std::string directory_;
    Target target_;
    std::vector<std::string_view> staged_;
};

}  // namespace korveld
