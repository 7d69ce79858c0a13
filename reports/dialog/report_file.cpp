/*
 * Asks the user for a path, lets the caller's function write the report there, and remembers the
 * directory for the next time. Cancelling returns before anything is written or saved.
 */
#include "reports/dialog/report_file.h"

#include "app/model/workspace.h"
#include "app/widgets/database_file_dlg.h"
#include "platform/path.h"
#include "platform/text.h"
#include "res/strings/report_dialogs.h"

namespace marrowfen {

bool SaveReportFile(Workspace& workspace, const ReportFile& file, QWidget* parent,
                    const std::function<void(const std::string& path)>& write) {
    // A reference to the option itself, so the assignment after writing updates what SaveOptions
    // then saves.
    std::string& directory = workspace.options.*file.directory;
    CDatabaseFileDlg dialog(CDatabaseFileDlg::Mode::SaveFile,
                            {.title = platform::Format(text::kSaveReportFileAs, file.name),
                             .directory = directory,
                             .filter = text::kTextFileFilter,
                             .defaultExtension = file.extension,
                             .helpContext = file.helpContext},
                            parent);
    // Takes the first name filter that contains the extension; when none does, value(0) gives an
    // empty string instead of failing.
    dialog.selectNameFilter(dialog.nameFilters().filter(file.extension).value(0));
    const std::optional<std::string> path = dialog.Ask();
    if (!path) return false;

    write(*path);
    directory = platform::DirectoryOf(*path);
    workspace.SaveFamilySettings();
    workspace.SaveOptions();
    return true;
}

}  // namespace marrowfen
