#pragma once

#include "app/widgets/database_file_dlg.h"

namespace marrowfen {

class StoredLineEdit;

// Asks for the directory and the title of a new database, and offers to make the directory.
class CNewFamilyDlg : public CDatabaseFileDlg {
    Q_OBJECT

public:
    explicit CNewFamilyDlg(const std::string& startDirectory);

    // Stored text.
    std::string Title() const;

protected:
    bool Approve(const std::string& path) override;

private:
    StoredLineEdit* titleEdit_;
};

}  // namespace marrowfen
