/*
 * Picks a backup directory and runs the backup. The purpose selects title, label and help topic
 * for a shared directory dialog, and BackUp repeats the dialog until the store's answer is
 * something other than No or the user cancels.
 */
#include "app/shell/backup_dir_dlg.h"

#include "corestore/korveld/maintenance.h"
#include "platform/host.h"
#include "res/help_contexts.h"
#include "res/strings/shell.h"

namespace marrowfen {
namespace {

FileRequest RequestFor(CBackupDirDlg::Purpose purpose, const std::string& directory) {
    const bool restore = purpose == CBackupDirDlg::Purpose::Restore;
    return {.title = restore ? text::kRestore : text::kBackup,
            .directory = directory,
            .directoryLabel = restore ? text::kRestoreFilesFrom : text::kBackupFilesTo,
            .helpContext = restore ? kHelpRestore : kHelpBackup};
}

}  // namespace

CBackupDirDlg::CBackupDirDlg(Purpose purpose, const std::string& databaseDirectory)
    : CDatabaseFileDlg(Mode::Directory, RequestFor(purpose, databaseDirectory)) {}

// A No to backing up beside the database is a No to that directory, and the choice is offered
// again.
void BackUp(const std::string& databaseDirectory) {
    constexpr auto kDeclinedDirectory = static_cast<int16_t>(platform::Answer::No);
    for (std::string start = databaseDirectory;;) {
        const auto target = CBackupDirDlg(CBackupDirDlg::Purpose::Backup, start).Ask();
        // A cancelled dialog stops here before the store is called; a result other than No,
        // whatever it means, also ends the loop.
        if (!target ||
            DLLBACKUPDBFILES(target->c_str(), databaseDirectory.c_str()) != kDeclinedDirectory) {
            return;
        }
        // The next round starts from the directory just declined.
        start = *target;
    }
}

}  // namespace marrowfen
