#pragma once

#include <QMainWindow>
#include <string_view>
#include <utility>
#include <vector>

#include "app/shell/commands.h"

namespace marrowfen {

// The main window: menus, tool bar and status bar around the pedigree.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(CThessaApp& app);

    // The title is stored text; an empty one leaves the program's name alone.
    void ShowFamilyTitle(std::string_view title);

private:
    void AddMenus();
    QAction* NewAction(const Command& command);
    void AddToolBar();
    void EnableCommands();

    CThessaApp& app_;
    std::vector<std::pair<QAction*, Needs>> rules_;
};

// What a second start of the program does to the first.
void BringToFront();

}  // namespace marrowfen
