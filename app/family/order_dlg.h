#pragma once

#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/family/family_group.h"
#include "app/widgets/dialog.h"

namespace Ui {
class OrderForm;
}

namespace marrowfen {

// Changes the order of the primary's marriages, or of the chosen marriage's children, and stores
// it on OK.
class COrderDlg : public Dialog {
    Q_OBJECT

public:
    // `role` is Spouse or Child. There is one line for each marriage or child, as the Family dialog
    // lists them: a mark, a name and a date.
    COrderDlg(const FamilyGroup& family, FamilyRole role, std::vector<QStringList> lines,
              int current, QWidget* parent);
    ~COrderDlg() override;

    // The line that is selected, and its MRIN or RIN.
    int CurrentLine() const;
    int32_t CurrentNumber() const { return numbers_[CurrentLine()]; }

    void accept() override;

private:
    void Move(int step);
    void ShowLines(int current);

    std::unique_ptr<Ui::OrderForm> ui_;
    const bool ofChildren_;
    const int32_t owner_;
    std::vector<int32_t> numbers_;
    std::vector<QStringList> lines_;
};

}  // namespace marrowfen
