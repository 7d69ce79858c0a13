#pragma once

#include <memory>
#include <vector>

#include "app/transfer/core/export.h"
#include "app/widgets/dialog.h"

namespace Ui {
class GedcomExportForm;
}

namespace marrowfen {

// Gathers what is to be exported, and in which form.
class CGedcomExportDlg : public Dialog {
    Q_OBJECT

public:
    explicit CGedcomExportDlg(Workspace& workspace);
    ~CGedcomExportDlg() override;

    ExportRequest Request() const;

    void accept() override;

private:
    void Add();
    void Modify();
    void Remove();
    // Puts the edited selection into that row, which may be the one after the last.
    void Edit(ExportSelection selection, int row);
    void ShowSelections(int currentRow);
    void ShowWhatTypeAllows();

    Workspace& workspace_;
    std::unique_ptr<Ui::GedcomExportForm> form_;
    std::vector<ExportSelection> selections_;
};

}  // namespace marrowfen
