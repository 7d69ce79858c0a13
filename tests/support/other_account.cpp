#include "tests/support/other_account.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace test {
namespace {

constexpr uid_t kNobody = 65534;

// The child becomes the other account and reports by its exit status whether it could.
bool InOtherAccount(const std::string& path, int flags) {
    const pid_t child = ::fork();
    if (child == 0) {
        const bool can = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 &&
                         ::open(path.c_str(), flags | O_CLOEXEC, 0644) >= 0;
        ::_exit(can ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool OtherAccount::IsAvailable() {
    return ::geteuid() == 0;
}

bool OtherAccount::CanOpen(const std::string& path) {
    return InOtherAccount(path, O_RDONLY | O_NONBLOCK);
}

bool OtherAccount::CanCreate(const std::string& path) {
    return InOtherAccount(path, O_RDWR | O_CREAT | O_EXCL);
}

void OtherAccount::Own(const std::string& path) {
    EXPECT_EQ(::chown(path.c_str(), kNobody, kNobody), 0) << path;
}

}  // namespace test
