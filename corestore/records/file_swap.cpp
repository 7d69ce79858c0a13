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

bool FileSwap::Recover(std::optional<Strangers> strangers,
                       std::vector<std::string>* removed) const {
    const Strangers unknown =
        strangers.value_or(target_ == Target::Database ? Strangers::Refuse : Strangers::Remove);
    if (!AdmitLeftovers(unknown, removed)) return false;
    if (FileExists(MarkerPath()) && !Undo()) return false;
    return std::ranges::all_of(kRecordFiles, [this](std::string_view name) {
        // One that stays is refused by name when the file is made again.
        RemoveFile(NewPath(name));
        // A later undo would take one that stayed for the file to go back to.
        return RemoveFile(OldPath(name)) || RefuseStuck(OldPath(name), "removed");
    });
}

// The marker lists files to remove, and a file set aside is put back in a record file's place:
// either, made by somebody else, could lose or take the records.
bool FileSwap::AdmitLeftovers(Strangers strangers, std::vector<std::string>* removed) const {
    std::vector<std::string> leftovers = {MarkerPath()};
    for (const std::string_view name : kRecordFiles) leftovers.push_back(OldPath(name));
    // A swap that died may have set aside some of the record files, so any that is there speaks
    // for who may write them.
    const auto present = std::ranges::find_if(
        kRecordFiles, [this](std::string_view name) { return FileExists(PathOf(name)); });
    const std::string guarded =
        PathOf(present != std::end(kRecordFiles) ? *present : std::string_view(kIndivFile));
    for (const std::string& path : leftovers) {
        // A swap makes its files afresh, never as links: a link there is none of its own, and
        // goes, but not what it leads to.
        if (platform::IsSymbolicLink(path)) {
            if (!RemoveFile(path)) return RefuseStuck(path, "removed");
            continue;
        }
        const std::optional<std::string> distrust = platform::DistrustOf(path, guarded);
        if (!distrust) continue;
        if (strangers == Strangers::Refuse) {
            return platform::Refuse(StrangerText(path, *distrust), *distrust);
        }
        if (!platform::RemoveName(path)) {
            const std::string failure = platform::LastErrorText();
            return platform::Refuse(StrangerText(path, *distrust, failure), failure);
        }
        if (removed) {
            removed->push_back(std::string(platform::FileNameOf(path)) +
                               " may be another account's: removed");
        }
    }
    return true;
}

bool FileSwap::Undo() const {
    const platform::File marker =
        platform::File::Open(MarkerPath(), platform::File::Mode::ReadHere);
    const std::optional<std::string> missing =
        marker.IsOpen() ? marker.ReadStart(LargestMarker()) : std::nullopt;
    if (!missing) return RefuseStuck(MarkerPath(), "read");
    for (const std::string_view name : kRecordFiles) {
        if (FileExists(OldPath(name)) && !RenameFile(OldPath(name), PathOf(name))) {
            return RefuseStuck(OldPath(name), "put back");
        }
        if (missing->find(name) != std::string::npos && !RemoveFile(PathOf(name))) {
            return RefuseStuck(PathOf(name), "removed");
        }
    }
    if (!SyncDirectory(directory_)) return RefuseStuck(directory_, "synced");
    return RemoveFile(MarkerPath()) || RefuseStuck(MarkerPath(), "removed");
}

std::string FileSwap::StrangerText(const std::string& path, const std::string& distrust,
                                   const std::string& failure) const {
    const char* files = target_ == Target::Database ? "the database's files" : "a backup set";
    const std::string left = failure.empty() ? "It was left as it is, and nothing was done with it"
                                             : "It could not be removed (" + failure + ")";
    const std::string advice = !failure.empty() || !platform::MayRemove(path)
                                   ? "Ask its owner, the account " + platform::OwnerName(path) +
                                         ", or the owner of the folder, to remove it."
                               : target_ == Target::Database ? "Run Check/Repair to remove it."
                                                             : "Remove it, and try again.";
    return platform::Format(
        "The file\n%s\nis one that Marrowfen makes while it replaces %s, but %s. %s.\n\n%s",
        path.c_str(), files, distrust.c_str(), left.c_str(), advice.c_str());
}

// The user can run the same work again once the cause is gone, and it goes on from there.
bool FileSwap::RefuseStuck(const std::string& path, const char* action) const {
    const std::string failure = platform::LastErrorText();
    const int error = platform::LastError();
    const char* files = target_ == Target::Database ? "the database's files" : "a backup set";
    const std::string whose = (error == EACCES || error == EPERM) && platform::NameIsTaken(path)
                                  ? "; it belongs to the account " + platform::OwnerName(path)
                                  : "";
    return platform::Refuse(
        platform::Format("Marrowfen did not finish replacing %s in\n%s\nand could not put them "
                         "back as they were, since the file\n%s\ncould not be %s (%s%s).\n\n"
                         "Once the cause is mended, for instance by the owner of the file or of "
                         "the folder, try again: the files are put back then.",
                         files, directory_.c_str(), path.c_str(), action, failure.c_str(),
                         whose.c_str()),
        failure);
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
        // Undoing the swap removes the files that are listed, so only those that are not there
        // may be.
        const std::optional<bool> free = platform::NameIsFree(paths.back());
        if (free == false) continue;
        if (!free) {
            const std::string failure = platform::LastErrorText();
            return platform::Refuse("The file\n" + paths.back() + "\ncould not be examined (" +
                                        failure + "), and so was not replaced.",
                                    failure);
        }
        missing.append(name).append("\n");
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
        SyncDirectory(directory_) && platform::WriteOwnFile(MarkerPath(), missing) &&
        SyncDirectory(directory_) && each(&FileSwap::SetAside) && SyncDirectory(directory_) &&
        each(&FileSwap::SwapIn) && SyncDirectory(directory_) && RemoveFile(MarkerPath());
    // This only hastens to disk the news that the swap needs no undoing.
    if (swapped) static_cast<void>(SyncDirectory(directory_));
    return swapped;
}

// A new record file, whole by now, gets the access of the one it replaces, so that a co-writer's
// swap keeps out nobody whom the old file let in. A backup set's parts get theirs when written.
bool FileSwap::SetAside(std::string_view recordFile, const std::string& path) const {
    if (target_ == Target::Database) {
        const platform::File made =
            platform::File::Open(NewPath(recordFile), platform::File::Mode::ReadHere);
        const bool shared = FileExists(path) ? platform::GiveAccessOf(made, path)
                                             : platform::GiveNewFileAccess(made);
        if (!made.IsOpen() || !shared) return false;
    }
    return !FileExists(path) || RenameFile(path, OldPath(recordFile));
}

bool FileSwap::SwapIn(std::string_view recordFile, const std::string& path) const {
    return RenameFile(NewPath(recordFile), path);
}

}  // namespace korveld
