#pragma once

#include <QDialog>
#include <cstdint>

namespace marrowfen {

class Workspace;

enum class MarriageFilter { All, WithoutSpouse };

// Picks one of an individual's marriages.
class CMarriageListDlg : public QDialog {
    Q_OBJECT

public:
    // An empty prompt keeps the one that offers to create a new marriage.
    CMarriageListDlg(Workspace& workspace, int32_t rin, MarriageFilter filter,
                     const QString& prompt, QWidget* parent);
    ~CMarriageListDlg() override;

    // Runs the dialog, unless there is nothing to list. The MRIN chosen, or 0.
    int32_t Choose();
};

}  // namespace marrowfen
