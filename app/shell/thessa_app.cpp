/*
 * Starts the program by loading the options, opening the database and only then building the main
 * window. The session can ask for a new title at any time through its callback.
 */
#include "app/shell/thessa_app.h"

#include <QApplication>
#include <QIcon>

#include "app/shell/about_dlg.h"
#include "app/shell/main_frame.h"
#include "app/shell/splash_wnd.h"
#include "platform/host.h"

namespace marrowfen {

CThessaApp::CThessaApp() : session_(workspace_, [this] { UpdateMainTitle(); }) {}

// The database is closed while the view still knows who was shown last.
CThessaApp::~CThessaApp() {
    // This body runs before any member is destroyed, so frame_ still exists.
    session_.CloseDatabase();
}

void CThessaApp::InitInstance() {
    QApplication::setWindowIcon(QIcon(":/icons/marrowfen.svg"));
    LoadOptions(workspace_.options);
    session_.OpenDatabase(ReadStartUpPath());

    const platform::BusyCursor busy;
    frame_ = std::make_unique<CMainFrame>(*this);
    UpdateMainTitle();
    frame_->showMaximized();
    (new CSplashWnd(frame_.get()))->show();
}

void CThessaApp::OnAppAbout() {
    CAboutDlg(workspace_).Run();
}

void CThessaApp::UpdateMainTitle() {
    // The session is opened before the window exists, so InitInstance sets the title again
    // afterwards.
    if (!frame_) return;
    frame_->ShowFamilyTitle(workspace_.IsDatabaseOpen() ? workspace_.options.FamilyName : "");
}

}  // namespace marrowfen
