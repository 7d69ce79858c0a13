#include "corestore/records/record_store.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "corestore/records/file_swap.h"
#include "platform/host.h"
#include "platform/path.h"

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

std::string WriteFailureText() {
    return "The database could not be written: " + platform::LastErrorText() +
           ".\n\nThe last changes were not saved.";
}

std::string UnfitJournalText(const std::string& directory) {
    return "The unfinished change in " + Journal::PathIn(directory) +
           " does not fit the database's files, and was not undone.\n\nRun Check/Repair to "
           "check the database, or restore it from a backup.";
}

}  // namespace

void ReportWriteFailure() {
    platform::Warn(WriteFailureText());
}

bool RecordStore::Open(const std::string& directory, UnfitJournal unfit) {
    Close();
    directory_ = directory;
    unfitJournal_ = unfit;
    lock_ = LockDirectory(directory_);
    return Reopen();
}

bool RecordStore::Reopen() {
    CloseFiles();
    protection_.emplace(directory_, DatabaseFileNames(), "one of the files of the open database");
    failedFile_ = kMainFiles[0];
    if (IsOpen() && FileSwap(directory_).Recover() && OpenFiles()) return true;
    Close();
    return false;
}

bool RecordStore::OpenFiles() {
    for (size_t i = 0; i < files_.size(); ++i) {
        const std::string path = platform::FindFile(directory_, kMainFiles[i]);
        if (files_[i]->Open(path, lock_.lockEachFile)) continue;
        failedFile_ = kMainFiles[i];
        return false;
    }
    const Journal::Replay replay = journal_.Open(directory_);
    const bool removes = replay == Journal::Replay::Unfit && unfitJournal_ == UnfitJournal::Remove;
    if (replay != Journal::Replay::Done && !removes) {
        failedFile_ = Journal::kFileName;
        if (replay == Journal::Replay::Unfit) platform::Warn(UnfitJournalText(directory_));
        return false;
    }
    if (removes && !platform::RemoveFile(Journal::PathIn(directory_))) return false;
    removedUnfitJournal_ = removes;
    return std::ranges::all_of(files_, &RecordFileBase::Load);
}

void RecordStore::CloseFiles() {
    journal_.Close();
    std::ranges::for_each(files_, &RecordFileBase::Close);
}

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
    KeepStep();
    if (Write()) {
        std::ranges::for_each(files_, &RecordFileBase::KeepChanges);
        return true;
    }
    // The files are made whole before the user is kept waiting.
    const std::string failure = WriteFailureText();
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
    const bool begun = HasChanges() ? journal_.Begin() : journal_.RollBack();
    return begun && std::ranges::all_of(files_, &RecordFileBase::WriteChanges) &&
           std::ranges::all_of(files_, &RecordFileBase::Sync) && journal_.End();
}

}  // namespace korveld
