#pragma once

#include <QDialog>

#include "app/editors/individual_request.h"

namespace marrowfen {

class Workspace;

// Edits or adds one individual. exec() gives Accepted once the record is stored.
class CIndividualDlg : public QDialog {
    Q_OBJECT

public:
    CIndividualDlg(Workspace& workspace, IndividualRequest request, QWidget* parent);
    ~CIndividualDlg() override;

    // After Save: who was stored, new or found by Search for Existing.
    int32_t Rin() const;
    // Notes are saved on their own, so they may have changed after Cancel too.
    bool NotesChanged() const;
};

}  // namespace marrowfen
