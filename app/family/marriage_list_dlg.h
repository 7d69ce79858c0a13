#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/family/linking.h"
#include "app/widgets/dialog.h"

namespace Ui {
class MarriageListForm;
}

namespace marrowfen {

class Workspace;

// Picks one of an individual's marriages.
class CMarriageListDlg : public Dialog {
    Q_OBJECT

public:
    // An empty prompt keeps the one that offers to create a new marriage.
    CMarriageListDlg(Workspace& workspace, int32_t rin, MarriageFilter filter,
                     const QString& prompt, QWidget* parent);
    ~CMarriageListDlg() override;

    // Runs the dialog, unless there is nothing to list. The MRIN chosen, or 0.
    int32_t Choose();

private:
    std::unique_ptr<Ui::MarriageListForm> ui_;
    std::vector<int32_t> listed_;
};

}  // namespace marrowfen
