#pragma once

#include <memory>

#include "app/widgets/dialog.h"

namespace Ui {
class ReunionOptions;
}

namespace marrowfen {

struct ProgramOptions;

// OK changes the options in memory; they are saved when the list is written.
class CFamReunOptionsDlg : public Dialog {
    Q_OBJECT

public:
    CFamReunOptionsDlg(ProgramOptions& options, QWidget* parent);
    ~CFamReunOptionsDlg() override;

    void accept() override;

private:
    ProgramOptions& options_;
    std::unique_ptr<Ui::ReunionOptions> ui_;
};

}  // namespace marrowfen
