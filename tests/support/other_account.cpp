/*
 * Tries out file access as another account and handles access control lists in the binary form in
 * which Linux keeps them as extended attributes. Access is tried in a forked child, because a
 * process that gives up the superuser's identity this way cannot take it back. A list is a 4-byte
 * header followed by 8-byte entries of tag, permissions and id, which one function writes and
 * another reads back.
 */
#include "tests/support/other_account.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>

namespace test {
namespace {

constexpr uid_t kNobody = 65534;

// The child becomes the other account and reports by its exit status whether it could.
bool InOtherAccount(const std::string& path, int flags) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The group must change first: after setuid the process would no longer have the right to
        // change it.
        const bool can = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 &&
                         ::open(path.c_str(), flags | O_CLOEXEC, 0644) >= 0;
        ::_exit(can ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Append(std::string& bytes, uint32_t value, int width) {
    // Lowest byte first: 0x0102 in a width of 2 becomes 02 01.
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
}

}  // namespace

bool GrantAccess(const std::string& path, std::vector<Grant> grants, bool asDefault) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false;
    // Accounts come before groups, each by ascending id. The list is a copy, so the caller's order
    // stays.
    std::ranges::sort(grants, {},
                      [](const Grant& grant) { return std::pair(grant.group, grant.id); });
    const uint16_t group = status.st_mode >> 3 & 7;
    // The mask caps what the group and the named grants may do, so it must include them all. With
    // group permissions 4 and a grant of 6 it becomes 6; a mask of 4 would cut that grant down to
    // reading.
    uint16_t mask = group;
    for (const Grant& grant : grants) mask |= grant.permissions;
    std::string bytes;
    Append(bytes, 2, 4);
    const auto entry = [&bytes](uint16_t tag, uint16_t permissions, uint32_t id) {
        Append(bytes, tag, 2);
        Append(bytes, permissions, 2);
        Append(bytes, id, 4);
    };
    // The kernel accepts the entries only in this order of tags, so accounts and groups need
    // separate loops.
    entry(0x01, status.st_mode >> 6 & 7, UINT32_MAX);
    for (const Grant& grant : grants) {
        if (!grant.group) entry(0x02, grant.permissions, grant.id);
    }
    entry(0x04, group, UINT32_MAX);
    for (const Grant& grant : grants) {
        if (grant.group) entry(0x08, grant.permissions, grant.id);
    }
    entry(0x10, mask, UINT32_MAX);
    entry(0x20, status.st_mode & 7, UINT32_MAX);
    const char* name = asDefault ? "system.posix_acl_default" : "system.posix_acl_access";
    return ::setxattr(path.c_str(), name, bytes.data(), bytes.size(), 0) == 0;
}

std::string AccessListOf(const std::string& path) {
    std::string bytes(1024, '\0');
    const ssize_t size =
        ::getxattr(path.c_str(), "system.posix_acl_access", bytes.data(), bytes.size());
    // A failed call returns -1, which leaves an empty text.
    bytes.resize(size > 0 ? size : 0);
    return bytes;
}

std::vector<Grant> GrantsOf(const std::string& path) {
    const std::string bytes = AccessListOf(path);
    const auto number = [&bytes](size_t at, int width) {
        uint32_t value = 0;
        for (int i = width; i-- > 0;) {
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    std::vector<Grant> grants;
    // Skips the header. The entry at 12 has its tag at 12, its permissions at 14 and its id at 16.
    // An empty list ends the loop at once.
    for (size_t at = 4; at + 8 <= bytes.size(); at += 8) {
        const uint32_t tag = number(at, 2);
        if (tag == 0x02 || tag == 0x08) {
            grants.push_back(
                {tag == 0x08, number(at + 4, 4), static_cast<uint16_t>(number(at + 2, 2))});
        }
    }
    return grants;
}

bool OtherAccount::IsAvailable() {
    return ::geteuid() == 0;
}

bool OtherAccount::CanOpen(const std::string& path) {
    // O_NONBLOCK keeps the child from hanging on a pipe that nobody writes to.
    return InOtherAccount(path, O_RDONLY | O_NONBLOCK);
}

bool OtherAccount::CanCreate(const std::string& path) {
    // O_EXCL makes an existing file count as a failure. A created file stays behind.
    return InOtherAccount(path, O_RDWR | O_CREAT | O_EXCL);
}

void OtherAccount::Own(const std::string& path) {
    EXPECT_EQ(::chown(path.c_str(), kNobody, kNobody), 0) << path;
}

}  // namespace test
