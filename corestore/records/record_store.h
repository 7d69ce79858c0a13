#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corestore/records/file_swap.h"
#include "corestore/records/journal.h"
#include "corestore/records/layouts.h"
#include "corestore/records/record_file.h"
#include "platform/file.h"
#include "platform/protection.h"

namespace korveld {

// Tells the user that the database could not be written, and the system's reason or the file
// that was refused, which `refusal` has held since before the write.
void ReportWriteFailure(platform::HeldRefusal& refusal);

// The four main files of one directory, locked and in memory, whatever state they are in. While
// they are open, no output may take the place of any file of the database.
class RecordStore {
public:
    RecordStore() = default;
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;
    ~RecordStore() { Close(); }

    // What to do with an unfinished change that is not to be undone, since its journal does not
    // fit the files or could be somebody else's, with anything but a file at its name, and with
    // the files of a swap that somebody else could have left.
    enum class UnfitJournal { Refuse, Remove };

    [[nodiscard]] bool Open(const std::string& directory,
                            UnfitJournal unfit = UnfitJournal::Refuse);
    // Opens the files afresh, after they were replaced, without letting go of the directory.
    [[nodiscard]] bool Reopen(UnfitJournal unfit = UnfitJournal::Refuse);
    // Drops changes that were not committed.
    void Close();

    bool IsOpen() const { return lock_.IsTaken(); }
    const std::string& Directory() const { return directory_; }
    // The file that the last open failed on.
    std::string_view FailedFile() const { return failedFile_; }
    // Whether the last open that failed has told the user why, as it does of a file that it
    // refuses.
    bool HasToldWhy() const { return told_; }
    bool SizesMatchHeaders() const;
    // What the last open removed of the program's own files, that another account may have left,
    // each in a line for the report.
    const std::vector<std::string>& Removed() const { return removed_; }

    // The changes since the last of these calls stand, or are taken back.
    void KeepStep();
    void UndoStep();
    // Writes all changes and waits for the disk, or tells the user and takes them all back.
    [[nodiscard]] bool Commit();
    // Takes back every change not yet committed.
    void DropChanges();
    // Whether the files on disk hold what memory does.
    bool IsSaved() const { return !HasChanges() && !journal_.IsPending(); }

    RecordFile<IndivFileRecord> individuals{"individuals"};
    RecordFile<MarrFileRecord> marriages{"marriages"};
    RecordFile<NameNode> names{"different names and places"};
    RecordFile<NotesBlock> notes{"blocks of notes"};

private:
    bool HasChanges() const;
    void SeparateSharedFiles() const;
    bool OpenFiles();
    bool ClearJournalName();
    bool SetAsideJournal(Journal::Replay replay);
    void CloseFiles();
    bool Write();

    // In the order of kMainFiles.
    const std::array<RecordFileBase*, 4> files_ = {&individuals, &marriages, &names, &notes};
    Journal journal_{files_};
    std::string directory_;
    DirectoryLock lock_;
    std::optional<platform::ProtectedFolder> protection_;
    std::string_view failedFile_;
    bool told_ = false;
    UnfitJournal unfitJournal_ = UnfitJournal::Refuse;
    std::vector<std::string> removed_;
};

}  // namespace korveld
