/*
 * Keeps the state shared by the exports: one database and one separate set of quickly opened
 * files, both reached through State. A caller's directory is matched against the two sets by
 * FilesIn, while OpenOrWarn opens files and tells the user of a failure.
 */
#include "corestore/records/library.h"

#include <algorithm>
#include <cerrno>

#include "platform/path.h"

namespace korveld {
namespace {

struct Library {
    Database database;
    RecordStore quickFiles;
};

Library& State() {
    static Library library;
    return library;
}

}  // namespace

Database& OpenDatabase() {
    return State().database;
}

RecordStore& QuickFiles() {
    return State().quickFiles;
}

RecordStore* FilesIn(const std::string& directory) {
    for (RecordStore* files : {&OpenDatabase().store, &QuickFiles()}) {
        if (files->IsOpen() && platform::SameFile(files->Directory(), directory)) return files;
    }
    return nullptr;
}

std::string OpenFailureText(const RecordStore& files) {
    // The reason comes from the platform's last error, so nothing that may change that error can
    // run between the failed open and this line.
    const bool held = platform::LastError() == EWOULDBLOCK;
    return "Could not open file: " + platform::JoinPath(files.Directory(), files.FailedFile()) +
           (held ? "\n\nAnother program has the database open." : "");
}

bool WarnOfFailedOpen(const RecordStore& files) {
    if (!files.HasToldWhy()) platform::Warn(OpenFailureText(files), "Marrowfen");
    return false;
}

bool OpenOrWarn(RecordStore& files, const std::string& directory, RecordStore::UnfitJournal unfit) {
    return files.Open(directory, unfit) || WarnOfFailedOpen(files);
}

std::string CopyDbPath(const char* directory) {
    std::string path = directory ? directory : "";
    // A backslash can also be a character of a real directory's name.
    if (!platform::DirectoryExists(path)) std::ranges::replace(path, '\\', '/');
    // A null directory comes back as an empty path, or with its slashes untouched if such a
    // directory exists.
    return path;
}

int32_t Refuse(const char* function, const char* complaint, int32_t result, platform::Icon icon) {
    platform::CurrentHost().Show({complaint, function, icon});
    return result;
}

}  // namespace korveld
