/*
 * Builds the main window from the command tables and keeps its actions enabled in step with the
 * database and the focused individual. AddMenus turns the commands into actions and records each
 * with its need in rules_; AddToolBar then finds those actions by object name, so the menus must
 * come first. EnableCommands goes over the rules at the end of construction, after a command has
 * run and when the view reports a new position.
 */
#include "app/shell/main_frame.h"

#include <QFile>
#include <QMenuBar>
#include <QToolBar>

#include "app/pedigree/thessa_view.h"
#include "app/shell/status_bar.h"
#include "app/shell/thessa_app.h"
#include "platform/qt/front_window.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"
#include "res/strings/common.h"
#include "res/strings/shell.h"

namespace marrowfen {
namespace {

constexpr QSize kRestoredSize(1024, 700);
constexpr QSize kToolIconSize(24, 24);

}  // namespace

CMainFrame::CMainFrame(CThessaApp& app) : app_(app) {
    auto* view = new CThessaView(app.workspace(), this);
    auto* status = new StatusBar(this);
    setCentralWidget(view);
    setStatusBar(status);
    AddMenus();
    AddToolBar();
    resize(kRestoredSize);
    // Qt's own context menu could hide the tool bar, and nothing would bring it back.
    setContextMenuPolicy(Qt::NoContextMenu);

    connect(view, &CThessaView::PositionChanged, this, &CMainFrame::EnableCommands);
    connect(view, &CThessaView::StatusPaneChanged, status, &StatusBar::SetPane);
    EnableCommands();
    view->setFocus();
}

void CMainFrame::ShowFamilyTitle(std::string_view title) {
    const std::string family = platform::StoredToUtf8(title);
    setWindowTitle(platform::FromUtf8(
        family.empty() ? text::kProgramName
                       : platform::Format(text::kFamilyTitle, text::kProgramName, family.c_str())));
}

void CMainFrame::AddMenus() {
    for (const auto& [title, groups] : Menus()) {
        QMenu* menu = menuBar()->addMenu(title);
        for (const std::vector<Command>& group : groups) {
            if (!menu->isEmpty()) menu->addSeparator();
            for (const Command& command : group) menu->addAction(NewAction(command));
        }
    }
}

QAction* CMainFrame::NewAction(const Command& command) {
    auto* action = new QAction(command.text, this);
    action->setObjectName(command.name);
    action->setShortcut(QKeySequence(command.shortcut));
    action->setStatusTip(command.statusTip);
    const QString icon = QString(":/icons/%1.svg").arg(command.name);
    if (QFile::exists(icon)) action->setIcon(QIcon(icon));

    // The action keeps its own copy of run, because the tables from Menus() are gone once AddMenus
    // returns. The needs are checked again afterwards, as the command may have opened or closed a
    // database.
    connect(action, &QAction::triggered, this, [this, run = command.run] {
        run(app_);
        EnableCommands();
    });
    rules_.emplace_back(action, command.needs);
    return action;
}

void CMainFrame::AddToolBar() {
    QToolBar* bar = addToolBar(text::kProgramName);
    bar->setMovable(false);
    bar->setIconSize(kToolIconSize);
    for (const std::vector<const char*>& group : ToolBarCommands()) {
        if (!bar->actions().isEmpty()) bar->addSeparator();
        // The same action sits in menu and tool bar, so one setEnabled call governs both.
        for (const char* name : group) bar->addAction(findChild<QAction*>(name));
    }
}

void CMainFrame::EnableCommands() {
    for (const auto& [action, needs] : rules_) action->setEnabled(IsMet(needs, app_.workspace()));
}

void BringToFront() {
    QWidget* front = platform::FrontWindow();
    if (!front) return;
    // The front window may be a dialog. Its topmost parent is brought back from the minimized
    // state and raised first, then the dialog, so that the dialog ends up above the main window
    // and is the one activated.
    QWidget* main = front;
    while (main->parentWidget()) main = main->parentWidget();
    main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
    main->raise();
    front->raise();
    front->activateWindow();
}

}  // namespace marrowfen
