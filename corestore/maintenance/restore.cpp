#include "corestore/maintenance/restore.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "corestore/korveld/database.h"
#include "corestore/maintenance/backup_set.h"
#include "corestore/records/library.h"
#include "corestore/records/replacement.h"
#include "platform/path.h"
#include "platform/volume.h"

namespace korveld {
namespace {

// Several times the largest record file there can be.
constexpr uint64_t kLargestPart = uint64_t{64} << 20;

class SetReader {
public:
    explicit SetReader(const std::string& directory)
        : set_(directory, FileSwap::Target::BackupSet) {}

    std::string PathOf(std::string_view name) const { return set_.PathOf(name); }

    // The record file, joined from all its parts.
    std::optional<std::string> Read(std::string_view name) {
        for (bool again = false; !IsThere(name); again = true) {
            diskNumber_ += again;
            if (!AskForDisk(InsertDiskText(diskNumber_), kRestoreTitle)) return std::nullopt;
        }
        std::string bytes;
        for (std::string part = ReadPart(name); !part.empty(); part = NextPart(name, part)) {
            bytes.append(part, sizeof kLastPart);
            if (part.front() == kLastPart) return bytes;
        }
        return std::nullopt;
    }

private:
    bool IsThere(std::string_view name) const { return platform::FileExists(PathOf(name)); }

    // A part comes with its marker, so an empty one means that none could be had.
    std::string ReadPart(std::string_view name) const {
        if (platform::FileSize(PathOf(name)) > kLargestPart) return "";
        std::string part = platform::ReadWholeFile(PathOf(name)).value_or("");
        if (!part.starts_with(kLastPart) && !part.starts_with(kContinued)) part.clear();
        return part;
    }

    std::string NextPart(std::string_view name, const std::string& previous) {
        const std::string prompt = InsertDiskText(++diskNumber_);
        const std::string missing = "Cannot open file\nInsert disk with file: " + PathOf(name);
        std::string part;
        // The same part once more means that the disk was not changed.
        do {
            if (!AskForDisk(prompt, kRestoreTitle)) return "";
            while (!IsThere(name)) {
                if (!AskForDisk(missing, kRestoreTitle, platform::Icon::Warning)) return "";
            }
            part = ReadPart(name);
        } while (part == previous);
        return part;
    }

    FileSwap set_;
    int diskNumber_ = 1;
};

// Only the main files have headers that say how long they are.
bool IsWhole(std::string_view name, std::string_view bytes) {
    constexpr size_t kSizes[] = {sizeof(IndivFileRecord), sizeof(MarrFileRecord), sizeof(NameNode),
                                 sizeof(NotesBlock)};
    const auto* main = std::ranges::find(kMainFiles, name);
    if (main == std::end(kMainFiles)) return true;
    if (bytes.size() < sizeof(FileHeader)) return false;
    const int64_t count = ReadHeaderField(reinterpret_cast<const FileHeader*>(bytes.data())->count);
    return bytes.size() == (count + 1) * kSizes[main - kMainFiles];
}

// A set made of a damaged database may still be all that the user has.
bool AcceptDamagedSet() {
    return platform::CurrentHost().Show(
               {"The files of this backup set are damaged or incomplete.\n\nRestore them anyway?",
                kRestoreTitle, platform::Icon::Warning, platform::Buttons::YesNo, true}) ==
           platform::Answer::Yes;
}

bool Replace(const std::string& database, const std::string& source) {
    const platform::BusyCursor busy;
    platform::Progress progress(CopyingLayout(kRestoreTitle));
    Replacement replacement(database);
    if (!replacement.IsPossible()) return false;

    SetReader reader(source);
    bool whole = true;
    for (const std::string_view name : kRecordFiles) {
        ShowCopying(progress, reader.PathOf(name), platform::FindFile(database, name));
        const std::optional<std::string> bytes = reader.Read(name);
        if (!bytes) return false;
        whole = whole && IsWhole(name, *bytes);
        if (platform::WriteWholeFile(replacement.Stage(name), *bytes)) continue;
        if (platform::LastError() == ENOSPC || platform::LastError() == EDQUOT) {
            platform::Warn("Not enough disk space to complete restore", kBackupFailedTitle);
        }
        return false;
    }
    return (whole || AcceptDamagedSet()) && replacement.Commit();
}

bool AwaitFirstDisk(const std::string& source) {
    const SetReader reader(source);
    while (!platform::FileExists(reader.PathOf(kIndivFile))) {
        if (!AskForDisk(
                "Insert disk with file " + reader.PathOf(kIndivFile) + " and click OK to continue.",
                kRestoreTitle)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<platform::Answer> Restore(const std::string& database, const std::string& source) {
    // A backup that was killed while it replaced a set may have left a mixture of the two.
    const bool unmixed = FileSwap(source, FileSwap::Target::BackupSet).Recover();
    const bool removable = platform::IsRemovable(source);
    if (removable && !AwaitFirstDisk(source)) return std::nullopt;
    if (!unmixed || (!removable && !DLLDOESDBEXIST(source.c_str(), 1))) {
        return platform::Warn(
            source + "\n\nA complete backup set does not exist in this directory.", kRestoreTitle);
    }
    if (OpenDatabase().Counts().individuals > 0 &&
        !platform::Confirm("Files in " + database + "\nwill be overwritten with files in " +
                               source + "\n\nDo you want to continue?",
                           kRestoreTitle)) {
        return platform::Answer::No;
    }
    DLLCLOSEDBFILE();
    return Replace(database, source)
               ? platform::Inform("Restore complete", kRestoreTitle)
               : platform::Warn("Restore failed to complete", "RESTORE FAILED");
}

}  // namespace korveld
