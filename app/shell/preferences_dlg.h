#pragma once

#include <memory>

#include "app/widgets/dialog.h"

namespace Ui {
class PreferencesDlg;
}

namespace marrowfen {

class Workspace;

// Edits the program's preferences and the open database's own settings. OK saves both.
class CPreferencesDlg : public Dialog {
    Q_OBJECT

public:
    explicit CPreferencesDlg(Workspace& workspace);
    ~CPreferencesDlg() override;

    void accept() override;

private:
    void ShowOptions();
    bool ReadOptions();
    void EnableControls();
    void SetStartRin(int32_t rin);
    void SearchStartRin();

    Workspace& workspace_;
    std::unique_ptr<Ui::PreferencesDlg> ui_;
    int32_t startRin_ = 0;
};

}  // namespace marrowfen
