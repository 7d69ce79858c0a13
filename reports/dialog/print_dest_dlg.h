#pragma once

#include <memory>

#include "app/widgets/dialog.h"

namespace Ui {
class PrintDestination;
}

namespace marrowfen {

// Whether a book goes to the printer or to a text file.
class CPrintDestDlg : public Dialog {
    Q_OBJECT

public:
    CPrintDestDlg(int helpContext, QWidget* parent);
    ~CPrintDestDlg() override;

    bool IsFileChosen() const;

private:
    std::unique_ptr<Ui::PrintDestination> ui_;
};

}  // namespace marrowfen
