#pragma once

#include <QDialog>
#include <cstdint>

namespace marrowfen {

class Workspace;

// Edits or deletes one marriage. exec() gives Accepted once the record is stored.
class CMarriageDlg : public QDialog {
    Q_OBJECT

public:
    // The dialog opens low enough to cover `covers`, a button of the window behind it.
    CMarriageDlg(Workspace& workspace, int32_t mrin, QWidget* parent,
                 const QWidget* covers = nullptr);
    ~CMarriageDlg() override;

    bool Deleted() const;
};

}  // namespace marrowfen
