#pragma once

#include <cstdint>
#include <memory>

#include "app/editors/fact_rows.h"
#include "app/editors/record_dlg.h"
#include "app/model/family.h"

namespace Ui {
class MarriageForm;
}

namespace marrowfen {

// Edits or deletes one marriage. It is accepted once the record is stored.
class CMarriageDlg : public RecordDlg {
    Q_OBJECT

public:
    // The dialog opens low enough to cover `covers`, a button of the window behind it.
    CMarriageDlg(Workspace& workspace, int32_t mrin, QWidget* parent,
                 const QWidget* covers = nullptr);
    ~CMarriageDlg() override;

    bool Deleted() const { return deleted_; }

    void accept() override;
    void done(int result) override;

private:
    void ShowMarriage();
    void ShowStatus(char status);
    void OnDelete();

    bool CanDitto(DittoCommand command) const override;
    void DittoField(DittoCommand command) override;
    void OnExpandPlace() override;

    std::unique_ptr<Ui::MarriageForm> ui_;
    CMarriage marriage_;
    EventRow wedding_;
    OrdinanceRow sealing_;
    bool deleted_ = false;
};

}  // namespace marrowfen
