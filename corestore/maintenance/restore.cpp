#include "corestore/maintenance/restore.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "corestore/korveld/database.h"
#include "corestore/maintenance/backup_set.h"
#include "corestore/records/library.h"
#include "corestore/records/replacement.h"
#include "platform/path.h"
#include "platform/private_files.h"
#include "platform/text.h"
#include "platform/volume.h"

namespace korveld {
namespace {

constexpr char kRestoreFailedTitle[] = "RESTORE FAILED";

// Several times the largest record file there can be.
constexpr uint64_t kLargestPart = uint64_t{64} << 20;

constexpr char kIncompleteSet[] = "\n\nA complete backup set does not exist in this directory.";

enum class Outcome { Done, Failed, Declined, Incomplete, Held, NoRoom };

// How a restore ended, and for a failure, what went wrong with which file.
struct Result {
    Outcome outcome;
    std::string why;
};

// A set from elsewhere may hold a folder or a pipe under the name of one of its files.
std::string Absent(const std::string& path) {
    return AboutFile(path, platform::NameIsTaken(path) ? "is not a file" : "is missing");
}

std::string Unreplaceable(const std::string& database) {
    return "The files in\n" + database + "\ncould not be replaced: " + platform::LastErrorText() +
           ".";
}

class SetReader {
public:
    // A part is restored only where an account that may write `recordFile` made it.
    SetReader(const std::string& directory, bool removable, std::string recordFile = {})
        : recordFile_(std::move(recordFile)), removable_(removable) {
        MoveTo(directory);
    }

    const std::string& Directory() const { return directory_; }
    std::string PathOf(std::string_view name) const { return set_->PathOf(name); }

    // The first file of the set that is not there, if one is not.
    std::optional<std::string> Missing() const {
        const auto* missing =
            std::ranges::find_if(kRecordFiles, [this](auto name) { return !IsThere(name); });
        if (missing == std::end(kRecordFiles)) return std::nullopt;
        return PathOf(*missing);
    }
    // Whether a part was missing where no other disk could hold it.
    bool LacksPart() const { return lacksPart_; }

    // Why the last Read gave nothing.
    const std::string& Failure() const { return failure_; }

    // The record file, joined from all its parts.
    std::optional<std::string> Read(std::string_view name) {
        if (!IsThere(name)) {
            lacksPart_ = !removable_;
            if (lacksPart_) return Fail(Absent(PathOf(name)));
            // A file that the last disk had no room for begins on the next one.
            if (!Ask(InsertDiskText(++diskNumber_)) || !AwaitFile(name)) return NotGiven(name);
        }
        std::string bytes;
        for (std::optional<std::string> part = ReadPart(name); part; part = NextPart(name, *part)) {
            bytes.append(*part, sizeof kLastPart);
            if (part->front() == kLastPart) return bytes;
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

    std::nullopt_t Fail(std::string why) {
        failure_ = std::move(why);
        return std::nullopt;
    }

    std::nullopt_t NotGiven(std::string_view name) {
        return Fail("No disk with the file\n" + PathOf(name) + "\nwas given.");
    }

    // A part comes with its marker. What a link leads to is not the set's to give: backup makes
    // none, and a folder from elsewhere could bring any of the user's files in with one. What the
    // part is, and how long, is learnt of the file that was opened, so that nothing put in its
    // place meanwhile is read.
    std::optional<std::string> ReadPart(std::string_view name) {
        const std::string path = PathOf(name);
        const platform::File file = platform::File::Open(path, platform::File::Mode::ReadHere);
        if (!file.IsOpen() && platform::LastError() == ELOOP) {
            return Fail(AboutFile(path,
                                  "is a symbolic link, and a backup set holds the files "
                                  "themselves. The restore follows no link"));
        }
        if (!file.IsOpen())
            return Fail(platform::FileExists(path) ? Unreadable(path) : Absent(path));
        if (const std::optional<std::string> reach =
                platform::WrittenBeyondWritersOf(file, recordFile_)) {
            return Fail(AboutFile(path, "was not restored: " + *reach +
                                            ".\n\nIf you trust it, copy the backup set to a "
                                            "folder of your own and restore it from there"));
        }
        const auto tooLong = [this, &path](uint64_t size) {
            return Fail(AboutFile(path, platform::Format("holds %llu bytes, more than any file "
                                                         "of a backup set can",
                                                         static_cast<unsigned long long>(size))));
        };
        const std::optional<uint64_t> size = file.Size();
        if (!size) return Fail(Unreadable(path));
        if (*size > kLargestPart) return tooLong(*size);
        // A byte more than a part may hold shows one that grew meanwhile.
        std::optional<std::string> part = file.ReadStart(kLargestPart + 1);
        if (!part) return Fail(Unreadable(path));
        if (part->size() > kLargestPart) return tooLong(part->size());
        if (part->empty()) return Fail(AboutFile(path, "is empty"));
        if (!part->starts_with(kLastPart) && !part->starts_with(kContinued)) {
            return Fail(AboutFile(
                path, "does not begin with the mark that begins each file of a backup set"));
        }
        return part;
    }

    std::optional<std::string> NextPart(std::string_view name, const std::string& previous) {
        lacksPart_ = !removable_;
        if (lacksPart_) {
            return Fail(AboutFile(PathOf(name),
                                  "goes on on another disk, which a set on a "
                                  "fixed disk cannot have"));
        }
        const std::string prompt = InsertDiskText(++diskNumber_);
        std::optional<std::string> part;
        // The same part once more means that the disk was not changed.
        do {
            if (!Ask(prompt) || !AwaitFile(name)) return NotGiven(name);
            part = ReadPart(name);
        } while (part == previous);
        return part;
    }

    std::string directory_;
    std::string recordFile_;
    // FileSwap cannot be assigned, and each disk needs its own.
    std::optional<FileSwap> set_;
    bool removable_;
    bool lacksPart_ = false;
    int diskNumber_ = 1;
    std::string failure_;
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
bool AcceptDamagedSet(const std::string& damaged) {
    const std::string text =
        "The files of this backup set are damaged or incomplete.\n\n" +
        AboutFile(damaged, "is not as long as the count in its first record says") +
        "\n\nRestore them anyway?";
    return platform::CurrentHost().Show({text, kRestoreTitle, platform::Icon::Warning,
                                         platform::Buttons::YesNo, true}) == platform::Answer::Yes;
}

Result Replace(const std::string& database, const std::string& source, bool removable) {
    const platform::BusyCursor busy;
    platform::Progress progress(CopyingLayout(kRestoreTitle));
    Replacement replacement(database);
    if (!replacement.IsPossible()) {
        if (replacement.IsHeld()) return {Outcome::Held, {}};
        return {Outcome::Failed, Unreplaceable(database)};
    }

    SetReader reader(source, removable, platform::FindFile(database, kIndivFile));
    std::string damaged;
    for (const std::string_view name : kRecordFiles) {
        const std::string target = platform::FindFile(database, name);
        ShowCopying(progress, reader.PathOf(name), target);
        const std::optional<std::string> bytes = reader.Read(name);
        if (!bytes)
            return {reader.LacksPart() ? Outcome::Incomplete : Outcome::Failed, reader.Failure()};
        if (damaged.empty() && !IsWhole(name, *bytes)) damaged = reader.PathOf(name);
        // A file put in the way of the new one is told of in the restore's one message.
        platform::HeldRefusal refusal;
        if (platform::WriteOwnFile(replacement.Stage(name), *bytes)) continue;
        if (platform::LastError() == ENOSPC || platform::LastError() == EDQUOT) {
            return {Outcome::NoRoom, {}};
        }
        std::string refused = refusal.Take();
        if (!refused.empty()) return {Outcome::Failed, std::move(refused)};
        return {Outcome::Failed,
                AboutFile(target, "could not be written: " + platform::LastErrorText())};
    }
    if (!damaged.empty() && !AcceptDamagedSet(damaged)) return {Outcome::Declined, {}};
    if (replacement.Commit()) return {Outcome::Done, {}};
    return {Outcome::Failed, Unreplaceable(database)};
}

// Why what a backup that did not finish left could not be put back as it was, in the restore's
// one message.
std::optional<std::string> RecoverSet(const std::string& source) {
    platform::HeldRefusal refusal;
    if (FileSwap(source, FileSwap::Target::BackupSet).Recover()) return std::nullopt;
    std::string why = refusal.Take();
    return why.empty() ? platform::LastErrorText() : why;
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
    if (const std::optional<std::string> why = RecoverSet(source)) {
        return platform::Warn(source + kIncompleteSet + "\n\n" + *why, kRestoreTitle);
    }
    const std::optional<std::string> missing =
        removable ? std::nullopt : SetReader(source, false).Missing();
    if (missing) {
        return platform::Warn(source + kIncompleteSet + "\n\n" + Absent(*missing), kRestoreTitle);
    }
    if (OpenDatabase().Counts().individuals > 0 &&
        !platform::ConfirmChange("Files in " + database + "\nwill be overwritten with files in " +
                                     source + "\n\nDo you want to continue?",
                                 kRestoreTitle)) {
        return platform::Answer::No;
    }
    DLLCLOSEDBFILE();
    const Result result = Replace(database, source, removable);
    const std::string why = result.why.empty() ? "" : "\n\n" + result.why;
    switch (result.outcome) {
        case Outcome::Done:
            return platform::Inform("Restore complete", kRestoreTitle);
        case Outcome::Declined:
            return platform::Answer::No;
        case Outcome::Incomplete:
            return platform::Warn(source + kIncompleteSet + why, kRestoreTitle);
        case Outcome::Held:
            return platform::Warn(
                "Restore failed to complete\n\nAnother program has the database in " + database +
                    " open.",
                kRestoreFailedTitle);
        case Outcome::NoRoom:
            // The new files are made beside the old ones, which stay until all of them are made.
            return platform::Warn("Not enough disk space to complete restore\n\nThe files in " +
                                      database + " were left as they were.",
                                  kBackupFailedTitle);
        case Outcome::Failed:
            break;
    }
    return platform::Warn("Restore failed to complete" + why, kRestoreFailedTitle);
}

}  // namespace korveld
