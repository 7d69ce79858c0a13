/*
 * Adds a search to the shared directory dialog, as a second way to fill in the directory. Search
 * hands the user's pick from the list of results to Choose.
 */
#include "app/shell/open_family_dlg.h"

#include <QPushButton>

#include "app/shell/database_list_dlg.h"
#include "app/shell/database_search.h"
#include "platform/host.h"
#include "res/help_contexts.h"
#include "res/strings/shell.h"

namespace marrowfen {

COpenFamilyDlg::COpenFamilyDlg(const std::string& startDirectory)
    : CDatabaseFileDlg(Mode::Directory, {.title = text::kOpenFamilyDatabase,
                                         .directory = startDirectory,
                                         .directoryLabel = text::kOpenFilesIn,
                                         .helpContext = kHelpOpenFamily}) {
    connect(AddButton(text::kSearchButton), &QPushButton::clicked, this, &COpenFamilyDlg::Search);
}

void COpenFamilyDlg::Search() {
    const std::optional<std::vector<std::string>> found = SearchForDatabases();
    // No value at all is different from an empty list: it ends the search without a message, while
    // an empty list is reported to the user.
    if (!found) return;
    if (found->empty()) {
        platform::Inform(text::kNoDatabasesFound);
        return;
    }
    CDatabaseListDlg list(*found);
    if (list.Run()) Choose(list.Selected());
}

}  // namespace marrowfen
