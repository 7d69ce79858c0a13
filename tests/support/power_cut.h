// A record of what reaches a directory's disk, from which to make what a power failure would leave.
#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "platform/simulation.h"

namespace test {

// Told every change that the file layer makes, it keeps those to the files of one directory, and
// when each was synced. A file's data is on the disk once the file is synced; its name, once the
// directory is. Until then any part of it may be lost: any of the writes, and part of one, and
// any of the changes of names.
// A coarse clock (FAT's ticks two seconds) shows no change in a short run, so each file keeps the
// time it had at the start, or when it was made.
class PowerCut {
public:
    struct File {
        std::string bytes;
        timespec modified;
    };

    // What the directory holds now is taken to be on the disk.
    explicit PowerCut(std::string directory);

    void Note(const platform::Simulation::Change& change);
    // The changes noted so far, each a point at which the power can fail.
    size_t Steps() const { return log_.size(); }

    // The files as the disk holds them when the power fails after `steps` changes. Variant 0 keeps
    // nothing that was not synced, 1 keeps all of it, and each other picks its own part.
    std::map<std::string, File> ImageAfter(size_t steps, uint32_t variant) const;

private:
    enum class Kind { Write, Truncate, Sync, Link, Rename, Unlink, DirectorySync };
    struct Step {
        Kind kind;
        int file = -1;
        std::string name;
        std::string from;
        uint64_t offset = 0;
        std::string bytes;
    };

    int FileOf(int descriptor) const;
    bool IsDirectory(int descriptor) const;
    std::string NameIn(std::string_view path) const;
    void Forget(const std::string& name);

    std::string directory_;
    std::map<int, std::string> first_;  // The files' data at the start.
    std::map<int, timespec> times_;
    std::map<std::string, int> firstNames_;
    std::map<std::string, int> names_;  // As they are now.
    std::map<uint64_t, int> inodes_;    // Of the files that are now named.
    int files_ = 0;
    std::vector<Step> log_;
};

}  // namespace test
