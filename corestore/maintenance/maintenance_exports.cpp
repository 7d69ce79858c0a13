/*
 * Turns C strings and int16_t flags into calls on the maintenance functions, and their results
 * back into integers. Backup, restore and the checks run inside Guarded, with 0 or false as its
 * first argument. The two dialog functions run a caller's work under a progress layout; RunChecks
 * goes through the second.
 */
#include "corestore/korveld/maintenance.h"
#include "corestore/maintenance/backup.h"
#include "corestore/maintenance/backup_set.h"
#include "corestore/maintenance/check_repair.h"
#include "corestore/maintenance/check_run.h"
#include "corestore/maintenance/restore.h"
#include "corestore/records/library.h"

using namespace korveld;

namespace {

int16_t ResultOf(std::optional<platform::Answer> answer) {
    return answer ? static_cast<int16_t>(*answer) : int16_t{0};
}

}  // namespace

int16_t DLLBACKUPDBFILES(const char* backupDirectory, const char* databaseDirectory) {
    return Guarded(0, [&] {
        // BackUp takes the database first, the reverse of this function's own parameters.
        return ResultOf(BackUp(CopyDbPath(databaseDirectory), CopyDbPath(backupDirectory)));
    });
}

int16_t DLLRESTOREDBFILES(const char* databaseDirectory, const char* backupDirectory) {
    return Guarded(0, [&] {
        return ResultOf(Restore(CopyDbPath(databaseDirectory), CopyDbPath(backupDirectory)));
    });
}

// The library knows for itself which database is open.
int16_t DLLCHECKDBFILES(const char*, const char* checkDirectory, const char* reportPath,
                        int16_t repair, int16_t) {
    // CheckDatabase takes a std::string, and building one from a null pointer is undefined.
    if (!reportPath) return 0;
    return Guarded(false,
                   [&] { return CheckDatabase(CopyDbPath(checkDirectory), reportPath, repair); });
}

int16_t DLLDOCHECKFILESIZES(const char* directory, int16_t repair, int16_t quiet) {
    return Guarded(false, [&] { return CheckSizesOnly(CopyDbPath(directory), repair, quiet); });
}

int32_t STATUSDIALOGPROC(ProgressWork work, void* context) {
    return RunDialog(CopyingLayout(kBackupTitle), work, context);
}

int32_t CHECKSTATUSDIALOGPROC(ProgressWork work, void* context) {
    return RunDialog(CheckRun::Layout(), work, context);
}
