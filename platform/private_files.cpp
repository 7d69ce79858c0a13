#include "platform/private_files.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/access_list.h"
#include "platform/host.h"
#include "platform/path.h"
#include "platform/simulation.h"
#include "platform/text.h"
#include "platform/volume.h"

namespace platform {
namespace {

constexpr mode_t kUserAlone = S_IRWXU;
constexpr int kWaitsForAReplacement = 100;
constexpr std::chrono::milliseconds kReplacementWait{5};
constexpr mode_t kReadWrite = S_IRUSR | S_IWUSR;

constexpr uint16_t kReadBit = 4;
constexpr uint16_t kWriteBit = 2;
constexpr uint16_t kReadWriteBits = kReadBit | kWriteBit;

// Who has a file, and what its permissions and access control list let others do.
struct Holding {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    std::string list;  // Empty without an access control list.

    std::vector<AccessEntry> Entries() const { return DecodeAccessList(list); }

    uint16_t Mask() const {
        for (const AccessEntry& entry : Entries()) {
            if (entry.tag == kMaskEntry) return entry.permissions;
        }
        return S_IRWXO;
    }
    // The groups that have permissions of their own, the file's group first, as far as the mask
    // lets them.
    std::vector<std::pair<gid_t, uint16_t>> Groups() const {
        std::vector<std::pair<gid_t, uint16_t>> groups = {
            {group, static_cast<uint16_t>(mode >> 3 & S_IRWXO)}};
        const uint16_t mask = Mask();
        for (const AccessEntry& entry : Entries()) {
            if (entry.tag == kGroupObjectEntry) groups.front().second = entry.permissions & mask;
            if (entry.tag == kGroupEntry) groups.emplace_back(entry.id, entry.permissions & mask);
        }
        return groups;
    }
    // The accounts named in the access control list, other than the owner.
    std::vector<std::pair<uid_t, uint16_t>> Accounts() const {
        std::vector<std::pair<uid_t, uint16_t>> accounts;
        const uint16_t mask = Mask();
        for (const AccessEntry& entry : Entries()) {
            if (entry.tag == kUserEntry) accounts.emplace_back(entry.id, entry.permissions & mask);
        }
        return accounts;
    }
    uint16_t Everybody() const { return mode & S_IRWXO; }
};

Holding HoldingOf(const std::string& path, const struct stat& status, std::string list) {
    Simulation* simulation = CurrentSimulation();
    const std::optional<uid_t> owner = simulation ? simulation->OwnerOf(path) : std::nullopt;
    return {owner.value_or(status.st_uid), status.st_gid, status.st_mode & ALLPERMS,
            std::move(list)};
}

std::optional<Holding> HoldingOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    std::optional<std::string> list = AccessListOf(path);
    if (!list) return std::nullopt;
    return HoldingOf(path, status, std::move(*list));
}

// A file that is not there yet will be the user's alone.
Holding GuardOf(const std::string& guarded) {
    return HoldingOf(guarded).value_or(Holding{::geteuid(), ::getegid(), kReadWrite, {}});
}

std::optional<Holding> HoldingOf(const File& file) {
    struct stat status {};
    if (::fstat(file.Descriptor(), &status) != 0) return std::nullopt;
    std::optional<std::string> list = AccessListOf(file.Path(), file.Descriptor());
    if (!list) return std::nullopt;
    return HoldingOf(file.Path(), status, std::move(*list));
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

// As the system decides it: the owner, else an account named in the list, else the groups the
// account is in, else everybody. The user is taken to be one: a user who may not write the
// guarded file cannot open the database.
bool MayWrite(uid_t account, const Holding& guarded) {
    if (account == ::geteuid() || account == 0 || account == guarded.owner) return true;
    for (const auto& [named, permissions] : guarded.Accounts()) {
        if (named == account) return (permissions & kWriteBit) != 0;
    }
    bool member = false;
    for (const auto& [group, permissions] : guarded.Groups()) {
        if (!IsMember(account, group)) continue;
        if ((permissions & kWriteBit) != 0) return true;
        member = true;
    }
    return !member && (guarded.Everybody() & kWriteBit) != 0;
}

bool GroupMayWrite(gid_t group, const Holding& guarded) {
    if ((guarded.Everybody() & kWriteBit) != 0) return true;
    return std::ranges::any_of(guarded.Groups(), [group](const auto& entry) {
        return entry.first == group && (entry.second & kWriteBit) != 0;
    });
}

std::optional<std::string> OwnerBeyond(const Holding& file, const Holding& guarded) {
    if (MayWrite(file.owner, guarded)) return std::nullopt;
    return Format("it belongs to the account %s, which may not write the database",
                  AccountName(file.owner).c_str());
}

std::optional<std::string> ReachBeyond(const std::optional<Holding>& held, const Holding& guarded,
                                       Reach reach) {
    if (!held) return "its owner and permissions cannot be read";
    const Holding& file = *held;
    const uint16_t reaching = reach == Reach::Write ? kWriteBit : kReadWriteBits;
    const char* verb = reach == Reach::Write ? "write" : "open";
    if (std::optional<std::string> owner = OwnerBeyond(file, guarded)) return owner;
    for (const auto& [account, permissions] : file.Accounts()) {
        if ((permissions & reaching) != 0 && !MayWrite(account, guarded)) {
            return Format(
                "its access control list lets the account %s %s it, which may not "
                "write the database",
                AccountName(account).c_str(), verb);
        }
    }
    for (const auto& [group, permissions] : file.Groups()) {
        if ((permissions & reaching) != 0 && !GroupMayWrite(group, guarded)) {
            return Format(
                "its permissions let the group %s %s it, which may not write the database",
                GroupName(group).c_str(), verb);
        }
    }
    if ((file.Everybody() & reaching) != 0 && (guarded.Everybody() & kWriteBit) == 0) {
        return Format("its permissions let everybody %s it, but not write the database", verb);
    }
    return std::nullopt;
}

// What a file is to be given.
struct Access {
    uid_t owner = 0;  // The file's owner, or, where it has another, an account named in the list.
    gid_t group = 0;
    mode_t mode = kReadWrite;
    std::string list;  // Empty for none beyond the permissions.
};

// Reading the guarded file is no reason to be let into a file beside it: only writing it is.
Access WritersOnly(const Holding& guarded) {
    const auto share = [](uint16_t permissions) -> uint16_t {
        return (permissions & kWriteBit) != 0 ? kReadWriteBits : 0;
    };
    Access access{guarded.owner, guarded.group, kReadWrite, {}};
    std::vector<AccessEntry> entries;
    uint16_t mask = 0;
    bool named = false;
    const uint16_t masked = guarded.Mask();
    for (const AccessEntry& entry : guarded.Entries()) {
        AccessEntry shared = entry;
        if (entry.tag == kOwnerEntry) shared.permissions = kReadWriteBits;
        if (entry.tag == kOtherEntry) shared.permissions = share(entry.permissions);
        if (entry.tag == kUserEntry || entry.tag == kGroupEntry || entry.tag == kGroupObjectEntry) {
            shared.permissions = share(entry.permissions & masked);
            if (entry.tag != kGroupObjectEntry && shared.permissions == 0) continue;
            named = named || entry.tag != kGroupObjectEntry;
            mask |= shared.permissions;
        }
        entries.push_back(shared);
    }
    const uint16_t group = share(guarded.Groups().front().second);
    if (named) {
        for (AccessEntry& entry : entries) {
            if (entry.tag == kMaskEntry) entry.permissions = mask;
        }
        access.list = EncodeAccessList(entries);
    }
    access.mode |= (named ? mask : group) << 3 | share(guarded.Everybody());
    return access;
}

bool Permitted(const std::string& path) {
    Simulation* simulation = CurrentSimulation();
    const int error =
        simulation ? simulation->Intercept(Simulation::Operation::SetAccess, path) : 0;
    if (error != 0) errno = error;
    return error == 0;
}

// The owner of a file may change its permissions and list, so a refusal comes from a disk that
// keeps none, and that gives her new file all the access it can give. A group is refused also to
// an owner who is not in it; a disk that keeps no owners shows her new file as somebody else's.
bool IsRefusedByTheDisk(const Holding& made, bool group) {
    return errno == EPERM && (!group || made.owner != ::geteuid() || ::geteuid() == 0);
}

// Gives an account or a group its permissions by name in the list, as where the file cannot have
// the owner or the group that the access is meant for. Its own entry stands aside.
Access ThroughTheList(Access access, AccessEntry named) {
    std::vector<AccessEntry> entries = DecodeAccessList(access.list);
    if (entries.empty()) {
        entries = {{kOwnerEntry, static_cast<uint16_t>(access.mode >> 6 & S_IRWXO), kNoId},
                   {kGroupObjectEntry, static_cast<uint16_t>(access.mode >> 3 & S_IRWXO), kNoId},
                   {kMaskEntry, 0, kNoId},
                   {kOtherEntry, static_cast<uint16_t>(access.mode & S_IRWXO), kNoId}};
    }
    const uint16_t ownTag = named.tag == kGroupEntry ? kGroupObjectEntry : kOwnerEntry;
    for (AccessEntry& entry : entries) {
        if (entry.tag != ownTag) continue;
        named.permissions = entry.permissions;
        // The owner of the file is the user, who keeps her own access.
        if (ownTag == kGroupObjectEntry) entry.permissions = 0;
    }
    // The mask is made again below from the entries, which first lose what the old one withheld.
    uint16_t withheld = 0;
    for (const AccessEntry& entry : entries) {
        if (entry.tag == kMaskEntry) withheld = S_IRWXO & ~entry.permissions;
    }
    for (AccessEntry& entry : entries) {
        if (entry.tag == kUserEntry || entry.tag == kGroupEntry || entry.tag == kGroupObjectEntry) {
            entry.permissions &= ~withheld;
        }
    }
    if (named.tag == kGroupEntry) named.permissions &= ~withheld;
    std::erase_if(entries, [&named](const AccessEntry& entry) {
        return entry.tag == named.tag && entry.id == named.id;
    });
    const auto later = [&named](const AccessEntry& entry) {
        return entry.tag > named.tag || (entry.tag == named.tag && entry.id > named.id);
    };
    entries.insert(std::ranges::find_if(entries, later), named);
    uint16_t mask = 0;
    for (const AccessEntry& entry : entries) {
        if (entry.tag == kUserEntry || entry.tag == kGroupEntry || entry.tag == kGroupObjectEntry) {
            mask |= entry.permissions;
        }
    }
    for (AccessEntry& entry : entries) {
        if (entry.tag == kMaskEntry) entry.permissions = mask;
    }
    access.mode = (access.mode & ~S_IRWXG) | mask << 3;
    access.list = EncodeAccessList(entries);
    return access;
}

bool GiveList(const File& made, const Holding& holding, const std::string& list) {
    if (holding.list == list) return true;
    const int descriptor = made.Descriptor();
    const bool set =
        Permitted(made.Path()) &&
        (list.empty() ? ::fremovexattr(descriptor, kAccessList) == 0 || errno == ENODATA
                      : ::fsetxattr(descriptor, kAccessList, list.data(), list.size(), 0) == 0);
    return set || IsRefusedByTheDisk(holding, false) ||
           (list.empty() && KeepsNoAccessLists(errno)) || Fail(errno);
}

uint16_t GroupPermissionsOf(const Access& access) {
    for (const AccessEntry& entry : DecodeAccessList(access.list)) {
        if (entry.tag == kGroupObjectEntry) return entry.permissions;
    }
    return access.mode >> 3 & S_IRWXO;
}

bool Give(const File& made, Access access) {
    const std::optional<Holding> holding = HoldingOf(made);
    if (!holding) return Fail(errno);
    // A group that is given nothing need not be given the file.
    if (GroupPermissionsOf(access) == 0) access.group = holding->group;
    if (holding->owner != access.owner) {
        const AccessEntry owner{kUserEntry, 0, access.owner};
        access = ThroughTheList(std::move(access), owner);
    }
    const int descriptor = made.Descriptor();
    if (holding->group != access.group &&
        !(Permitted(made.Path()) &&
          ::fchown(descriptor, static_cast<uid_t>(-1), access.group) == 0) &&
        !IsRefusedByTheDisk(*holding, true)) {
        if (errno != EPERM) return Fail(errno);
        const AccessEntry group{kGroupEntry, 0, access.group};
        access = ThroughTheList(std::move(access), group);
        access.group = holding->group;
    }
    // The list sets the permissions as well, and one inherited from the folder must go.
    if (!GiveList(made, *holding, access.list)) {
        if (!KeepsNoAccessLists(LastError())) return false;
        // On a disk that keeps no lists, the accounts and groups that it names get nothing, so
        // that the file is no more open than the list would have it.
        access.mode = (access.mode & ~S_IRWXG) | GroupPermissionsOf(access) << 3;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return Fail(errno);
    return (status.st_mode & ALLPERMS) == access.mode ||
           (Permitted(made.Path()) && ::fchmod(descriptor, access.mode) == 0) ||
           IsRefusedByTheDisk(*holding, false) || Fail(errno);
}

// Made under a name that nobody can guess, so that nobody can have it open, and locked before it
// takes the lock file's name, so that whoever opens it by that name finds it held. Where the file
// that was found unfit has lost the name meanwhile, somebody else has replaced it first, and the
// caller starts again (EAGAIN).
File ReplaceLockFile(const std::string& path, const std::string& guarded, const ino_t unfit) {
    std::random_device random;
    const std::string fresh = path + Format(".%08x", random());
    File file = File::Open(fresh, File::Mode::Fresh);
    if (!file.IsOpen()) return {};
    ShareWithWritersOf(file, guarded);
    struct stat named {};
    const bool unchanged = ::lstat(path.c_str(), &named) == 0 && named.st_ino == unfit;
    if (file.Lock() && unchanged && RenameFile(fresh, path)) return file;
    const int error = unchanged ? LastError() : EAGAIN;
    RemoveFile(fresh);
    Fail(error);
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

// As the system makes a file for a program that asks for reading and writing: within what the
// folder's default access control list gives, which takes the place of the creation mask, and
// which the file has inherited, its mask entry standing for the group.
mode_t NewFileMode(const std::string& folder) {
    constexpr mode_t kEverybodyReadsAndWrites =
        S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    const std::vector<AccessEntry> inherited =
        DecodeAccessList(AccessListOf(folder, -1, kDefaultList).value_or(""));
    if (inherited.empty()) return kEverybodyReadsAndWrites & ~CreationMask();
    mode_t allowed = 0;
    for (const AccessEntry& entry : inherited) {
        if (entry.tag == kOwnerEntry) allowed |= static_cast<mode_t>(entry.permissions) << 6;
        if (entry.tag == kMaskEntry || entry.tag == kGroupObjectEntry) {
            allowed = (allowed & ~S_IRWXG) | static_cast<mode_t>(entry.permissions) << 3;
        }
        if (entry.tag == kOtherEntry) allowed |= entry.permissions;
    }
    return kEverybodyReadsAndWrites & allowed;
}

void RefuseInTheWay(const std::string& path, const std::string& failure) {
    // A link goes like a file, where the folder lets it.
    const std::string occupant = IsSymbolicLink(path) ? std::string() : OccupantOf(path);
    const std::string what =
        occupant.empty()
            ? Format(
                  "The file\n%s\nis in the way of the one that Marrowfen makes under that "
                  "name, and could not be removed (%s): it belongs",
                  path.c_str(), failure.c_str())
            : Format(
                  "The name\n%s\nis %s, which is in the way of the file that Marrowfen makes "
                  "under that name. Only a file is removed in its place, and this belongs",
                  path.c_str(), occupant.c_str());
    Refuse(Format("%s to the account %s.\n\nAsk its owner, or the owner of the folder, to remove "
                  "it.",
                  what.c_str(), OwnerName(path).c_str()),
           failure);
}

// A folder, a link or anything else that is no file at the lock file's name would keep the
// database from being locked. It goes, a link and not what it leads to.
bool ClearTheName(const std::string& path) {
    const std::string occupant = OccupantOf(path);
    if (occupant.empty() || RemoveName(path)) return true;
    const std::string failure = LastErrorText();
    return Refuse(Format("The file\n%s\nkeeps others out of the database while it is open, but "
                         "%s has its name, which could not be removed (%s).\n\nAsk its owner, the "
                         "account %s, or the owner of the folder, to remove it.",
                         path.c_str(), occupant.c_str(), failure.c_str(), OwnerName(path).c_str()),
                  "It is " + occupant);
}

// Nobody is let into the database but through its lock.
void RefuseTheLock(const std::string& path, bool opened) {
    const int error = LastError();
    const std::string failure = LastErrorText();
    const std::optional<Holding> holding = HoldingOf(path);
    const std::string user = AccountName(::geteuid());
    std::string advice;
    if (opened) {
        advice = "This disk cannot lock files: copy the database to one that can.";
    } else if (error == EROFS) {
        advice = "The disk may only be read: copy the database to one that may be written.";
    } else if (!holding) {
        advice =
            "It cannot be made in the folder: ask the owner of the folder to let you add "
            "files to it, or copy the database to a folder of your own.";
    } else if (holding->owner != ::geteuid()) {
        advice = Format(
            "It belongs to the account %s. Ask them to open the database once, which "
            "lets everybody who may write the database open the file, or to remove "
            "it while nobody has the database open.",
            AccountName(holding->owner).c_str());
    } else {
        advice = "Remove it while nobody has the database open, so that Marrowfen makes it anew.";
    }
    Refuse(Format("The file\n%s\nkeeps others out of the database while it is open, and the "
                  "account %s could not %s it (%s).\n\n%s",
                  path.c_str(), user.c_str(), opened ? "lock" : "open", failure.c_str(),
                  advice.c_str()),
           "Its lock could not be taken");
}

bool StillHasTheName(const File& file, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(file.Descriptor(), &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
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
    if (::stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
    return HoldingOf(path, status, {}).owner == ::geteuid() &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::optional<std::string> ReachBeyondWritersOf(const File& file, const std::string& guarded,
                                                Reach reach) {
    return ReachBeyond(HoldingOf(file), GuardOf(guarded), reach);
}

std::optional<std::string> WrittenBeyondWritersOf(const File& file, const std::string& guarded) {
    const std::optional<Holding> held = HoldingOf(file);
    if (held && !KeepsPermissions(file.Path())) return OwnerBeyond(*held, GuardOf(guarded));
    return ReachBeyond(held, GuardOf(guarded), Reach::Write);
}

void ShareWithWritersOf(const File& file, const std::string& guarded) {
    static_cast<void>(Give(file, WritersOnly(GuardOf(guarded))));
}

bool GiveAccessOf(const File& made, const std::string& recordFile) {
    const std::optional<Holding> record = HoldingOf(recordFile);
    if (!record) return Fail(errno);
    return Give(made, {record->owner, record->group, record->mode & ACCESSPERMS, record->list});
}

std::optional<std::string> DistrustOf(const std::string& path, const std::string& guarded) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return Format("it cannot be examined (%s)", std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) return "it is " + OccupantOf(path) + ", not a file";
    const std::optional<Holding> held = HoldingOf(path);
    if (std::optional<std::string> reason = ReachBeyond(held, GuardOf(guarded), Reach::Write)) {
        return reason;
    }
    if (File::Open(path, File::Mode::ReadHere).IsOpen()) return std::nullopt;
    return Format("it cannot be read (%s), and it belongs to the account %s",
                  LastErrorText().c_str(), AccountName(held->owner).c_str());
}

bool MayRemove(const std::string& path) {
    const std::string folder = DirectoryOf(path);
    const std::optional<Holding> directory = HoldingOf(folder);
    if (!directory || ::access(folder.c_str(), W_OK | X_OK) != 0) return false;
    if ((directory->mode & S_ISVTX) == 0 || directory->owner == ::geteuid()) return true;
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && HoldingOf(path, status, {}).owner == ::geteuid();
}

std::string OwnerName(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return "that cannot be told";
    return AccountName(HoldingOf(path, status, {}).owner);
}

File MakeOwnFile(const std::string& path) {
    // One more try, for a file put there between the removal and the making. What is neither a
    // file nor a link is refused when the making finds it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        struct stat status {};
        const bool found = ::lstat(path.c_str(), &status) == 0;
        if (found && !S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) {
            RefuseInTheWay(path, "It is " + OccupantOf(path));
            return {};
        }
        if (found && !RemoveFile(path)) {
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

bool GiveNewFileAccess(const File& made) {
    return ::fchmod(made.Descriptor(), NewFileMode(DirectoryOf(made.Path()))) == 0 ||
           errno == EPERM;
}

File OpenLockFile(const std::string& path, const std::string& guarded) {
    if (!ClearTheName(path)) return {};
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
        if (!file.IsOpen()) Fail(EACCES);
        return file;
    }
    // Whoever replaces the file holds it meanwhile, so that of two who found it unfit at one
    // moment the second sees that the first has replaced it. A reader who holds it keeps nobody
    // waiting for long.
    const bool opened = file.IsOpen();
    File unfit = opened ? std::move(file) : File::Open(path, File::Mode::ReadHere);
    // One put in its place meanwhile may be fit, and held by whoever put it there.
    if (!opened && unfit.IsOpen() &&
        !ReachBeyond(HoldingOf(unfit), GuardOf(guarded), Reach::Open)) {
        Fail(EAGAIN);
        return {};
    }
    for (int wait = 0; unfit.IsOpen() && !unfit.Lock() && LastError() == EWOULDBLOCK &&
                       wait < kWaitsForAReplacement;
         ++wait) {
        std::this_thread::sleep_for(kReplacementWait);
    }
    struct stat status {};
    if (unfit.IsOpen() ? ::fstat(unfit.Descriptor(), &status) != 0
                       : ::lstat(path.c_str(), &status) != 0) {
        Fail(EAGAIN);
        return {};
    }
    // Permissions changed now would not take back a descriptor opened before.
    File replaced = ReplaceLockFile(path, guarded, status.st_ino);
    if (!replaced.IsOpen() && LastError() != EAGAIN) RefuseLockFile(path, *reason);
    return replaced;
}

File TakeLockFile(const std::string& path, const std::string& guarded) {
    // Each try that loses to another process sees the file that it put in place.
    constexpr int kTries = 100;
    for (int tries = 0; tries < kTries; ++tries) {
        File file = OpenLockFile(path, guarded);
        if (!file.IsOpen() && LastError() == EAGAIN) continue;
        // Without a folder there is nothing to keep anybody out of.
        const bool noFolder = LastError() == ENOENT || LastError() == ENOTDIR;
        if (!file.IsOpen()) {
            if (LastError() != kRefused && !noFolder) RefuseTheLock(path, false);
            return {};
        }
        if (!file.Lock()) {
            if (LastError() != EWOULDBLOCK) RefuseTheLock(path, true);
            return {};
        }
        if (StillHasTheName(file, path)) return file;
    }
    Fail(EAGAIN);
    RefuseTheLock(path, false);
    return {};
}

}  // namespace platform
