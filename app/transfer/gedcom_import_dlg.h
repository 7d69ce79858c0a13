#pragma once

#include <memory>
#include <string>

#include "app/transfer/core/import.h"
#include "app/widgets/dialog.h"

namespace Ui {
class GedcomImportForm;
}

namespace marrowfen {

// Shows what is about to be imported where, and asks what to do with notes.
class CGedcomImportDlg : public Dialog {
    Q_OBJECT

public:
    CGedcomImportDlg(const std::string& source, const std::string& destination);
    ~CGedcomImportDlg() override;

    ImportOptions Options() const;

private:
    std::unique_ptr<Ui::GedcomImportForm> form_;
};

}  // namespace marrowfen
