#include "corestore/maintenance/backup.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "corestore/korveld/maintenance.h"
#include "corestore/maintenance/backup_set.h"
#include "corestore/records/file_swap.h"
#include "corestore/records/library.h"
#include "platform/path.h"
#include "platform/private_files.h"
#include "platform/volume.h"

namespace korveld {
namespace {

struct Source {
    std::string_view name;
    std::string path;
    std::string bytes;
};

using Sources = std::vector<Source>;

// Reads the files of a database for a backup, and tells why it could not.
class SourceReader {
public:
    std::optional<Sources> Read(const std::string& directory) {
        // Files that the library does not hold are held for the reading, so that nobody is
        // halfway through changing them.
        RecordStore borrowed;
        RecordStore* files = FilesIn(directory);
        // A flush that fails has told the user so, and that the last changes were not saved.
        if (files == &OpenDatabase().store && !OpenDatabase().Flush()) return std::nullopt;
        if (!files && !borrowed.Open(directory)) {
            return borrowed.HasToldWhy() ? std::nullopt : Fail(OpenFailureText(borrowed));
        }
        if (!files) files = &borrowed;

        Sources sources;
        for (const std::string_view name : kRecordFiles) {
            const bool main = std::ranges::find(kMainFiles, name) != std::end(kMainFiles);
            std::string path = platform::FindFile(directory, name);
            std::optional<std::string> bytes = main ? ReadMain(*files, name) : ReadSide(path, name);
            if (!bytes) return std::nullopt;
            sources.push_back({name, std::move(path), std::move(*bytes)});
        }
        return sources;
    }

    // Why the last Read gave nothing; empty when the user has been told already.
    const std::string& Failure() const { return failure_; }

private:
    std::nullopt_t Fail(std::string why) {
        failure_ = std::move(why);
        return std::nullopt;
    }

    std::nullopt_t CannotRead(const std::string& path) { return Fail(Unreadable(path)); }

    // Through the store's own handle, which no other file can take the place of. A file longer
    // than a header and as many records as a word can number is no file of a database.
    std::optional<std::string> ReadMain(RecordStore& files, std::string_view name) {
        RecordFileBase* const inOrder[] = {&files.individuals, &files.marriages, &files.names,
                                           &files.notes};
        RecordFileBase& main =
            *inOrder[std::ranges::find(kMainFiles, name) - std::begin(kMainFiles)];
        const platform::File& file = main.File();
        const uint64_t largest = uint64_t{MAX_RECORD_NUMBER + 1} * main.RecordSize();
        const auto tooLong = [&] {
            return Fail(AboutFile(file.Path(),
                                  "is longer than any file of a database can be.\n\nRun "
                                  "Check/Repair to check the database, or restore it from a "
                                  "backup"));
        };
        const std::optional<uint64_t> size = file.Size();
        if (!size) return CannotRead(file.Path());
        if (*size > largest) return tooLong();
        // A byte more than the file may hold shows one that grew meanwhile.
        std::optional<std::string> bytes = file.ReadStart(largest + 1);
        if (!bytes) return CannotRead(file.Path());
        if (bytes->size() > largest) return tooLong();
        return bytes;
    }

    // A side file carries only what its layout holds, whatever its length claims. What a link
    // there leads to is not the database's to copy, so it counts as missing, as does anything
    // that is no file.
    std::optional<std::string> ReadSide(const std::string& path, std::string_view name) {
        std::string empty = EmptySideFile(name);
        const platform::File file = platform::File::Open(path, platform::File::Mode::ReadHere);
        if (file.IsOpen()) {
            std::optional<std::string> bytes = file.ReadStart(empty.size());
            return bytes ? bytes : CannotRead(path);
        }
        const int error = platform::LastError();
        if (error == ENOENT || error == ELOOP || !platform::FileExists(path)) return empty;
        return CannotRead(path);
    }

    std::string failure_;
};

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
        // What could not be put back as it was has been told of, by name.
        if (!set_->Recover()) return false;
        if (std::ranges::none_of(kRecordFiles, exists)) return true;
        // It may be the only good copy of a database that has been damaged since.
        return platform::ConfirmChange(
            "A previous backup already exists\nDo you want to overwrite it?", kBackupTitle);
    }

    // The previous set stays until the new one is whole.
    bool WriteBeside(const Sources& sources, platform::Progress& progress) {
        for (const Source& source : sources) {
            ShowCopying(progress, source.path, set_->PathOf(source.name));
            if (WritePart(set_->Stage(source.name), source, source.bytes, false) !=
                source.bytes.size()) {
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
    // disk is none, and the part is marked as continued. The part is made afresh, for the user
    // alone, and once whole is let open to no more than the source file is.
    static std::optional<size_t> WritePart(const std::string& path, const Source& source,
                                           std::string_view bytes, bool mayContinue) {
        platform::File part = platform::MakeOwnFile(path);
        const bool begun = part.IsOpen() && part.WriteAt(0, BytesOf(kLastPart));
        const size_t written = begun ? part.WriteSomeAt(sizeof kLastPart, bytes) : 0;
        if (!begun || written < bytes.size()) {
            if (!mayContinue || platform::LastError() != ENOSPC) return std::nullopt;
            if (written == 0)
                return platform::RemoveFile(path) ? std::optional(written) : std::nullopt;
            if (!part.WriteAt(0, BytesOf(kContinued))) return std::nullopt;
        }
        return part.Sync() && platform::GiveAccessOf(part, source.path) && part.Close()
                   ? std::optional(written)
                   : std::nullopt;
    }

    bool WriteParts(const Source& source) {
        for (std::string_view rest = source.bytes;;) {
            const std::string path = set_->PathOf(source.name);
            const std::optional<size_t> written = WritePart(path, source, rest, true);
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
    return platform::ConfirmChange(
        destination +
            "\n\nThis is the database's own directory. A backup here is lost with the database "
            "itself.\n\nDo you want to back up into it all the same?",
        kBackupTitle, platform::Icon::Warning);
}

platform::Answer ReportFailure(const std::string& why) {
    return platform::Warn("Backup failed to complete" + (why.empty() ? "" : "\n\n" + why),
                          kBackupFailedTitle);
}

bool IsFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

// On a fixed disk the new set is written beside the previous one, which stays until it is whole.
platform::Answer ReportNoRoom(const std::string& destination) {
    const bool previous = std::ranges::any_of(kRecordFiles, [&](std::string_view name) {
        return platform::FileExists(platform::FindFile(destination, BackupNameOf(name)));
    });
    return platform::Warn(
        "Not enough disk space to complete backup\n\n" +
            (previous ? "The previous backup in\n" + destination + "\nis as it was."
                      : std::string("No backup was made.")),
        kBackupFailedTitle);
}

}  // namespace

std::optional<platform::Answer> BackUp(const std::string& database,
                                       const std::string& destination) {
    // No is the answer to that question alone, so that the caller can offer the choice again.
    if (!MayBackUpBeside(database, destination)) return platform::Answer::No;
    SourceReader reader;
    const std::optional<Sources> sources = reader.Read(database);
    if (!sources && reader.Failure().empty()) return platform::Answer::Ok;
    if (!sources) return ReportFailure(reader.Failure());
    const std::optional<platform::Volume> volume = platform::VolumeOf(destination);
    if (!volume) return ReportFailure({});
    const bool fits = volume->freeBytes >= SizeOfSet(*sources);
    if (!fits && !volume->removable) return ReportNoRoom(destination);
    if (!SetWriter(destination).MayOverwrite()) return std::nullopt;

    int error = 0;
    // A file of the set that was refused is named in the one message that tells of the failure.
    platform::HeldRefusal refusal;
    const bool done = RunUnder(STATUSDIALOGPROC, [&](platform::Progress& progress) {
        const platform::BusyCursor busy;
        if (fits) {
            SetWriter beside(destination);
            if (beside.WriteBeside(*sources, progress)) return true;
            error = platform::LastError();
        }
        // Files take up whole blocks, so a set that seemed to fit can still prove too large.
        const bool tooLarge = !fits || IsFull(error);
        if (!tooLarge || !volume->removable) return false;
        const bool written = SetWriter(destination).WriteAcrossDisks(*sources, progress);
        error = platform::LastError();
        return written;
    });
    if (done) return platform::Inform("Backup complete", kBackupTitle);
    if (!volume->removable && IsFull(error)) return ReportNoRoom(destination);
    return ReportFailure(refusal.Take());
}

}  // namespace korveld
