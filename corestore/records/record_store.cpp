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

}  // namespace

void ReportWriteFailure() {
    platform::Warn(WriteFailureText());
}

bool RecordStore::Open(const std::string& directory) {
    Close();
    directory_ = directory;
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
        if (files_[i]->Open(platform::FindFile(directory_, kMainFiles[i]))) continue;
        failedFile_ = kMainFiles[i];
        return false;
    }
    return journal_.Open(directory_) && std::ranges::all_of(files_, &RecordFileBase::Load);
}

void RecordStore::CloseFiles() {
    journal_.Close();
    std::ranges::for_each(files_, &RecordFileBase::Close);
}

void RecordStore::Close() {
    CloseFiles();
    lock_.Close();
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

bool RecordStore::Commit(bool sync) {
    KeepStep();
    if (Write(sync)) {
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

bool RecordStore::Write(bool sync) {
    const bool begun = HasChanges() ? journal_.Begin(sync) : journal_.RollBack();
    return begun && std::ranges::all_of(files_, &RecordFileBase::WriteChanges) &&
           (!sync || std::ranges::all_of(files_, &RecordFileBase::Sync)) && journal_.End(sync);
}

}  // namespace korveld
