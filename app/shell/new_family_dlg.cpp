/*
 * Extends the shared directory dialog with a title field and control over directories that don't
 * exist yet. Approve passes an existing path at once, and otherwise asks, creates the directory
 * and reports a failure. It answers true only when the directory was found or has just been made.
 */
#include "app/shell/new_family_dlg.h"

#include <QLabel>

#include "app/widgets/stored_inputs.h"
#include "platform/file.h"
#include "platform/host.h"
#include "platform/path.h"
#include "res/help_contexts.h"
#include "res/strings/shell.h"

namespace marrowfen {
namespace {

constexpr int kLongestTitle = 255;

}  // namespace

CNewFamilyDlg::CNewFamilyDlg(const std::string& startDirectory)
    : CDatabaseFileDlg(Mode::Directory, {.title = text::kNewFamilyDatabase,
                                         .directory = startDirectory,
                                         .directoryLabel = text::kCreateFilesIn,
                                         .helpContext = kHelpNewFamily}),
      titleEdit_(new StoredLineEdit(this)) {
    titleEdit_->setObjectName("titleEdit");
    titleEdit_->setMaxLength(kLongestTitle);
    AddField(text::kDatabaseTitle, titleEdit_);
    AddField({}, new QLabel(text::kMultipleDatabasesNote));
}

std::string CNewFamilyDlg::Title() const {
    return titleEdit_->Stored();
}

bool CNewFamilyDlg::Approve(const std::string& path) {
    if (platform::DirectoryExists(path)) return true;
    // Declining leaves the disk untouched and brings no warning, since the warning below is for a
    // directory that was wanted but could not be made.
    if (!platform::MayProceed(text::kCreateDirectory + path, platform::Icon::Question))
        return false;
    if (platform::MakeDirectories(path)) return true;
    platform::Warn(text::kCouldNotCreateDirectory + path);
    return false;
}

}  // namespace marrowfen
