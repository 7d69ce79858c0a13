#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "platform/clock.h"
#include "platform/volume.h"

namespace platform {

// Stands between this layer and the machine, so that a test can fill a disk, fail a write or fix
// the date. Files stay real, but a sync does not wait for the disk while one is installed.
class Simulation {
public:
    // SetAccess changes a file's group, permissions or access control list; Examine asks what
    // has a name.
    enum class Operation {
        Open,
        Read,
        Create,
        Write,
        Truncate,
        Sync,
        Rename,
        Remove,
        SetAccess,
        Examine
    };

    // A change made to a file or directory, told once it has been made. A test can keep from
    // these its own account of what has reached the disk.
    struct Change {
        Operation operation;
        int descriptor = -1;     // Of the file written, truncated, synced or created.
        std::string_view path;   // For a rename, the new name.
        uint64_t offset = 0;     // Where a write began; the size a truncation left.
        std::string_view bytes;  // What was written.
        std::string_view from;   // The old name of a renamed file.
    };

    virtual ~Simulation() = default;

    // An errno value makes the operation fail; 0 lets it run.
    virtual int Intercept(Operation operation, const std::string& path) = 0;
    // How many of `size` bytes can be written at `offset` before the disk is full.
    virtual size_t Room(const std::string& path, uint64_t offset, size_t size) = 0;

    // No value leaves the answer to the machine.
    virtual std::optional<Volume> VolumeOf(const std::string& path) = 0;
    virtual std::optional<std::vector<Volume>> MountedVolumes() = 0;
    virtual std::optional<LocalTime> Now() = 0;
    // The account that owns the file, which a test cannot give away itself.
    virtual std::optional<uid_t> OwnerOf(const std::string& /*path*/) { return std::nullopt; }
    virtual void Made(const Change&) {}
};

// Returns the one that was installed before. Null means none.
Simulation* InstallSimulation(Simulation* simulation);
Simulation* CurrentSimulation();

}  // namespace platform
