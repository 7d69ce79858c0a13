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

bool OpenOrWarn(RecordStore& files, const std::string& directory, RecordStore::UnfitJournal unfit) {
    if (files.Open(directory, unfit)) return true;
    const bool held = platform::LastError() == EWOULDBLOCK;
    platform::Warn("Could not open file: " + platform::JoinPath(directory, files.FailedFile()) +
                       (held ? "\n\nAnother program has the database open." : ""),
                   "Marrowfen");
    return false;
}

std::string CopyDbPath(const char* directory) {
    std::string path = directory ? directory : "";
    // A backslash can also be a character of a real directory's name.
    if (!platform::DirectoryExists(path)) std::ranges::replace(path, '\\', '/');
    return path;
}

int32_t Refuse(const char* function, const char* complaint, int32_t result, platform::Icon icon) {
    platform::CurrentHost().Show({complaint, function, icon});
    return result;
}

}  // namespace korveld
