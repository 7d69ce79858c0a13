/*
 * Keeps a directory's main files in memory under a lock and makes a set of changes reach the disk
 * together. Open takes the lock and passes on to Reopen, which recovers an unfinished swap,
 * separates shared files, opens the files, replays the journal and then loads the records. Edits
 * gather in memory until Commit writes them under the journal, or takes them back on disk and in
 * memory. The reason for a failure travels in the platform's last error, so it is read before
 * later calls can change it, while failedFile_ and told_ keep the outcome for the caller.
 */
#include "corestore/records/record_store.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "corestore/records/file_swap.h"
#include "platform/host.h"
#include "platform/path.h"
#include "platform/private_files.h"

namespace korveld {
namespace {

// The journal and the work files of a swap begin with "~MF".
std::vector<std::string> DatabaseFileNames() {
    std::vector<std::string> names(std::begin(kRecordFiles), std::end(kRecordFiles));
    for (const std::string_view name : {kAlphaFile, kMatchFile, kFamilySettingsFile}) {
        names.emplace_back(name);
    }
    names.emplace_back("~MF*");
    return names;
}

// A file that was refused is named, with the reason, in place of the system's word.
std::string WriteFailureText(platform::HeldRefusal& refusal) {
    // An empty text means that no refusal was held, and then the system's last error is the
    // reason. The call must therefore come before anything else that could set that error.
    std::string why = refusal.Take();
    if (why.empty()) why = "The database could not be written: " + platform::LastErrorText() + ".";
    return why + "\n\nThe last changes were not saved.";
}

std::string UnfitJournalText(const std::string& directory) {
    return "The unfinished change in " + Journal::PathIn(directory) +
           " does not fit the database's files, and was not undone.\n\nRun Check/Repair to "
           "check the database, or restore it from a backup.";
}

std::string ForeignJournalText(const std::string& directory, const std::string& distrust) {
    const std::string path = Journal::PathIn(directory);
    // Check/Repair is worth advising just where this account may remove the file. Otherwise the
    // advice names the owner, who can.
    const std::string advice = platform::MayRemove(path)
                                   ? "Run Check/Repair to remove it."
                                   : "Ask its owner, the account " + platform::OwnerName(path) +
                                         ", or the owner of the folder, to remove it.";
    return "The unfinished change in " + path + " was not undone: " + distrust + ".\n\n" + advice;
}

std::string OccupantText(const std::string& path, const std::string& occupant) {
    return "The file\n" + path + "\nis " + occupant +
           ", not a file, and could not be removed: " + platform::LastErrorText() +
           ".\n\nMarrowfen keeps a file of its own under that name: ask whoever put it there, or "
           "the owner of the folder, to move it away.";
}

std::string JournalRemovalText(const std::string& path, const std::string& distrust) {
    const std::string why = distrust.empty() ? "" : " It was not undone: " + distrust + ".";
    return "The unfinished change in " + path +
           " could not be removed: " + platform::LastErrorText() + "." + why +
           "\n\nAsk its owner, or the owner of the folder, to remove it.";
}

}  // namespace

void ReportWriteFailure(platform::HeldRefusal& refusal) {
    platform::Warn(WriteFailureText(refusal));
}

bool RecordStore::Open(const std::string& directory, UnfitJournal unfit) {
    Close();
    directory_ = directory;
    lock_ = LockDirectory(directory_);
    // Read before Reopen, which resets failedFile_ and told_ and makes calls that can replace the
    // last error. The two are set again below for the same reason.
    const bool refused = !IsOpen() && platform::LastError() == platform::kRefused;
    const bool opened = Reopen(unfit);
    if (refused) failedFile_ = kLockFile;
    told_ = told_ || refused;
    return opened;
}

// Works under the lock that Open took and keeps it on success. A failure ends in Close, which lets
// go of the directory too, so a caller must then start again with Open.
bool RecordStore::Reopen(UnfitJournal unfit) {
    unfitJournal_ = unfit;
    CloseFiles();
    protection_.emplace(directory_, DatabaseFileNames(), "one of the files of the open database");
    failedFile_ = kMainFiles[0];
    told_ = false;
    removed_.clear();
    const FileSwap::Strangers strangers =
        unfit == UnfitJournal::Remove ? FileSwap::Strangers::Remove : FileSwap::Strangers::Refuse;
    // Without the lock the recovery is skipped and the open fails, so another holder's unfinished
    // swap is left alone.
    const bool recovered = IsOpen() && FileSwap(directory_).Recover(strangers, &removed_);
    // This has to come before OpenFiles, since it puts new files in place by name and a file
    // opened earlier would still be the old one.
    if (recovered) SeparateSharedFiles();
    if (recovered && OpenFiles()) return true;
    told_ = platform::LastError() == platform::kRefused;
    Close();
    return false;
}

// failedFile_ is set ahead of each step that can fail, so that an early return leaves the right
// name behind.
bool RecordStore::OpenFiles() {
    for (size_t i = 0; i < files_.size(); ++i) {
        const std::string path = platform::FindFile(directory_, kMainFiles[i]);
        if (files_[i]->Open(path)) continue;
        failedFile_ = kMainFiles[i];
        return false;
    }
    failedFile_ = Journal::kFileName;
    if (unfitJournal_ == UnfitJournal::Remove && !ClearJournalName()) return false;
    // The replay needs the files open, and it may write old bytes back to them. Loading waits
    // until it is over, or memory would hold the half-made change.
    const Journal::Replay replay = journal_.Open(directory_);
    if (replay == Journal::Replay::Failed || !SetAsideJournal(replay)) return false;
    for (size_t i = 0; i < files_.size(); ++i) {
        failedFile_ = kMainFiles[i];
        if (!files_[i]->Load()) return false;
    }
    return true;
}

// A file that shares its bytes with another name, as those of a copy made with links do, is given
// a file of its own before anything is written, so that no change here reaches the other. Where
// that cannot be done, the open refuses the file.
void RecordStore::SeparateSharedFiles() const {
    FileSwap swap(directory_);
    bool staged = false;
    for (size_t i = 0; i < files_.size(); ++i) {
        const std::string path = platform::FindFile(directory_, kMainFiles[i]);
        // A symbolic link is passed over, so its target gets no copy here.
        if (platform::IsSymbolicLink(path)) continue;
        const platform::File shared = platform::File::Open(path, platform::File::Mode::Read);
        // Where the system can't tell the number of links, the file counts as having one and is
        // left as it is.
        if (!shared.IsOpen() || shared.LinkCount().value_or(1) <= 1) continue;
        // The size that the highest record number allows, with record 0 counted in. A longer file
        // is not read into memory. The product is taken in 64 bits, so that it does not overflow.
        const uint64_t largest = uint64_t{MAX_RECORD_NUMBER + 1} * files_[i]->RecordSize();
        const std::optional<std::string> bytes =
            shared.Size() <= largest ? shared.ReadAll() : std::nullopt;
        // Leaving before Commit keeps the old files in place, including those that already have a
        // staged copy.
        if (!bytes || !platform::WriteOwnFile(swap.Stage(kMainFiles[i]), *bytes)) return;
        staged = true;
    }
    if (staged) static_cast<void>(swap.Commit());
}

// Whatever is no file fails every change, and stays until it is removed.
bool RecordStore::ClearJournalName() {
    const std::string path = Journal::PathIn(directory_);
    const std::string occupant = platform::OccupantOf(path);
    if (occupant.empty()) return true;
    if (!platform::RemoveName(path))
        return platform::Refuse(OccupantText(path, occupant), occupant);
    removed_.push_back(std::string(Journal::kFileName) + " was " + occupant +
                       ", not a file: removed");
    return true;
}

// OpenFiles has dealt with Failed already, so what remains is a journal that was replayed, one
// that does not fit, or one that is distrusted. The last two end the open under Refuse, and under
// Remove are deleted and noted for the report.
bool RecordStore::SetAsideJournal(Journal::Replay replay) {
    if (replay == Journal::Replay::Done) return true;
    const bool unfit = replay == Journal::Replay::Unfit;
    if (unfitJournal_ == UnfitJournal::Refuse) {
        return unfit ? platform::Refuse(UnfitJournalText(directory_), "It does not fit the files")
                     : platform::Refuse(ForeignJournalText(directory_, journal_.Distrust()),
                                        journal_.Distrust());
    }
    const std::string path = Journal::PathIn(directory_);
    if (!platform::RemoveFile(path)) {
        const std::string why = platform::LastErrorText();
        return platform::Refuse(JournalRemovalText(path, unfit ? "" : journal_.Distrust()), why);
    }
    // The line stays within the width of the report's other lines.
    removed_.push_back("Unfinished change in " + std::string(Journal::kFileName) +
                       (unfit ? " does not fit the files" : " may be another account's") +
                       ": removed");
    return true;
}

// Leaves the lock and the protection alone, which lets Reopen change the files without giving up
// the directory.
void RecordStore::CloseFiles() {
    journal_.Close();
    std::ranges::for_each(files_, &RecordFileBase::Close);
}

// The files are closed before the lock is released, so that nobody else can take the directory
// while they are still open here.
void RecordStore::Close() {
    CloseFiles();
    lock_.file.Close();
    protection_.reset();
}

bool RecordStore::SizesMatchHeaders() const {
    return std::ranges::all_of(files_, &RecordFileBase::CheckHeaderSize);
}

bool RecordStore::HasChanges() const {
    return std::ranges::any_of(files_, &RecordFileBase::HasChanges);
}

void RecordStore::KeepStep() {
    std::ranges::for_each(files_, &RecordFileBase::KeepStep);
}

void RecordStore::UndoStep() {
    std::ranges::for_each(files_, &RecordFileBase::UndoStep);
}

bool RecordStore::Commit() {
    // Ends the step under way, so that a later UndoStep cannot reach back past this commit.
    KeepStep();
    platform::HeldRefusal refusal;
    if (Write()) {
        std::ranges::for_each(files_, &RecordFileBase::KeepChanges);
        return true;
    }
    // The files are made whole before the user is kept waiting.
    const std::string failure = WriteFailureText(refusal);
    // The failure text is complete by now, as rolling back can change the last error. Disk and
    // memory are both taken back, so that they agree again.
    journal_.RollBack();
    std::ranges::for_each(files_, &RecordFileBase::UndoChanges);
    platform::Warn(failure);
    return false;
}

void RecordStore::DropChanges() {
    KeepStep();
    std::ranges::for_each(files_, &RecordFileBase::UndoChanges);
}

// The journal is voided only when every file of the change is synced, so that a power failure at
// any point leaves all of it or none.
bool RecordStore::Write() {
    const auto keepsToItsName = [](RecordFileBase* records) {
        return !records->HasChanges() || records->File().HasItsNameAlone();
    };
    // A changed file must not share its bytes with another name. This is checked for the whole set
    // before the first write, so a refusal here leaves the disk as it was.
    if (!std::ranges::all_of(files_, keepsToItsName)) return false;
    // With nothing changed there is nothing to record beforehand, and a change still pending from
    // an earlier failure is rolled back instead.
    const bool begun = HasChanges() ? journal_.Begin() : journal_.RollBack();
    // Each stage must succeed for the whole set before the next begins. A failure stops short of
    // End, so the journal is still there for Commit to roll back.
    return begun && std::ranges::all_of(files_, &RecordFileBase::WriteChanges) &&
           std::ranges::all_of(files_, &RecordFileBase::Sync) && journal_.End();
}

}  // namespace korveld
