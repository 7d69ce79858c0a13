#pragma once

#include "app/widgets/database_file_dlg.h"

namespace marrowfen {

// Picks the directory of a backup set.
class CBackupDirDlg : public CDatabaseFileDlg {
    Q_OBJECT

public:
    enum class Purpose { Backup, Restore };

    CBackupDirDlg(Purpose purpose, const std::string& databaseDirectory);
};

// Asks where to, and backs up the database whose files the store has open.
void BackUp(const std::string& databaseDirectory);

}  // namespace marrowfen
