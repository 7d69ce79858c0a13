#pragma once

#include "app/widgets/database_file_dlg.h"

namespace marrowfen {

// Picks the directory of a database, or searches the machine for one.
class COpenFamilyDlg : public CDatabaseFileDlg {
    Q_OBJECT

public:
    explicit COpenFamilyDlg(const std::string& startDirectory);

private:
    void Search();
};

}  // namespace marrowfen
