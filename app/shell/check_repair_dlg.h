#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/widgets/dialog.h"

namespace Ui {
class CheckRepairDlg;
}

namespace marrowfen {

// Picks the directory of a database to check, starting in the given one.
std::optional<std::string> AskFamilyToCheck(const std::string& directory, int helpContext);

// Asks which database to check, and whether to repair it.
class CCheckRepairDlg : public Dialog {
    Q_OBJECT

public:
    explicit CCheckRepairDlg(const std::string& directory);
    ~CCheckRepairDlg() override;

    std::string Directory() const;
    bool Repair() const;

private:
    void ChangeDirectory();

    std::unique_ptr<Ui::CheckRepairDlg> ui_;
};

}  // namespace marrowfen
