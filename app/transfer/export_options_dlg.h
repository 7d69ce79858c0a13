#pragma once

#include <memory>

#include "app/transfer/core/export_selection.h"
#include "app/widgets/dialog.h"

namespace Ui {
class ExportOptionsForm;
}

namespace marrowfen {

class Workspace;

// Edits one selection of an export.
class CExportOptionsDlg : public Dialog {
    Q_OBJECT

public:
    CExportOptionsDlg(Workspace& workspace, const ExportSelection& selection, QWidget* parent);
    ~CExportOptionsDlg() override;

    const ExportSelection& Selection() const { return selection_; }

    void accept() override;

private:
    void SetKind(ExportSelectionKind kind);
    void SetRecord(int32_t number, bool isMarriage);
    void Search();
    bool ReadGenerations();
    bool ChooseMarriage();

    Workspace& workspace_;
    std::unique_ptr<Ui::ExportOptionsForm> form_;
    ExportSelection selection_;
    bool isMarriage_;  // Until OK, a family may be named by one of its partners.
};

}  // namespace marrowfen
