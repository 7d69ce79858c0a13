#pragma once

#include <cerrno>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/simulation.h"

namespace test {

// The machine's disks and clock while it lives. Nothing goes wrong until a test asks for it.
class SimulatedMachine : public platform::Simulation {
public:
    enum class Fault {
        Once,        // That operation fails.
        FromThenOn,  // It and every later one fail.
        Kill,        // The process dies just before it.
    };

    SimulatedMachine() : previous_(platform::InstallSimulation(this)) {}
    SimulatedMachine(const SimulatedMachine&) = delete;
    SimulatedMachine& operator=(const SimulatedMachine&) = delete;
    ~SimulatedMachine() override { platform::InstallSimulation(previous_); }

    // Lets `count` operations succeed that change a file whose path contains `pathPart` (create,
    // write, truncate, sync, rename), and then brings on the fault.
    void FailAfter(int count, Fault fault = Fault::Once, std::string pathPart = {},
                   int error = EIO);
    // Takes the fault away. True when it had struck.
    bool StopFailing();
    // Makes a file whose path contains `pathPart` impossible to open, create or examine.
    void Deny(std::string pathPart) { denied_ = std::move(pathPart); }
    // Once, just before a file whose path contains `pathPart` is opened or made, lets `act` change
    // what has its name: another process that is quicker than the check made before the opening.
    void BeforeOpening(std::string pathPart, std::function<void(const std::string&)> act) {
        openPart_ = std::move(pathPart);
        beforeOpening_ = std::move(act);
    }
    // Makes the directory a volume on which files may take up `capacity` bytes, each in whole
    // blocks of `blockSize`.
    void Mount(const std::string& directory, uint64_t capacity, bool removable = false,
               uint64_t blockSize = 1);
    // Has the files whose paths contain `pathPart` belong to that account, as far as the
    // program can tell.
    void GiveTo(uid_t owner, std::string pathPart) {
        owners_.emplace_back(std::move(pathPart), owner);
    }
    // Has the directory itself, and not what it holds, belong to that account.
    void GiveDirectoryTo(uid_t owner, std::string directory) {
        owners_.emplace_back(std::move(directory) + kWhole, owner);
    }
    // Has the files whose paths contain `pathPart` be on a disk that keeps no owners and no
    // permissions, as one formatted for another system: each file is root's, or that of the
    // account that GiveTo names, as the one that the disk was mounted for, and any change of its
    // group, permissions or access control list is refused. A mounted volume tells so of them.
    void KeepNoPermissions(std::string pathPart) { keepsNoPermissions_ = std::move(pathPart); }
    // The directory is then on no volume of its own: a disk taken out.
    void Unmount(const std::string& directory) { disks_.erase(directory); }

    int Intercept(Operation operation, const std::string& path) override;
    size_t Room(const std::string& path, uint64_t offset, size_t size) override;
    std::optional<platform::Volume> VolumeOf(const std::string& path) override;
    std::optional<std::vector<platform::Volume>> MountedVolumes() override;
    std::optional<platform::LocalTime> Now() override { return now; }
    std::optional<uid_t> OwnerOf(const std::string& path) override;
    void Made(const Change& change) override {
        if (onChange) onChange(change);
    }

    // Told each change that the files and directories undergo.
    std::function<void(const Change&)> onChange;

    platform::LocalTime now = {2001, 3, 7, 14, 5, 9};

private:
    struct Disk {
        uint64_t capacity;
        bool removable;
        uint64_t blockSize;
    };
    const Disk* DiskOf(const std::string& path, std::string* directory = nullptr) const;

    platform::Simulation* previous_;
    std::map<std::string, Disk, std::greater<>> disks_;  // Inner ones before those around them.
    std::string denied_;
    std::string openPart_;
    std::function<void(const std::string&)> beforeOpening_;
    std::vector<std::pair<std::string, uid_t>> owners_;
    // Ends a path that must match whole.
    static constexpr char kWhole = '\0';

    std::optional<std::string> keepsNoPermissions_;
    std::optional<int> countdown_;
    int error_ = EIO;
    Fault fault_ = Fault::Once;
    std::string faultPathPart_;
    bool struck_ = false;
};

}  // namespace test
