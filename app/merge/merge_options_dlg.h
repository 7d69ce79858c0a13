#pragma once

#include <memory>

#include "app/widgets/dialog.h"

namespace Ui {
class MergeOptions;
}

namespace marrowfen {

class Workspace;

// The rules by which two individuals count as duplicates. OK saves them.
class CMergeOptionsDlg : public Dialog {
    Q_OBJECT

public:
    CMergeOptionsDlg(Workspace& workspace, QWidget* parent);
    ~CMergeOptionsDlg() override;

    void accept() override;

private:
    Workspace& workspace_;
    std::unique_ptr<Ui::MergeOptions> ui_;
};

}  // namespace marrowfen
