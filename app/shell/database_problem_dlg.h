#pragma once

#include <memory>
#include <string>

#include "app/widgets/dialog.h"

namespace Ui {
class DatabaseProblemDlg;
}

namespace marrowfen {

enum DatabaseProblemChoice { DBPROBLEM_BACKUP = 1, DBPROBLEM_CANCEL, DBPROBLEM_REPAIR };

// Asks what to do about a database whose files are damaged.
class CDatabaseProblemDlg : public Dialog {
    Q_OBJECT

public:
    explicit CDatabaseProblemDlg(const std::string& directory);
    ~CDatabaseProblemDlg() override;

    DatabaseProblemChoice Ask();

private:
    std::unique_ptr<Ui::DatabaseProblemDlg> ui_;
};

}  // namespace marrowfen
