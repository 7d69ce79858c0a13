#pragma once

#include <QDialog>

#include "app/search/find_request.h"

namespace marrowfen {

class Workspace;

// Chooses an individual or a marriage by its displayed number, or from a browse list.
class CFindRecordDlg : public QDialog {
    Q_OBJECT

public:
    CFindRecordDlg(Workspace& workspace, FindRequest request, QWidget* parent);
    ~CFindRecordDlg() override;

    // After OK: the number of a live record, and whether it is an MRIN.
    int32_t RecordNumber() const;
    bool IsMarriage() const;
    // Records can be edited and deleted in the browse list, so this matters after Cancel too.
    bool Changed() const;
};

}  // namespace marrowfen
