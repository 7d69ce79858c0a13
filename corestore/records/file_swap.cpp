// A marker file exists for as long as the directory may hold a mixture. It lists the record files
// that were missing before, because undoing the swap removes those.
#include "corestore/records/file_swap.h"

#include <cerrno>

#include "corestore/records/layouts.h"
#include "platform/path.h"
#include "platform/text.h"

namespace korveld {
namespace {

using platform::FileExists;
using platform::FindFile;
using platform::RemoveFile;
using platform::RenameFile;

std::string MarkerPath(const std::string& directory) {
    return platform::JoinPath(directory, "~MFSWAP.TMP");
}

// "name2.dat" is made as "~MFNAME.TMP" and set aside as "~MFNAME.OLD".
std::string WorkPath(const std::string& directory, std::string_view recordFile,
                     const char* extension) {
    const std::string stem = platform::AsciiUpper(recordFile.substr(0, recordFile.find('2')));
    return platform::JoinPath(directory, "~MF" + stem + extension);
}

std::string NewPath(const std::string& directory, std::string_view recordFile) {
    return WorkPath(directory, recordFile, ".TMP");
}

std::string OldPath(const std::string& directory, std::string_view recordFile) {
    return WorkPath(directory, recordFile, ".OLD");
}

bool Undo(const std::string& directory) {
    const std::optional<std::string> missing = platform::ReadWholeFile(MarkerPath(directory));
    if (!missing) return false;
    for (const std::string_view name : kRecordFiles) {
        const std::string old = OldPath(directory, name);
        const std::string path = FindFile(directory, name);
        if (FileExists(old) && !RenameFile(old, path)) return false;
        if (missing->find(name) != std::string::npos && !RemoveFile(path)) return false;
    }
    return platform::SyncDirectory(directory) && RemoveFile(MarkerPath(directory));
}

}  // namespace

platform::File LockDirectory(const std::string& directory) {
    platform::File lock = platform::File::OpenDirectory(directory);
    // Some network file systems lock no directories; the locks on the files serve there.
    if (lock.IsOpen() && !lock.Lock() && platform::LastError() == EWOULDBLOCK) lock.Close();
    return lock;
}

FileSwap::~FileSwap() {
    // If this fails, the next open tries again.
    static_cast<void>(Recover(directory_));
}

bool FileSwap::Recover(const std::string& directory) {
    if (FileExists(MarkerPath(directory)) && !Undo(directory)) return false;
    for (const std::string_view name : kRecordFiles) {
        RemoveFile(NewPath(directory, name));
        // A later undo would take one that stayed for the file to go back to.
        const std::string old = OldPath(directory, name);
        if (FileExists(old) && !RemoveFile(old)) return false;
    }
    return true;
}

std::string FileSwap::Stage(std::string_view recordFile) {
    staged_.push_back(recordFile);
    return NewPath(directory_, recordFile);
}

bool FileSwap::Commit() {
    std::string missing;
    for (const std::string_view name : staged_) {
        if (!platform::FileSize(FindFile(directory_, name))) missing.append(name).append("\n");
    }
    const std::string marker = MarkerPath(directory_);
    if (!platform::WriteWholeFile(marker, missing) || !platform::SyncDirectory(directory_)) {
        return false;
    }
    for (const std::string_view name : staged_) {
        if (!SwapIn(name)) return false;
    }
    if (!platform::SyncDirectory(directory_) || !RemoveFile(marker)) return false;
    // The swap is made. This only hastens to disk the news that it needs no undoing.
    static_cast<void>(platform::SyncDirectory(directory_));
    return true;
}

bool FileSwap::SwapIn(std::string_view recordFile) {
    const std::string path = FindFile(directory_, recordFile);
    return (!FileExists(path) || RenameFile(path, OldPath(directory_, recordFile))) &&
           RenameFile(NewPath(directory_, recordFile), path);
}

}  // namespace korveld
