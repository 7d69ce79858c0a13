// The commands of CThessaApp that work on whole databases.
#include "app/shell/help_contexts.h"
#include "app/shell/new_family_dlg.h"
#include "app/shell/open_family_dlg.h"
#include "app/shell/thessa_app.h"
#include "corestore/korveld/indexes.h"
#include "corestore/korveld/maintenance.h"
#include "platform/path.h"
#include "res/strings/shell.h"

namespace marrowfen {

void CThessaApp::OnNewFamily() {
    const ModalBracket modal(workspace_);
    CNewFamilyDlg dialog(workspace_.Directory());
    if (const auto directory = dialog.Ask()) session_.CreateDatabase(dialog.Title(), *directory);
}

void CThessaApp::OnOpenFamily() {
    const ModalBracket modal(workspace_);
    const std::string previous = workspace_.Directory();
    const std::optional<std::string> directory = COpenFamilyDlg(previous).Ask();
    if (directory && !session_.OpenDatabase(*directory)) session_.OpenDatabase(previous);
}

void CThessaApp::OnCloseFamily() {
    const ModalBracket modal(workspace_, /*keepSelection=*/false);
    session_.CloseDatabase();
}

}  // namespace marrowfen
