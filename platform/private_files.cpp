#include "platform/private_files.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <vector>

#include "platform/host.h"
#include "platform/path.h"
#include "platform/simulation.h"
#include "platform/text.h"

namespace platform {
namespace {

constexpr mode_t kUserAlone = S_IRWXU;

struct Permissions {
    mode_t mode = S_IRUSR | S_IWUSR;
    gid_t group = static_cast<gid_t>(-1);  // Unchanged.
};

// Who has a file, and what its permissions let others do.
struct Holding {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
};

Holding HoldingOf(const std::string& path, const struct stat& status) {
    Simulation* simulation = CurrentSimulation();
    const std::optional<uid_t> owner = simulation ? simulation->OwnerOf(path) : std::nullopt;
    return {owner.value_or(status.st_uid), status.st_gid, status.st_mode & ALLPERMS};
}

std::optional<Holding> HoldingOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return HoldingOf(path, status);
}

// A file that is not there yet will be the user's alone.
Holding GuardOf(const std::string& guarded) {
    return HoldingOf(guarded).value_or(Holding{::geteuid(), ::getegid(), S_IRUSR | S_IWUSR});
}

std::optional<Holding> HoldingOf(const File& file) {
    struct stat status {};
    if (::fstat(file.Descriptor(), &status) != 0) return std::nullopt;
    return HoldingOf(file.Path(), status);
}

std::optional<passwd> AccountOf(uid_t account, std::vector<char>& buffer) {
    buffer.resize(16 * 1024);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(account, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
        return std::nullopt;
    }
    return entry;
}

std::string AccountName(uid_t account) {
    std::vector<char> buffer;
    const std::optional<passwd> entry = AccountOf(account, buffer);
    return entry ? Format("\"%s\"", entry->pw_name) : Format("number %u", account);
}

std::string GroupName(gid_t group) {
    std::vector<char> buffer(16 * 1024);
    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
        return Format("number %u", group);
    }
    return Format("\"%s\"", entry.gr_name);
}

bool IsMember(uid_t account, gid_t group) {
    std::vector<char> buffer;
    const std::optional<passwd> entry = AccountOf(account, buffer);
    if (!entry) return false;
    int count = 64;
    std::vector<gid_t> groups(count);
    if (::getgrouplist(entry->pw_name, entry->pw_gid, groups.data(), &count) < 0) {
        groups.resize(count);
        if (::getgrouplist(entry->pw_name, entry->pw_gid, groups.data(), &count) < 0) return false;
    }
    groups.resize(count);
    return std::ranges::find(groups, group) != groups.end();
}

// The user is taken to be one: a user who may not write the guarded file cannot open the database.
bool MayWrite(uid_t account, const Holding& guarded) {
    return account == ::geteuid() || account == 0 || account == guarded.owner ||
           (guarded.mode & S_IWOTH) != 0 ||
           ((guarded.mode & S_IWGRP) != 0 && IsMember(account, guarded.group));
}

std::optional<std::string> ReachBeyond(const std::optional<Holding>& held, const Holding& guarded,
                                       Reach reach) {
    if (!held) return "its owner and permissions cannot be read";
    const Holding& file = *held;
    const mode_t groupReach = reach == Reach::Write ? S_IWGRP : S_IRGRP | S_IWGRP;
    const mode_t everybodysReach = reach == Reach::Write ? S_IWOTH : S_IROTH | S_IWOTH;
    const char* verb = reach == Reach::Write ? "write" : "open";
    const bool everybodyWrites = (guarded.mode & S_IWOTH) != 0;
    if (!MayWrite(file.owner, guarded)) {
        return Format("it belongs to the account %s, which may not write the database",
                      AccountName(file.owner).c_str());
    }
    const bool groupWrites = (guarded.mode & S_IWGRP) != 0 && guarded.group == file.group;
    if ((file.mode & groupReach) != 0 && !groupWrites && !everybodyWrites) {
        return Format("its permissions let the group %s %s it, which may not write the database",
                      GroupName(file.group).c_str(), verb);
    }
    if ((file.mode & everybodysReach) != 0 && !everybodyWrites) {
        return Format("its permissions let everybody %s it, but not write the database", verb);
    }
    return std::nullopt;
}

// Reading the guarded file is no reason to be let into its lock: only writing it is.
Permissions PermissionsFor(const std::string& guarded) {
    Permissions permissions;
    struct stat status {};
    if (guarded.empty() || ::stat(guarded.c_str(), &status) != 0) return permissions;
    if (status.st_mode & S_IWGRP) {
        permissions.mode |= S_IRGRP | S_IWGRP;
        permissions.group = status.st_gid;
    }
    if (status.st_mode & S_IWOTH) permissions.mode |= S_IROTH | S_IWOTH;
    return permissions;
}

// Made under a name that nobody can guess, so that nobody can have it open, and locked before it
// takes the lock file's name, so that whoever opens it by that name finds it held.
File ReplaceLockFile(const std::string& path, const std::string& guarded) {
    std::random_device random;
    const std::string fresh = path + Format(".%08x", random());
    File file = File::Open(fresh, File::Mode::Fresh);
    if (!file.IsOpen()) return {};
    ShareWithWritersOf(file, guarded);
    if (file.Lock() && RenameFile(fresh, path)) return file;
    RemoveFile(fresh);
    return {};
}

void RefuseLockFile(const std::string& path, const std::string& reason) {
    const std::string failure = LastErrorText();
    Refuse(Format("The file\n%s\nkeeps others out of the database while it is open, and so may be "
                  "opened only by those who may write the database, but %s.\n\nIt could not be "
                  "replaced (%s): ask its owner, or the owner of the folder, to remove it.",
                  path.c_str(), reason.c_str(), failure.c_str()),
           "It may be opened by somebody who may not write the database");
}

// Asked of the system, since setting it to read it back would race with other threads.
mode_t CreationMask() {
    std::ifstream file("/proc/self/status");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("Umask:")) {
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8)) & ACCESSPERMS;
        }
    }
    return S_IWGRP | S_IWOTH;
}

void RefuseInTheWay(const std::string& path, const std::string& failure) {
    Refuse(Format("The file\n%s\nis in the way of the one that Marrowfen makes under that name, "
                  "and could not be removed (%s): it belongs to the account %s.\n\nAsk its "
                  "owner, or the owner of the folder, to remove it.",
                  path.c_str(), failure.c_str(), OwnerName(path).c_str()),
           failure);
}

}  // namespace

bool MakePrivateDirectory(const std::string& path) {
    if (DirectoryExists(path)) return true;
    Simulation* simulation = CurrentSimulation();
    if (simulation && simulation->Intercept(Simulation::Operation::Create, path) != 0) return false;
    if (!MakeDirectories(DirectoryOf(path))) return false;
    return ::mkdir(path.c_str(), kUserAlone) == 0 || (errno == EEXIST && DirectoryExists(path));
}

bool IsOwnDirectory(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::optional<std::string> ReachBeyondWritersOf(const File& file, const std::string& guarded,
                                                Reach reach) {
    return ReachBeyond(HoldingOf(file), GuardOf(guarded), reach);
}

void ShareWithWritersOf(const File& file, const std::string& guarded) {
    Permissions permissions = PermissionsFor(guarded);
    // A group that the file could not be given is not let in.
    if (::fchown(file.Descriptor(), static_cast<uid_t>(-1), permissions.group) != 0) {
        permissions.mode &= ~(S_IRGRP | S_IWGRP);
    }
    // Where a file system keeps no permissions, its mount decides who may open the file.
    static_cast<void>(::fchmod(file.Descriptor(), permissions.mode));
}

std::optional<std::string> DistrustOf(const std::string& path, const std::string& guarded) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return Format("it cannot be examined (%s)", std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) return "it is " + OccupantOf(path) + ", not a file";
    const Holding held = HoldingOf(path, status);
    if (std::optional<std::string> reason = ReachBeyond(held, GuardOf(guarded), Reach::Write)) {
        return reason;
    }
    if (File::Open(path, File::Mode::ReadHere).IsOpen()) return std::nullopt;
    return Format("it cannot be read (%s), and it belongs to the account %s",
                  LastErrorText().c_str(), AccountName(held.owner).c_str());
}

bool MayRemove(const std::string& path) {
    const std::string folder = DirectoryOf(path);
    const std::optional<Holding> directory = HoldingOf(folder);
    if (!directory || ::access(folder.c_str(), W_OK | X_OK) != 0) return false;
    if ((directory->mode & S_ISVTX) == 0 || directory->owner == ::geteuid()) return true;
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && HoldingOf(path, status).owner == ::geteuid();
}

std::string OwnerName(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return "that cannot be told";
    return AccountName(HoldingOf(path, status).owner);
}

File MakeOwnFile(const std::string& path) {
    // One more try, for a file put there between the removal and the making. What is neither a
    // file nor a link is refused when the making finds it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        struct stat status {};
        const bool removable = ::lstat(path.c_str(), &status) == 0 &&
                               (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode));
        if (removable && !RemoveFile(path)) {
            RefuseInTheWay(path, LastErrorText());
            return {};
        }
        File file = File::Open(path, File::Mode::Fresh);
        if (file.IsOpen() || LastError() != EEXIST) return file;
    }
    RefuseInTheWay(path, "it came back after it was removed");
    return {};
}

bool WriteOwnFile(const std::string& path, std::string_view bytes) {
    File file = MakeOwnFile(path);
    return file.IsOpen() && file.WriteAt(0, bytes) && file.Sync() && file.Close();
}

bool GiveAccessOf(const File& made, const std::string& recordFile) {
    struct stat status {};
    if (recordFile.empty() || ::stat(recordFile.c_str(), &status) != 0) return true;
    mode_t mode = status.st_mode & ACCESSPERMS;
    // A group that the file could not be given is not let in.
    if (::fchown(made.Descriptor(), static_cast<uid_t>(-1), status.st_gid) != 0) {
        if (errno != EPERM) return false;
        mode &= ~S_IRWXG;
    }
    return ::fchmod(made.Descriptor(), mode) == 0 || errno == EPERM;
}

bool GiveNewFileAccess(const File& made) {
    return ::fchmod(made.Descriptor(), (S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH) &
                                           ~CreationMask()) == 0 ||
           errno == EPERM;
}

File OpenLockFile(const std::string& path, const std::string& guarded) {
    File file = File::Open(path, File::Mode::Private);
    const std::optional<Holding> held = file.IsOpen() ? HoldingOf(file) : std::nullopt;
    if (guarded.empty()) {
        if (!held || held->owner != ::geteuid()) return {};
        static_cast<void>(::fchmod(file.Descriptor(), S_IRUSR | S_IWUSR));
        return file;
    }
    // One that the user may not open may still be one that somebody else holds.
    const std::optional<Holding> holding = file.IsOpen()           ? held
                                           : LastError() == EACCES ? HoldingOf(path)
                                                                   : std::nullopt;
    if (!holding) return {};
    const std::optional<std::string> reason = ReachBeyond(holding, GuardOf(guarded), Reach::Open);
    if (!reason) {
        if (held && held->owner == ::geteuid()) ShareWithWritersOf(file, guarded);
        return file;
    }
    // Permissions changed now would not take back a descriptor opened before.
    File replaced = ReplaceLockFile(path, guarded);
    if (!replaced.IsOpen()) RefuseLockFile(path, *reason);
    return replaced;
}

}  // namespace platform
