#include "corestore/records/replacement.h"

#include <utility>

#include "corestore/records/name_tree.h"
#include "corestore/records/record_store.h"
#include "corestore/records/start_up.h"
#include "platform/path.h"
#include "platform/private_files.h"

namespace korveld {

Replacement::Replacement(std::string directory) : directory_(std::move(directory)) {
    // Opening undoes an unfinished write, which must not be left to be undone in the new files.
    const std::string journal = Journal::PathIn(directory_);
    if (platform::FileExists(journal)) {
        static_cast<void>(RecordStore().Open(directory_, RecordStore::UnfitJournal::Remove));
    }

    DirectoryLock lock = LockDirectory(directory_);
    held_ = !lock.IsTaken() && platform::LastError() == EWOULDBLOCK;
    const bool lockEachFile = lock.lockEachFile;
    locks_.push_back(std::move(lock.file));
    if (locks_.back().IsOpen() && FileSwap(directory_).Recover() &&
        (!lockEachFile || LockFiles()) && platform::RemoveFile(journal)) {
        swap_.emplace(directory_);
    }
}

bool Replacement::LockFiles() {
    for (const std::string_view name : kRecordFiles) {
        const std::string path = platform::FindFile(directory_, name);
        // A link is set aside with the files, and what it leads to is left alone.
        if (!platform::FileSize(path) || platform::IsSymbolicLink(path)) continue;
        locks_.push_back(platform::File::Open(path, platform::File::Mode::ReadWrite));
        if (!locks_.back().IsOpen()) return false;
        if (!locks_.back().Lock()) {
            held_ = platform::LastError() == EWOULDBLOCK;
            return false;
        }
    }
    return true;
}

bool Replacement::Commit() {
    // What the last close said of the old files must not be believed of the new ones, even when
    // the power fails halfway through the swap, and whatever the file times show.
    return StartUp(directory_).WriteChanged() && StartUp::RemoveIndexes(directory_) &&
           swap_->Commit();
}

bool CreateDatabase(const std::string& directory) {
    RecordStore blank;
    blank.individuals.StartBlank();
    blank.marriages.StartBlank();
    blank.names.StartBlank();
    NameTree(blank.names).Plant();
    blank.notes.StartBlank();
    blank.notes.Append();

    Replacement replacement(directory);
    const auto stage = [&replacement](std::string_view name, std::string_view bytes) {
        return platform::WriteOwnFile(replacement.Stage(name), bytes);
    };
    return replacement.IsPossible() && stage(kIndivFile, blank.individuals.Bytes()) &&
           stage(kNameFile, blank.names.Bytes()) && stage(kMarrFile, blank.marriages.Bytes()) &&
           stage(kNotesFile, blank.notes.Bytes()) &&
           stage(kSubmitterFile, EmptySideFile(kSubmitterFile)) &&
           stage(kReportTitleFile, EmptySideFile(kReportTitleFile)) && replacement.Commit();
}

}  // namespace korveld
