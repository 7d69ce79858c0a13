/*
 * Declares the About dialog, with the generated form held by pointer so that users of the header
 * need not include it.
 */
#pragma once

#include <memory>

#include "app/widgets/dialog.h"

namespace Ui {
class AboutDlg;
}

namespace marrowfen {

class Workspace;

class CAboutDlg : public Dialog {
    Q_OBJECT

public:
    explicit CAboutDlg(const Workspace& workspace);
    ~CAboutDlg() override;

private:
    void DescribeDatabase(const Workspace& workspace);

    std::unique_ptr<Ui::AboutDlg> ui_;
};

}  // namespace marrowfen
