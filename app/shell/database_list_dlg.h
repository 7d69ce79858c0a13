#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/widgets/dialog.h"

namespace Ui {
class DatabaseListDlg;
}

namespace marrowfen {

// Offers the databases that the search has found.
class CDatabaseListDlg : public Dialog {
    Q_OBJECT

public:
    explicit CDatabaseListDlg(const std::vector<std::string>& directories);
    ~CDatabaseListDlg() override;

    std::string Selected() const;

private:
    std::unique_ptr<Ui::DatabaseListDlg> ui_;
};

}  // namespace marrowfen
