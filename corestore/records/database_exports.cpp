/*
 * Offers the record files to callers as plain C functions, most of which run their work inside
 * Guarded, beside a value that means failure. Two sets of open files are in play: the store of
 * OpenDatabase(), and QuickFiles() for a directory where the database is not open. Opening or
 * closing the database closes the quick files first.
 */
#include <algorithm>
#include <cstdlib>

#include "corestore/korveld/database.h"
#include "corestore/records/library.h"
#include "corestore/records/replacement.h"
#include "platform/path.h"
#include "platform/progress.h"

using namespace korveld;

int16_t DLLCREATEDBFILE(const char* directory) {
    return Guarded(false, [&] {
        const platform::BusyCursor busy;
        return CreateDatabase(CopyDbPath(directory));
    });
}

int16_t DLLDOESDBEXIST(const char* directory, int16_t backupFlag) {
    return Guarded(false, [&] {
        const std::string path = CopyDbPath(directory);
        // An empty path is turned down before any lookup. One missing file makes the answer no.
        return !path.empty() && std::ranges::all_of(kMainFiles, [&](std::string_view name) {
            const std::string wanted = backupFlag ? BackupNameOf(name) : std::string(name);
            return platform::FileExists(platform::FindFile(path, wanted));
        });
    });
}

int16_t DLLHASRECORDFILES(const char* directory) {
    return Guarded(false, [&] {
        const std::string path = CopyDbPath(directory);
        // A single record file is enough here, so a partial set counts too.
        return !path.empty() && std::ranges::any_of(kRecordFiles, [&](std::string_view name) {
            return platform::FileExists(platform::FindFile(path, std::string(name)));
        });
    });
}

int16_t DLLOPENDBFILE(const char* directory) {
    return static_cast<int16_t>(Guarded(Database::Opening::Unavailable, [&] {
        const platform::BusyCursor busy;
        QuickFiles().Close();
        return OpenDatabase().Open(CopyDbPath(directory));
    }));
}

int16_t DLLCLOSEDBFILE(void) {
    return Guarded(false, [] {
        QuickFiles().Close();
        return OpenDatabase().Close();
    });
}

int16_t DLLENABLEFILEFLUSH(int16_t flag) {
    OpenDatabase().EnableFlushing(flag != 0);
    return flag;
}

int16_t DLLFLUSHDBFILE(void) {
    return Guarded(false, [] { return OpenDatabase().store.IsOpen() && OpenDatabase().Flush(); });
}

void DLLBEGINCHANGEGROUP(void) {
    OpenDatabase().BeginGroup();
}

int16_t DLLENDCHANGEGROUP(int16_t keep) {
    return Guarded(false, [&] { return OpenDatabase().EndGroup(keep != 0); });
}

int16_t DLLQUICKOPENFILES(const char* directory) {
    return Guarded(false, [&] {
        const std::string path = CopyDbPath(directory);
        Database& database = OpenDatabase();
        if (FilesIn(path)) return true;
        // A quick close shuts the store but not the database, so the database's own store is
        // opened again here instead of the quick files.
        if (!database.IsOpenIn(path)) return OpenOrWarn(QuickFiles(), path);
        // Anything may have happened to the files while they were not locked.
        const bool opened = OpenOrWarn(database.store, path);
        database.Refresh();
        return opened;
    });
}

int16_t DLLQUICKCLOSEFILES(void) {
    return Guarded(-1, [] {
        if (QuickFiles().IsOpen()) {
            QuickFiles().Close();
            return 0;
        }
        // This has to come while the store is open. The store is closed even when it returns
        // false, and -1 then tells the caller.
        const bool flushed = OpenDatabase().Flush();
        OpenDatabase().store.Close();
        return flushed ? 0 : -1;
    });
}

int32_t DLLGETFILEHANDLE(int16_t which) {
    return Guarded(0, [&] {
        Database& database = OpenDatabase();
        // Changes are flushed first, because whoever reads through the descriptor goes past the
        // store. A closed store, a failed flush and an unknown `which` all give 0.
        if (!database.store.IsOpen() || !database.Flush()) return 0;
        if (which == FILEHANDLE_INDIV) return database.store.individuals.File().Descriptor();
        return which == FILEHANDLE_NOTES ? database.store.notes.File().Descriptor() : 0;
    });
}

void DLLCHECKCURRENTDIR(const char*) {}

void* DLLALLOC(size_t count, size_t size) {
    // The memory comes zeroed, and must be released by the same C runtime's free.
    return std::calloc(count, size);
}

int32_t DELCOUNTDIALOGPROC(ProgressWork work, void* context) {
    return RunDialog(
        {"Marrowfen", "Counting deleted records. Please wait...", {"Individuals:", "Marriages:"}},
        work, context);
}
