#include "app/shell/backup_dir_dlg.h"

#include "corestore/korveld/maintenance.h"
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

void BackUp(const std::string& databaseDirectory) {
    const auto target = CBackupDirDlg(CBackupDirDlg::Purpose::Backup, databaseDirectory).Ask();
    if (target) DLLBACKUPDBFILES(target->c_str(), databaseDirectory.c_str());
}

}  // namespace marrowfen
