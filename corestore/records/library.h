// The state behind the exports, and what they have in common.
#pragma once

#include <string>

#include "corestore/records/database.h"
#include "corestore/shared/boundary.h"

namespace korveld {

// Never null; without an open database it has no records and refuses every change.
Database& OpenDatabase();

// The files that DLLQUICKOPENFILES opened, unless they are those of the open database.
RecordStore& QuickFiles();

// The files of that directory if the library has them open either way, else null.
RecordStore* FilesIn(const std::string& directory);

// Which file the last open of `files` failed on, and why when another program holds them.
std::string OpenFailureText(const RecordStore& files);
// Tells the user which file the last open of `files` failed on, unless the open has told them why
// already. False.
bool WarnOfFailedOpen(const RecordStore& files);
// Opens the files, or tells the user which one failed.
bool OpenOrWarn(RecordStore& files, const std::string& directory,
                RecordStore::UnfitJournal unfit = RecordStore::UnfitJournal::Refuse);

// A caller's directory, with backslashes read as slashes.
std::string CopyDbPath(const char* directory);

// Tells of a call that no correct caller makes, and returns `result`.
int32_t Refuse(const char* function, const char* complaint, int32_t result = 0,
               platform::Icon icon = platform::Icon::Warning);

// Runs a read that may meet a damaged chain. It then returns `failure`, after telling the user if
// `warn` is set.
template <typename Work>
int32_t Reading(int32_t failure, bool warn, Work&& work) {
    return Guarded(failure, [&]() -> int32_t {
        try {
            return work();
        } catch (const StoreError& damage) {
            if (warn) platform::Warn(damage.what());
            return failure;
        }
    });
}

// Runs `work(Database&)` as one change and returns its result, or `failure`.
template <typename Work>
int32_t Changing(int32_t failure, Work&& work) {
    return Guarded(failure, [&] {
        Database& database = OpenDatabase();
        int32_t result = failure;
        return database.Change([&] { result = work(database); }) ? result : failure;
    });
}

}  // namespace korveld
