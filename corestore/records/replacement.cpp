#include "corestore/records/replacement.h"

#include <cerrno>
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

    lock_ = LockDirectory(directory_);
    held_ = !lock_.IsTaken() && platform::LastError() == EWOULDBLOCK;
    if (lock_.IsTaken() && FileSwap(directory_).Recover() && platform::RemoveFile(journal)) {
        swap_.emplace(directory_);
    }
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
