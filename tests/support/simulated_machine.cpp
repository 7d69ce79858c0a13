/*
 * Simulates disks that fill up, fail, refuse access or belong to other accounts. Tests store rules
 * beforehand, and Intercept, Room, VolumeOf and OwnerOf consult them on each call, where 0 from
 * Intercept means no error. Used space is not stored but summed from the directory's present
 * contents, so files added or deleted there count at the next question.
 */
#include "tests/support/simulated_machine.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <utility>

#include "platform/path.h"

namespace test {
namespace {

// Rounds up to whole blocks: with blocks of 512, 1 byte takes 512, 513 take 1024 and 0 take none.
// The block size must not be zero.
uint64_t InBlocks(uint64_t bytes, uint64_t blockSize) {
    return (bytes + blockSize - 1) / blockSize * blockSize;
}

uint64_t BytesIn(const std::string& directory, uint64_t blockSize) {
    uint64_t bytes = 0;
    for (const platform::DirectoryEntry& entry : platform::ListDirectory(directory)) {
        const std::string path = platform::JoinPath(directory, entry.name);
        bytes += entry.isDirectory ? BytesIn(path, blockSize)
                                   : InBlocks(platform::FileSize(path).value_or(0), blockSize);
    }
    return bytes;
}

bool Contains(const std::string& path, const std::string& part) {
    return path.find(part) != std::string::npos;
}

}  // namespace

void SimulatedMachine::FailAfter(int count, Fault fault, std::string pathPart, int error) {
    countdown_ = count;
    error_ = error;
    fault_ = fault;
    faultPathPart_ = std::move(pathPart);
    struck_ = false;
}

bool SimulatedMachine::StopFailing() {
    countdown_.reset();
    return std::exchange(struck_, false);
}

void SimulatedMachine::Mount(const std::string& directory, uint64_t capacity, bool removable,
                             uint64_t blockSize) {
    disks_[directory] = {capacity, removable, blockSize};
}

int SimulatedMachine::Intercept(Operation operation, const std::string& path) {
    const bool opens = operation == Operation::Open || operation == Operation::Create;
    if (opens && beforeOpening_ && Contains(path, openPart_)) {
        // The action is cleared before it runs, so files it opens itself cannot set it off again.
        std::exchange(beforeOpening_, nullptr)(path);
    }
    if (operation == Operation::SetAccess) {
        return keepsNoPermissions_ && Contains(path, *keepsNoPermissions_) ? EPERM : 0;
    }
    const bool examines = opens || operation == Operation::Examine;
    if (examines && !denied_.empty() && Contains(path, denied_)) return EACCES;

    // SetAccess has returned above, so it never uses up the countdown either.
    const bool changes = operation != Operation::Open && operation != Operation::Read &&
                         operation != Operation::Remove && operation != Operation::Examine;
    if (!changes || !countdown_ || !Contains(path, faultPathPart_)) return 0;
    // With a count of 2, two changes pass and the third is struck. The counter is then -1 and
    // stays negative, which is what keeps FromThenOn failing.
    if ((*countdown_)-- > 0) return 0;
    if (fault_ == Fault::Kill) std::raise(SIGKILL);
    if (fault_ == Fault::Once) countdown_.reset();
    struck_ = true;
    return error_;
}

const SimulatedMachine::Disk* SimulatedMachine::DiskOf(const std::string& path,
                                                       std::string* directory) const {
    for (const auto& [mounted, disk] : disks_) {
        // The added slash keeps a disk at /a/b from claiming /a/bc.
        if (path != mounted && !path.starts_with(mounted + '/')) continue;
        if (directory) *directory = mounted;
        return &disk;
    }
    return nullptr;
}

size_t SimulatedMachine::Room(const std::string& path, uint64_t offset, size_t size) {
    const Disk* disk = DiskOf(path);
    if (!disk) return size;
    // The file may fill the rest of its last block, and then the free ones.
    const uint64_t limit =
        InBlocks(platform::FileSize(path).value_or(0), disk->blockSize) + VolumeOf(path)->freeBytes;
    // The inner min stops the subtraction from wrapping when the offset lies past the limit. With
    // blocks of 512, a file of 100 bytes and 1024 free, the limit is 1536, leaving 1436 at offset
    // 100.
    return std::min<uint64_t>(size, limit - std::min(limit, offset));
}

std::optional<uid_t> SimulatedMachine::OwnerOf(const std::string& path) {
    for (const auto& [pathPart, owner] : owners_) {
        const bool whole = pathPart.ends_with(kWhole);
        // The first matching entry wins, so a narrower one must be added before a broader one.
        if (whole ? path + kWhole == pathPart : Contains(path, pathPart)) return owner;
    }
    if (keepsNoPermissions_ && Contains(path, *keepsNoPermissions_)) return 0;
    return std::nullopt;
}

std::optional<platform::Volume> SimulatedMachine::VolumeOf(const std::string& path) {
    std::string directory;
    const Disk* disk = DiskOf(path, &directory);
    if (!disk) return std::nullopt;
    // Capped because the directory may already hold more than the capacity, and the free space
    // would wrap.
    const uint64_t used = std::min(BytesIn(directory, disk->blockSize), disk->capacity);
    const bool keepsPermissions = !keepsNoPermissions_ || !Contains(path, *keepsNoPermissions_);
    return platform::Volume{directory, disk->removable, disk->capacity - used, keepsPermissions};
}

std::optional<std::vector<platform::Volume>> SimulatedMachine::MountedVolumes() {
    if (disks_.empty()) return std::nullopt;
    std::vector<platform::Volume> volumes;
    // Inserting at the front reverses the map's order, so /a comes before /a/b.
    for (const auto& disk : disks_) volumes.insert(volumes.begin(), *VolumeOf(disk.first));
    return volumes;
}

}  // namespace test
