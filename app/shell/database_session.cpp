#include "app/shell/database_session.h"

#include <cerrno>

#include "app/model/workspace.h"
#include "app/shell/backup_dir_dlg.h"
#include "app/shell/database_problem_dlg.h"
#include "corestore/korveld/database.h"
#include "corestore/korveld/maintenance.h"
#include "platform/file.h"
#include "platform/host.h"
#include "res/strings/shell.h"

namespace marrowfen {
namespace {

// What is left of a database that has lost a file may be all that remains of someone's work.
bool MayCreateIn(const std::string& directory) {
    const auto confirm = [&](const char* question) {
        return platform::ConfirmChange(directory + "\n\n" + question, {}, platform::Icon::Warning);
    };
    return !DLLHASRECORDFILES(directory.c_str()) ||
           (confirm(text::kDatabaseExists) && confirm(text::kOverwriteDatabase));
}

bool CreateFiles(const std::string& directory) {
    if (!platform::MakeDirectories(directory) || !DLLCREATEDBFILE(directory.c_str())) {
        platform::Warn(text::kCannotCreateDatabase);
        return false;
    }
    platform::RemoveFile(FamilySettingsPath(directory));
    return true;
}

bool OfferToCreate(const std::string& directory) {
    return platform::Confirm(directory + "\n\n" + text::kOfferToCreate) && MayCreateIn(directory) &&
           CreateFiles(directory);
}

bool OfferToRepair(const std::string& directory) {
    if (!DLLQUICKOPENFILES(directory.c_str())) return false;
    DatabaseProblemChoice choice{};
    while ((choice = CDatabaseProblemDlg(directory).Ask()) == DBPROBLEM_BACKUP) BackUp(directory);

    const bool repaired = choice == DBPROBLEM_REPAIR &&
                          DLLDOCHECKFILESIZES(directory.c_str(), /*repair=*/1, /*quiet=*/1);
    DLLQUICKCLOSEFILES();
    if (repaired) platform::Warn(text::kOtherErrorsPossible);
    return repaired;
}

// Tells the user why the store could not open the database. True when it is worth another try.
bool Remedy(const std::string& directory, int result) {
    const bool held = result == 0 && platform::LastError() == EWOULDBLOCK;
    // The store has named the file that it refused, and said why.
    const bool told = result == 0 && platform::LastError() == platform::kRefused;
    if (!DLLDOESDBEXIST(directory.c_str(), /*backupFlag=*/0)) return OfferToCreate(directory);
    if (result < 0) return OfferToRepair(directory);
    if (!told) {
        platform::Warn(directory + text::kCannotOpenDatabase + (held ? text::kDatabaseInUse : ""));
    }
    return false;
}

}  // namespace

DatabaseSession::DatabaseSession(Workspace& workspace, std::function<void()> changed)
    : workspace_(workspace), changed_(std::move(changed)) {}

// The directory is a copy, since callers pass the workspace's own, which closing clears.
bool DatabaseSession::OpenDatabase(std::string directory) {
    if (directory.empty()) return false;
    CloseDatabase();
    for (int result = 0; (result = DLLOPENDBFILE(directory.c_str())) <= 0;) {
        if (!Remedy(directory, result)) return false;
    }
    Opened(directory);
    return true;
}

void DatabaseSession::CreateDatabase(const std::string& title, const std::string& directory) {
    if (!MayCreateIn(directory)) return;
    const std::string previous = workspace_.Directory();
    CloseDatabase();
    if (!CreateFiles(directory)) {
        OpenDatabase(previous);
    } else if (OpenDatabase(directory)) {
        workspace_.options.FamilyName = title;
        workspace_.SaveFamilySettings();
        changed_();
    }
}

void DatabaseSession::CloseDatabase() {
    if (!workspace_.IsDatabaseOpen()) return;
    workspace_.DatabaseClosing();
    workspace_.Send(UM_GOTORIN{0});
    DLLCLOSEDBFILE();
    changed_();
}

void DatabaseSession::Opened(const std::string& directory) {
    // Settings that cannot be written must not keep anybody from the records.
    (void)WriteStartUpPath(directory);
    workspace_.DatabaseOpened(directory);
    changed_();
    workspace_.Send(UM_GOTORIN{.rin = workspace_.StartIndividual(), .resetHistory = true});
}

}  // namespace marrowfen
