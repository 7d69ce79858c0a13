// Files and folders that other accounts of the machine cannot open, so that none of them can take
// a lock that keeps the user out, or put a file of its own in the user's way.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace platform {

// Makes the folder, and any that are missing above it; the folder itself is made for the user
// alone. One that exists already is kept as it is. True when the folder exists.
[[nodiscard]] bool MakePrivateDirectory(const std::string& path);
// Whether the folder is the user's, and nobody else may add, remove or rename anything in it.
bool IsOwnDirectory(const std::string& path);

// What a file beside `guarded` lets others do.
enum class Reach {
    Write,  // Who could have written it.
    Open,   // Who could open it, and so lock it.
};
// Why somebody who may not write `guarded` could reach the file, as a clause: its owner, or, by
// its permissions, its group or everybody. Nothing when only those who may write `guarded` can. On
// a disk whose files are all everybody's, as one formatted for another system, they all are.
std::optional<std::string> ReachBeyondWritersOf(const File& file, const std::string& guarded,
                                                Reach reach);
// The same of a file brought from elsewhere, as a backup part, with Reach::Write, as far as its
// disk can tell: where the disk keeps no permissions, every file has the disk's one mode whoever
// wrote it, and only the owner that it shows is held against it.
std::optional<std::string> WrittenBeyondWritersOf(const File& file, const std::string& guarded);
// Lets those who may write `guarded` open a file of the user's own, and nobody else.
void ShareWithWritersOf(const File& file, const std::string& guarded);

// Why a file that the program keeps beside `guarded` (its journal, the work files of a swap, an
// index) may not be taken for one that it made: who else could have written it, what it is when it
// is no file, or why it cannot be read. Nothing when nothing has the name, or when only those who
// may write `guarded` could have written it.
std::optional<std::string> DistrustOf(const std::string& path, const std::string& guarded);
// Whether the user may remove the file: the folder is hers to write, and where the folder is
// sticky, as a folder that everybody shares, the folder or the file is hers as well.
bool MayRemove(const std::string& path);
// The account that owns the file, as it is shown to the user.
std::string OwnerName(const std::string& path);

// A file made afresh for the user alone, never through a link, so that nobody else has it open
// or can write it. Whatever had the name goes first; what cannot be removed, or takes the name
// meanwhile, is refused, and the user is told whose it is.
File MakeOwnFile(const std::string& path);
// The same, written whole and synced.
[[nodiscard]] bool WriteOwnFile(const std::string& path, std::string_view bytes);

// Gives a file that the user has made whole the permissions that her file creation mask leaves
// a new file.
[[nodiscard]] bool GiveNewFileAccess(const File& made);

// Gives a file that the user has just made for herself alone, once it is whole, the access of the
// record file that it stands for: its group, its permissions and its access control list. A disk
// that keeps no owners or permissions, and so refuses to change them, is no failure: there the
// file has all the access that the disk can give. False, with the reason in LastError(), where
// the file could not be given that access.
[[nodiscard]] bool GiveAccessOf(const File& made, const std::string& recordFile);

// Opens, or makes, a file that is there to be locked, never through a symbolic link. Those who may
// write `guarded` may open it too; without a guarded file, the user alone, and a file of another
// account is refused. One that anybody else could have opened, and so be holding, is replaced
// first; where that cannot be done, the user is told why the file is refused.
File OpenLockFile(const std::string& path, const std::string& guarded = {});
// Opens the lock file as OpenLockFile does and takes its lock, once it is the file that has the
// name: another process may have put a new one in its place meanwhile. Not open when somebody else
// holds it, and LastError() is then EWOULDBLOCK, or where there is no folder for it (ENOENT);
// otherwise the user has been told why it could not be taken.
File TakeLockFile(const std::string& path, const std::string& guarded);

}  // namespace platform
