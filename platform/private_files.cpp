#include "platform/private_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/path.h"
#include "platform/simulation.h"

namespace platform {
namespace {

constexpr mode_t kUserAlone = S_IRWXU;

struct Permissions {
    mode_t mode = S_IRUSR | S_IWUSR;
    gid_t group = static_cast<gid_t>(-1);  // Unchanged.
};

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

File OpenLockFile(const std::string& path, const std::string& guarded) {
    File file = File::Open(path, File::Mode::Private);
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Descriptor(), &status) != 0) return {};
    if (status.st_uid == ::geteuid()) {
        const Permissions permissions = PermissionsFor(guarded);
        // Where a file system keeps no permissions, its mount decides who may open the file.
        static_cast<void>(::fchown(file.Descriptor(), static_cast<uid_t>(-1), permissions.group));
        static_cast<void>(::fchmod(file.Descriptor(), permissions.mode));
    } else if (guarded.empty()) {
        return {};
    }
    return file;
}

}  // namespace platform
