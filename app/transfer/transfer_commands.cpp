/*
 * Runs the two GEDCOM commands from the first question to the transfer itself. Both hold a
 * ModalBracket while they ask for a path and options, and return without a transfer once the user
 * cancels. Import asks for the file first, since its options dialog takes the path; export asks
 * for its options first and the file last.
 */
#include "app/transfer/transfer_commands.h"

#include "app/model/workspace.h"
#include "app/transfer/core/export.h"
#include "app/transfer/core/import.h"
#include "app/transfer/gedcom_export_dlg.h"
#include "app/transfer/gedcom_import_dlg.h"
#include "app/widgets/database_file_dlg.h"
#include "platform/host.h"
#include "platform/qt/help.h"
#include "res/help_contexts.h"
#include "res/strings/transfer.h"

namespace marrowfen {
namespace {

std::optional<std::string> AskForGedcomFile(const Workspace& workspace, CDatabaseFileDlg::Mode mode,
                                            const char* title, int helpContext) {
    return CDatabaseFileDlg(mode, {.title = title,
                                   .directory = workspace.Directory(),
                                   .fileName = "*.GED",
                                   .filter = text::kGedcomFilter,
                                   .defaultExtension = "GED",
                                   .helpContext = helpContext})
        .Ask();
}

}  // namespace

void RunImportCommand(Workspace& workspace) {
    // Comes before the bracket and both dialogs, so that a refusal costs the user no answers.
    if (!HasRoomForImport()) return;
    const ModalBracket bracket(workspace);
    const std::optional<std::string> path = AskForGedcomFile(
        workspace, CDatabaseFileDlg::Mode::OpenFile, text::kSelectImportFile, kHelpImport);
    if (!path) return;
    CGedcomImportDlg dialog(*path, workspace.Directory());
    if (dialog.Run()) ImportGedcomFile(workspace, *path, dialog.Options());
}

void RunExportCommand(Workspace& workspace) {
    const ModalBracket bracket(workspace);
    CGedcomExportDlg dialog(workspace);
    if (!dialog.Run()) return;
    const std::optional<std::string> path = AskForGedcomFile(
        workspace, CDatabaseFileDlg::Mode::SaveFile, text::kSaveExportFile, kHelpExport);
    const ExportRequest request = dialog.Request();
    // Without a path the short circuit keeps *path from being read. An export that returns false
    // ends here too, so the instructions are offered only after one that returned true.
    if (!path || !ExportGedcomFile(workspace, *path, request)) return;
    if (request.type == EXPTYPE_CORBALT && platform::Confirm(text::kOfferTempleInstructions)) {
        platform::ShowHelp(kHelpTempleInstructions);
    }
}

}  // namespace marrowfen
