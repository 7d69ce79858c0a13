#pragma once

#include <memory>

#include "app/widgets/dialog.h"

namespace Ui {
class SubmitterDlg;
}

namespace marrowfen {

struct FamilySettings;

// Edits the submitter record of the open database.
class CSubmitterDlg : public Dialog {
    Q_OBJECT

public:
    explicit CSubmitterDlg(FamilySettings& settings);
    ~CSubmitterDlg() override;

    void accept() override;

private:
    FamilySettings& settings_;
    std::unique_ptr<Ui::SubmitterDlg> ui_;
};

}  // namespace marrowfen
