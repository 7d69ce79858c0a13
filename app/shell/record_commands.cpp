// The commands of CThessaApp that work on the records of the open database.
#include <tuple>

#include "app/editors/edit_notes.h"
#include "app/editors/individual_dlg.h"
#include "app/family/family_dlg.h"
#include "app/merge/merge_dlg.h"
#include "app/model/capacity.h"
#include "app/search/find_record_dlg.h"
#include "app/shell/main_frame.h"
#include "app/shell/preferences_dlg.h"
#include "app/shell/thessa_app.h"
#include "app/transfer/transfer_commands.h"
#include "corestore/korveld/indexes.h"
#include "corestore/korveld/records.h"
#include "reports/dialog/report_commands.h"
#include "res/strings/common.h"

namespace marrowfen {
namespace {

// Gathers the settings whose change calls for a reload of the view. The tuple holds values, not
// references, so two sets of options can be compared. DisplayedRin(1) stands for the numbering
// base: moving the base from 1 to 1000 turns it from 1 into 1000.
auto NameDisplayOf(const AppOptions& options) {
    return std::tuple(options.AppendVal, options.DisplayedRin(1), options.CapSurname);
}

}  // namespace

void CThessaApp::OnAddIndividual() {
    if (!HasRoomFor(STORE_INDIV)) return;
    const ModalBracket modal(workspace_);
    CIndividualDlg dialog(workspace_, {.caption = text::kAddNewIndividual}, &frame());
    // A count of 1 after the dialog means that the new individual is the only one, so the view
    // goes to it. With others present, adding one leaves the view where it is.
    if (dialog.Run() && DLLGETACTIVERECORDCOUNT(STORE_INDIV) == 1) {
        workspace_.Send(UM_GOTORIN{.rin = dialog.Rin(), .resetHistory = true});
    }
}

void CThessaApp::OnEditIndividual() {
    // The number is kept from before the dialog, so the update names the individual who was
    // edited.
    const int32_t rin = workspace_.CurrentRin();
    const ModalBracket modal(workspace_);
    CIndividualDlg(workspace_, {.rin = rin, .caption = text::kEditIndividual}, &frame()).Run();
    // Notes are saved on their own, so they may have changed after Cancel too.
    workspace_.Send(UM_UPDATEINDIVIDUAL{rin});
}

void CThessaApp::OnEditFamily() {
    const ModalBracket modal(workspace_);
    CFamilyDlg dialog(workspace_, &frame());
    dialog.Run();
    // The dialog decides both whether a reload is needed and which individual it should show.
    if (dialog.NeedsReload()) workspace_.Send(UM_GOTORIN{dialog.ResultRin()});
}

void CThessaApp::OnEditNotes() {
    const int32_t rin = workspace_.CurrentRin();
    const ModalBracket modal(workspace_);
    if (EditNotes(workspace_, rin, &frame())) workspace_.Send(UM_UPDATEINDIVIDUAL{rin});
}

void CThessaApp::OnFileImport() {
    // An import needs an open database, so a new one is offered first. The state is tested again
    // below because the user may cancel that, and then nothing is imported.
    if (!workspace_.IsDatabaseOpen()) OnNewFamily();
    if (workspace_.IsDatabaseOpen()) RunImportCommand(workspace_);
}

void CThessaApp::OnFileExport() {
    RunExportCommand(workspace_);
}

void CThessaApp::OnPrintReports() {
    const ModalBracket modal(workspace_, /*keepSelection=*/false);
    PrintReports(workspace_, &frame());
}

void CThessaApp::OnSearch() {
    const ModalBracket modal(workspace_);
    CFindRecordDlg dialog(
        workspace_, {.start = workspace_.CurrentRin(), .resolve = FINDRESOLVE_CHILD}, &frame());
    if (dialog.Run()) {
        workspace_.Send(UM_GOTORIN{.rin = dialog.RecordNumber(), .resetHistory = true});
    } else if (dialog.Changed()) {
        workspace_.Send(UM_GOTORIN{workspace_.PrimaryRin()});
    }
}

void CThessaApp::OnMerge() {
    const ModalBracket modal(workspace_);
    CMergeDlg dialog(workspace_, workspace_.CurrentRin(), &frame());
    dialog.Run();
    // An edit alone reloads the view and keeps its history, while a merge also resets the history.
    if (dialog.Merged() || dialog.Edited()) {
        workspace_.Send(
            UM_GOTORIN{.rin = workspace_.PrimaryRin(), .resetHistory = dialog.Merged()});
    }
}

void CThessaApp::OnPreferences() {
    const ModalBracket modal(workspace_);
    // This must be a copy: the dialog writes to workspace_.options itself, and a reference would
    // compare the new options with themselves.
    const AppOptions before = workspace_.options;
    if (!CPreferencesDlg(workspace_).Run()) return;

    const AppOptions& after = workspace_.options;
    // The title is among the edited settings, so it is refreshed whenever the dialog was accepted.
    UpdateMainTitle();
    if (NameDisplayOf(after) != NameDisplayOf(before)) {
        workspace_.Send(UM_GOTORIN{workspace_.PrimaryRin()});
    }
    // The store holds its own copy of this setting, so it is told, but only on a change.
    if (after.AlphaMnt != before.AlphaMnt) DLLSETALPHASYNC(after.AlphaMnt);
}

}  // namespace marrowfen
