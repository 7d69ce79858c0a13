#pragma once

#include <memory>

#include "app/model/workspace.h"
#include "app/shell/database_session.h"

namespace marrowfen {

class CMainFrame;

// The application: it owns the workspace and the main window, and carries out the commands.
class CThessaApp {
public:
    CThessaApp();
    CThessaApp(const CThessaApp&) = delete;
    CThessaApp& operator=(const CThessaApp&) = delete;
    ~CThessaApp();

    // Opens the last database, and shows the splash and the main window.
    void InitInstance();

    Workspace& workspace() { return workspace_; }
    CMainFrame& frame() { return *frame_; }

    // Commands on whole databases.
    void OnNewFamily();
    void OnOpenFamily();
    void OnCloseFamily();
    void OnBackup();
    void OnRestore();
    void OnCheckRepair();

    // Commands on the records of the open one.
    void OnAddIndividual();
    void OnEditIndividual();
    void OnEditFamily();
    void OnEditNotes();
    void OnFileImport();
    void OnFileExport();
    void OnPrintReports();
    void OnSearch();
    void OnMerge();
    void OnPreferences();

    void OnAppAbout();

private:
    void UpdateMainTitle();

    Workspace workspace_;
    DatabaseSession session_;
    std::unique_ptr<CMainFrame> frame_;
};

}  // namespace marrowfen
