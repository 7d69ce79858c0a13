// A marker file exists for as long as the directory may hold a mixture. It lists the files that
// were missing before, because undoing the swap removes those.
#include "corestore/records/file_swap.h"

#include <algorithm>
#include <cerrno>

#include "corestore/records/layouts.h"
#include "platform/path.h"
#include "platform/private_files.h"
#include "platform/text.h"

namespace korveld {

using platform::FileExists;
using platform::RemoveFile;
using platform::RenameFile;
using platform::SyncDirectory;

namespace {

// The marker names each record file on a line of its own, at most.
constexpr size_t LargestMarker() {
    size_t size = 0;
    for (const std::string_view name : kRecordFiles) size += name.size() + 1;
    return size;
}

}  // namespace

// Only those who may write the records can open the lock file, so no reader can keep the user
// out, and each of them can, so no two are ever inside at once. There is no other lock: whoever
// cannot take this one is told why, and is not let in.
DirectoryLock LockDirectory(const std::string& directory) {
    return {platform::TakeLockFile(platform::JoinPath(directory, kLockFile),
                                   platform::FindFile(directory, kIndivFile))};
}

FileSwap::~FileSwap() {
    // If this fails, whoever next uses the files tries again.
    if (!staged_.empty()) static_cast<void>(Recover());
}

std::string FileSwap::PathOf(std::string_view recordFile) const {
    if (target_ == Target::Database) return platform::FindFile(directory_, recordFile);
    return platform::FindFile(directory_, BackupNameOf(recordFile));
}

// "name2.dat" is made as "~MFNAME.TMP". A backup set may share its directory with a database.
std::string FileSwap::WorkPath(std::string_view name, const char* extension) const {
    const std::string stem = platform::AsciiUpper(name.substr(0, name.find('2')));
    const char* prefix = target_ == Target::Database ? "~MF" : "~MB";
    return platform::JoinPath(directory_, prefix + stem + extension);
}

bool FileSwap::Recover() const {
    if (FileExists(MarkerPath()) && !Undo()) return false;
    return std::ranges::all_of(kRecordFiles, [this](std::string_view name) {
        RemoveFile(NewPath(name));
        // A later undo would take one that stayed for the file to go back to.
        return !FileExists(OldPath(name)) || RemoveFile(OldPath(name));
    });
}

bool FileSwap::Undo() const {
    // A swap makes its marker afresh, never through a link, so a link there is not its own.
    const platform::File marker =
        platform::File::Open(MarkerPath(), platform::File::Mode::ReadHere);
    if (!marker.IsOpen() && platform::LastError() == ELOOP) return RemoveFile(MarkerPath());
    const std::optional<std::string> missing =
        marker.IsOpen() ? marker.ReadStart(LargestMarker()) : std::nullopt;
    if (!missing) return false;
    for (const std::string_view name : kRecordFiles) {
        if (FileExists(OldPath(name)) && !RenameFile(OldPath(name), PathOf(name))) return false;
        if (missing->find(name) != std::string::npos && !RemoveFile(PathOf(name))) return false;
    }
    return SyncDirectory(directory_) && RemoveFile(MarkerPath());
}

std::string FileSwap::Stage(std::string_view recordFile) {
    staged_.push_back(recordFile);
    return NewPath(recordFile);
}

bool FileSwap::Commit() {
    // Taken now, so that each new file gets the name of the old one, whatever its letter case.
    std::vector<std::string> paths;
    std::string missing;
    for (const std::string_view name : staged_) {
        paths.push_back(PathOf(name));
        if (!platform::FileSize(paths.back())) missing.append(name).append("\n");
    }
    const auto each = [&](bool (FileSwap::*step)(std::string_view, const std::string&) const) {
        for (size_t i = 0; i < staged_.size(); ++i) {
            if (!(this->*step)(staged_[i], paths[i])) return false;
        }
        return true;
    };
    // The old files are set aside on the disk before any new one takes a name: a disk that kept
    // a new file's rename and lost the old one's would have lost the old file for good. Those that
    // an earlier swap set aside must be gone from the disk before the marker is on it, or undoing
    // this swap would put them back.
    const bool swapped =
        SyncDirectory(directory_) && platform::WriteWholeFile(MarkerPath(), missing) &&
        SyncDirectory(directory_) && each(&FileSwap::SetAside) && SyncDirectory(directory_) &&
        each(&FileSwap::SwapIn) && SyncDirectory(directory_) && RemoveFile(MarkerPath());
    // This only hastens to disk the news that the swap needs no undoing.
    if (swapped) static_cast<void>(SyncDirectory(directory_));
    return swapped;
}

bool FileSwap::SetAside(std::string_view recordFile, const std::string& path) const {
    platform::InheritPermissions(NewPath(recordFile), path);
    return !FileExists(path) || RenameFile(path, OldPath(recordFile));
}

bool FileSwap::SwapIn(std::string_view recordFile, const std::string& path) const {
    return RenameFile(NewPath(recordFile), path);
}

}  // namespace korveld
