// The commands of CThessaApp that work on whole databases.
#include "app/shell/backup_dir_dlg.h"
#include "app/shell/check_repair_dlg.h"
#include "app/shell/new_family_dlg.h"
#include "app/shell/open_family_dlg.h"
#include "app/shell/thessa_app.h"
#include "corestore/korveld/indexes.h"
#include "corestore/korveld/maintenance.h"
#include "platform/path.h"
#include "res/help_contexts.h"
#include "res/strings/shell.h"

namespace marrowfen {
namespace {

std::optional<std::string> AskReportPath(const std::string& directory) {
    return CDatabaseFileDlg(CDatabaseFileDlg::Mode::SaveFile, {.title = text::kSaveCheckReportAs,
                                                               .directory = directory,
                                                               .fileName = "checkfix.rpt",
                                                               .filter = text::kReportFilter,
                                                               .defaultExtension = "rpt",
                                                               .helpContext = kHelpCheckRepair})
        .Ask();
}

}  // namespace

void CThessaApp::OnNewFamily() {
    const ModalBracket modal(workspace_);
    CNewFamilyDlg dialog(workspace_.Directory());
    // The dialog is a named object because its title is read after Ask has returned.
    if (const auto directory = dialog.Ask()) session_.CreateDatabase(dialog.Title(), *directory);
}

void CThessaApp::OnOpenFamily() {
    const ModalBracket modal(workspace_);
    // A copy, since opening another database clears the workspace's own path. If that fails, the
    // copy is opened again; when no database was open it is empty and OpenDatabase does nothing.
    const std::string previous = workspace_.Directory();
    const std::optional<std::string> directory = COpenFamilyDlg(previous).Ask();
    if (directory && !session_.OpenDatabase(*directory)) session_.OpenDatabase(previous);
}

void CThessaApp::OnCloseFamily() {
    const ModalBracket modal(workspace_, /*keepSelection=*/false);
    session_.CloseDatabase();
}

void CThessaApp::OnBackup() {
    const ModalBracket modal(workspace_);
    BackUp(workspace_.Directory());
}

void CThessaApp::OnRestore() {
    // A backup set is restored over an open database, so one is created first if need be. The
    // second test catches a creation that was cancelled or failed.
    if (!workspace_.IsDatabaseOpen()) OnNewFamily();
    if (!workspace_.IsDatabaseOpen()) return;

    const ModalBracket modal(workspace_);
    const std::string& directory = workspace_.Directory();
    if (const auto source = CBackupDirDlg(CBackupDirDlg::Purpose::Restore, directory).Ask()) {
        DLLRESTOREDBFILES(directory.c_str(), source->c_str());
        // Opening closes the database first and then opens it afresh, so workspace and view follow
        // the files now in the directory.
        session_.OpenDatabase(directory);
    }
}

void CThessaApp::OnCheckRepair() {
    const ModalBracket modal(workspace_);
    const std::string& open = workspace_.Directory();
    const std::optional<std::string> proposed =
        workspace_.IsDatabaseOpen() ? open : AskFamilyToCheck({}, kHelpCheckRepair);
    // Giving up at this question or at either of the next two ends the command before the check
    // starts.
    if (!proposed) return;
    CCheckRepairDlg dialog(*proposed);
    if (!dialog.Run()) return;
    const std::optional<std::string> report = AskReportPath(dialog.Directory());
    if (!report) return;

    const bool other = !platform::SameFile(open, dialog.Directory());
    const bool keepsIndex = workspace_.options.AlphaMnt;
    // Index upkeep is suspended during the check and resumed after it, both by the flag saved
    // above; a return between the two calls would leave it off.
    if (keepsIndex) DLLSETALPHASYNC(0);
    DLLCHECKDBFILES(open.c_str(), dialog.Directory().c_str(), report->c_str(), dialog.Repair(),
                    other);
    if (keepsIndex) DLLSETALPHASYNC(1);

    // The view needs a refresh only after a repair of the open database. It then goes to the
    // primary individual, or with primary 0 to the start individual, with a fresh history.
    if (dialog.Repair() && !other) {
        const int32_t primary = workspace_.PrimaryRin();
        workspace_.Send(UM_GOTORIN{.rin = primary ? primary : workspace_.StartIndividual(),
                                   .resetHistory = true});
    }
}

}  // namespace marrowfen
