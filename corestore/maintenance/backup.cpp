#include "corestore/maintenance/backup.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "corestore/korveld/maintenance.h"
#include "corestore/maintenance/backup_set.h"
#include "corestore/records/file_swap.h"
#include "corestore/records/library.h"
#include "platform/path.h"
#include "platform/volume.h"

namespace korveld {
namespace {

struct Source {
    std::string_view name;
    std::string path;
    std::string bytes;
};

using Sources = std::vector<Source>;

// What a main file holds at most: a header and as many records as a word can number. A longer
// file is no file of a database, and is not read.
uint64_t LargestSize(std::string_view mainFile) {
    constexpr size_t kRecordSizes[] = {sizeof(IndivFileRecord), sizeof(MarrFileRecord),
                                       sizeof(NameNode), sizeof(NotesBlock)};
    const auto* main = std::ranges::find(kMainFiles, mainFile);
    return uint64_t{MAX_RECORD_NUMBER + 1} * kRecordSizes[main - std::begin(kMainFiles)];
}

std::optional<std::string> ReadMainFile(const std::string& path, uint64_t largest) {
    if (platform::FileSize(path) <= largest) return platform::ReadFileStart(path, largest);
    platform::Warn("The file\n" + path +
                       "\nis longer than any file of a database can be.\n\nRun Check/Repair to "
                       "check the database, or restore it from a backup.",
                   kBackupFailedTitle);
    return std::nullopt;
}

std::optional<Sources> ReadSources(const std::string& directory) {
    // Files that the library does not hold are held for the reading, so that nobody is halfway
    // through changing them.
    RecordStore borrowed;
    RecordStore* files = FilesIn(directory);
    if (files == &OpenDatabase().store && !OpenDatabase().Flush()) return std::nullopt;
    if (!files && !OpenOrWarn(borrowed, directory)) return std::nullopt;

    Sources sources;
    for (const std::string_view name : kRecordFiles) {
        std::string path = platform::FindFile(directory, name);
        const bool optional = name == kSubmitterFile || name == kReportTitleFile;
        // What a link leads to is not the database's to copy.
        const bool absent = !platform::FileExists(path) || platform::IsSymbolicLink(path);
        // A side file carries only what its layout holds, whatever its length claims.
        std::optional<std::string> bytes =
            !optional ? ReadMainFile(path, LargestSize(name))
            : absent  ? EmptySideFile(name)
                      : platform::ReadFileStart(path, EmptySideFile(name).size());
        if (!bytes) return std::nullopt;
        sources.push_back({name, std::move(path), std::move(*bytes)});
    }
    return sources;
}

uint64_t SizeOfSet(const Sources& sources) {
    uint64_t total = 0;
    for (const Source& source : sources) total += sizeof kLastPart + source.bytes.size();
    return total;
}

class SetWriter {
public:
    explicit SetWriter(const std::string& directory)
        : directory_(directory), set_(std::in_place, directory, FileSwap::Target::BackupSet) {}

    bool MayOverwrite() const {
        const auto exists = [this](auto name) { return platform::FileExists(set_->PathOf(name)); };
        if (set_->Recover() && std::ranges::none_of(kRecordFiles, exists)) return true;
        return platform::Confirm("A previous backup already exists\nDo you want to overwrite it?",
                                 kBackupTitle);
    }

    // The previous set stays until the new one is whole.
    bool WriteBeside(const Sources& sources, platform::Progress& progress) {
        for (const Source& source : sources) {
            ShowCopying(progress, source.path, set_->PathOf(source.name));
            if (WritePart(set_->Stage(source.name), source.bytes, false) != source.bytes.size()) {
                return false;
            }
        }
        return set_->Commit();
    }

    bool WriteAcrossDisks(const Sources& sources, platform::Progress& progress) {
        if (!ClearDisk()) return false;
        for (const Source& source : sources) {
            ShowCopying(progress, source.path, set_->PathOf(source.name));
            if (!WriteParts(source)) return false;
        }
        return platform::SyncDirectory(directory_);
    }

private:
    // How many of the bytes went into the part; nothing on a failure. With `mayContinue` a full
    // disk is none, and the part is marked as continued.
    static std::optional<size_t> WritePart(const std::string& path, std::string_view bytes,
                                           bool mayContinue) {
        platform::File part = platform::File::Open(path, platform::File::Mode::Create);
        const bool begun = part.IsOpen() && part.WriteAt(0, BytesOf(kLastPart));
        const size_t written = begun ? part.WriteSomeAt(sizeof kLastPart, bytes) : 0;
        if (!begun || written < bytes.size()) {
            if (!mayContinue || platform::LastError() != ENOSPC) return std::nullopt;
            if (written == 0)
                return platform::RemoveFile(path) ? std::optional(written) : std::nullopt;
            if (!part.WriteAt(0, BytesOf(kContinued))) return std::nullopt;
        }
        return part.Sync() && part.Close() ? std::optional(written) : std::nullopt;
    }

    bool WriteParts(const Source& source) {
        for (std::string_view rest = source.bytes;;) {
            const std::string path = set_->PathOf(source.name);
            const std::optional<size_t> written = WritePart(path, rest, true);
            if (!written) return false;
            if (platform::FileExists(path)) {
                lastPart_ = {path, platform::ModifiedTime(path).value_or(timespec{})};
                rest.remove_prefix(*written);
                if (rest.empty()) return true;
            }
            if (!NextDisk()) return false;
        }
    }

    bool IsLastDiskStillIn() const {
        const std::optional<timespec> time = platform::ModifiedTime(lastPart_.path);
        return time && time->tv_sec == lastPart_.time.tv_sec &&
               time->tv_nsec == lastPart_.time.tv_nsec;
    }

    bool NextDisk() {
        if (!platform::SyncDirectory(directory_)) return false;
        const std::string prompt = "This disk is full\n" + InsertDiskText(++diskNumber_);
        for (;;) {
            const std::optional<std::string> folder = AskForDisk(prompt, kBackupTitle, directory_);
            if (!folder) return false;
            const bool unchanged = platform::SameFile(*folder, directory_) && IsLastDiskStillIn();
            if (unchanged || !platform::DirectoryExists(*folder)) continue;
            directory_ = *folder;
            set_.emplace(directory_, FileSwap::Target::BackupSet);
            return MayOverwrite() && ClearDisk();
        }
    }

    bool ClearDisk() const {
        return std::ranges::all_of(
            kRecordFiles, [this](auto name) { return platform::RemoveFile(set_->PathOf(name)); });
    }

    struct Part {
        std::string path;
        timespec time;
    };

    std::string directory_;
    // FileSwap cannot be assigned, and each disk needs its own.
    std::optional<FileSwap> set_;
    int diskNumber_ = 1;
    Part lastPart_{};
};

// A copy beside the files is lost with them, and so protects against nothing.
bool MayBackUpBeside(const std::string& database, const std::string& destination) {
    if (!platform::SameFile(database, destination)) return true;
    const platform::Message question = {
        .text = destination +
                "\n\nThis is the database's own directory. A backup here is lost with the "
                "database itself.\n\nDo you want to back up into it all the same?",
        .title = kBackupTitle,
        .icon = platform::Icon::Warning,
        .buttons = platform::Buttons::YesNo,
        .defaultsToNo = true};
    return platform::CurrentHost().Show(question) == platform::Answer::Yes;
}

platform::Answer ReportFailure() {
    return platform::Warn("Backup failed to complete", kBackupFailedTitle);
}

}  // namespace

std::optional<platform::Answer> BackUp(const std::string& database,
                                       const std::string& destination) {
    // No is the answer to that question alone, so that the caller can offer the choice again.
    if (!MayBackUpBeside(database, destination)) return platform::Answer::No;
    const std::optional<Sources> sources = ReadSources(database);
    const std::optional<platform::Volume> volume = platform::VolumeOf(destination);
    if (!sources || !volume) return ReportFailure();
    const bool fits = volume->freeBytes >= SizeOfSet(*sources);
    if (!fits && !volume->removable) {
        return platform::Warn("Not enough disk space to complete backup", kBackupFailedTitle);
    }
    if (!SetWriter(destination).MayOverwrite()) return std::nullopt;

    const bool done = RunUnder(STATUSDIALOGPROC, [&](platform::Progress& progress) {
        const platform::BusyCursor busy;
        if (fits && SetWriter(destination).WriteBeside(*sources, progress)) return true;
        // Files take up whole blocks, so a set that seemed to fit can still prove too large.
        const bool tooLarge = !fits || platform::LastError() == ENOSPC;
        return tooLarge && volume->removable &&
               SetWriter(destination).WriteAcrossDisks(*sources, progress);
    });
    return done ? platform::Inform("Backup complete", kBackupTitle) : ReportFailure();
}

}  // namespace korveld
