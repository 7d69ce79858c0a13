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

constexpr char kRestoreFailedTitle[] = "RESTORE FAILED";

// Several times the largest record file there can be.
constexpr uint64_t kLargestPart = uint64_t{64} << 20;

constexpr char kIncompleteSet[] = "\n\nA complete backup set does not exist in this directory.";

enum class Outcome { Done, Failed, Declined, Incomplete, Held };

class SetReader {
public:
    SetReader(const std::string& directory, bool removable) : removable_(removable) {
        MoveTo(directory);
    }

    const std::string& Directory() const { return directory_; }
    std::string PathOf(std::string_view name) const { return set_->PathOf(name); }

    bool IsWhole() const {
        return std::ranges::all_of(kRecordFiles, [this](auto name) { return IsThere(name); });
    }
    // Whether a part was missing where no other disk could hold it.
    bool LacksPart() const { return lacksPart_; }

    // The record file, joined from all its parts.
    std::optional<std::string> Read(std::string_view name) {
        if (!IsThere(name)) {
            lacksPart_ = !removable_;
            // A file that the last disk had no room for begins on the next one.
            if (lacksPart_ || !Ask(InsertDiskText(++diskNumber_)) || !AwaitFile(name)) {
                return std::nullopt;
            }
        }
        std::string bytes;
        for (std::string part = ReadPart(name); !part.empty(); part = NextPart(name, part)) {
            bytes.append(part, sizeof kLastPart);
            if (part.front() == kLastPart) return bytes;
        }
        return std::nullopt;
    }

    // False for Cancel.
    bool Ask(std::string text, platform::Icon icon = platform::Icon::Information) {
        const std::optional<std::string> folder =
            AskForDisk(std::move(text), kRestoreTitle, directory_, icon);
        if (folder) MoveTo(*folder);
        return folder.has_value();
    }

private:
    void MoveTo(const std::string& directory) {
        directory_ = directory;
        set_.emplace(directory, FileSwap::Target::BackupSet);
    }

    bool IsThere(std::string_view name) const { return platform::FileExists(PathOf(name)); }

    // False for Cancel.
    bool AwaitFile(std::string_view name) {
        while (!IsThere(name)) {
            if (!Ask("Cannot open file\nInsert disk with file: " + PathOf(name),
                     platform::Icon::Warning)) {
                return false;
            }
        }
        return true;
    }

    // A part comes with its marker, so an empty one means that none could be had.
    std::string ReadPart(std::string_view name) const {
        if (platform::FileSize(PathOf(name)) > kLargestPart) return "";
        std::string part = platform::ReadWholeFile(PathOf(name)).value_or("");
        if (!part.starts_with(kLastPart) && !part.starts_with(kContinued)) part.clear();
        return part;
    }

    std::string NextPart(std::string_view name, const std::string& previous) {
        lacksPart_ = !removable_;
        if (lacksPart_) return "";
        const std::string prompt = InsertDiskText(++diskNumber_);
        std::string part;
        // The same part once more means that the disk was not changed.
        do {
            if (!Ask(prompt) || !AwaitFile(name)) return "";
            part = ReadPart(name);
        } while (part == previous);
        return part;
    }

    std::string directory_;
    // FileSwap cannot be assigned, and each disk needs its own.
    std::optional<FileSwap> set_;
    bool removable_;
    bool lacksPart_ = false;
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

Outcome Replace(const std::string& database, const std::string& source, bool removable) {
    const platform::BusyCursor busy;
    platform::Progress progress(CopyingLayout(kRestoreTitle));
    Replacement replacement(database);
    if (!replacement.IsPossible()) return replacement.IsHeld() ? Outcome::Held : Outcome::Failed;

    SetReader reader(source, removable);
    bool whole = true;
    for (const std::string_view name : kRecordFiles) {
        ShowCopying(progress, reader.PathOf(name), platform::FindFile(database, name));
        const std::optional<std::string> bytes = reader.Read(name);
        if (!bytes) return reader.LacksPart() ? Outcome::Incomplete : Outcome::Failed;
        whole = whole && IsWhole(name, *bytes);
        if (platform::WriteWholeFile(replacement.Stage(name), *bytes)) continue;
        if (platform::LastError() == ENOSPC || platform::LastError() == EDQUOT) {
            platform::Warn("Not enough disk space to complete restore", kBackupFailedTitle);
        }
        return Outcome::Failed;
    }
    if (!whole && !AcceptDamagedSet()) return Outcome::Declined;
    return replacement.Commit() ? Outcome::Done : Outcome::Failed;
}

// The folder where the first disk is.
std::optional<std::string> AwaitFirstDisk(const std::string& source) {
    SetReader reader(source, true);
    while (!platform::FileExists(reader.PathOf(kIndivFile))) {
        if (!reader.Ask("Insert disk with file " + reader.PathOf(kIndivFile) +
                        " and click OK to continue.")) {
            return std::nullopt;
        }
    }
    return reader.Directory();
}

}  // namespace

std::optional<platform::Answer> Restore(const std::string& database, const std::string& chosen) {
    const bool removable = platform::IsRemovable(chosen);
    const std::optional<std::string> first = removable ? AwaitFirstDisk(chosen) : chosen;
    if (!first) return std::nullopt;
    const std::string& source = *first;
    // A backup that was killed while it replaced a set may have left a mixture of the two.
    const bool unmixed = FileSwap(source, FileSwap::Target::BackupSet).Recover();
    if (!unmixed || (!removable && !SetReader(source, false).IsWhole())) {
        return platform::Warn(source + kIncompleteSet, kRestoreTitle);
    }
    if (OpenDatabase().Counts().individuals > 0 &&
        !platform::Confirm("Files in " + database + "\nwill be overwritten with files in " +
                               source + "\n\nDo you want to continue?",
                           kRestoreTitle)) {
        return platform::Answer::No;
    }
    DLLCLOSEDBFILE();
    switch (Replace(database, source, removable)) {
        case Outcome::Done:
            return platform::Inform("Restore complete", kRestoreTitle);
        case Outcome::Declined:
            return platform::Answer::No;
        case Outcome::Incomplete:
            return platform::Warn(source + kIncompleteSet, kRestoreTitle);
        case Outcome::Held:
            return platform::Warn(
                "Restore failed to complete\n\nAnother program has the database in " + database +
                    " open.",
                kRestoreFailedTitle);
        case Outcome::Failed:
            break;
    }
    return platform::Warn("Restore failed to complete", kRestoreFailedTitle);
}

}  // namespace korveld
