/*
 * Keeps a log of the changes to one directory's files and replays it to build what a disk could
 * hold after losing power. Files go by numbers that are never reused, so that data, names and
 * inodes can change independently of each other. Noting a change updates the current names and
 * inodes and appends a step. Building an image starts again from the files found at construction,
 * applies what was synced, and then picks among the rest by variant.
 */
#include "tests/support/power_cut.h"

#include <sys/stat.h>

#include <algorithm>
#include <random>

#include "platform/path.h"
#include "tests/support/database_test.h"

namespace test {
namespace {

using Operation = platform::Simulation::Operation;

std::optional<uint64_t> InodeOf(int descriptor) {
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) return std::nullopt;
    return status.st_ino;
}

void Apply(std::string& data, uint64_t offset, std::string_view bytes) {
    // Writing past the end fills the gap with zeros: "x" at offset 4 of a 2-byte file makes 5
    // bytes, with zeros at 2 and 3.
    if (data.size() < offset + bytes.size()) data.resize(offset + bytes.size(), '\0');
    data.replace(offset, bytes.size(), bytes);
}

}  // namespace

PowerCut::PowerCut(std::string directory) : directory_(std::move(directory)) {
    for (const platform::DirectoryEntry& entry : platform::ListDirectory(directory_)) {
        if (entry.isDirectory) continue;
        const std::string path = platform::JoinPath(directory_, entry.name);
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) continue;
        first_[files_] = ReadFile(path);
        times_[files_] = status.st_mtim;
        names_[entry.name] = files_;
        inodes_[status.st_ino] = files_++;
    }
    firstNames_ = names_;
}

int PowerCut::FileOf(int descriptor) const {
    // Goes by inode rather than name, so an open descriptor still leads to its file after a
    // rename. The result is -1 for a file that is not tracked.
    const std::optional<uint64_t> inode = InodeOf(descriptor);
    const auto found = inode ? inodes_.find(*inode) : inodes_.end();
    return found == inodes_.end() ? -1 : found->second;
}

bool PowerCut::IsDirectory(int descriptor) const {
    struct stat status {};
    return InodeOf(descriptor) && ::stat(directory_.c_str(), &status) == 0 &&
           status.st_ino == InodeOf(descriptor);
}

// Empty for a path outside the directory.
std::string PowerCut::NameIn(std::string_view path) const {
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path is taken as the name.
    const std::string name(path.substr(path.rfind('/') + 1));
    return platform::SameFile(platform::DirectoryOf(path), directory_) ? name : std::string();
}

void PowerCut::Forget(const std::string& name) {
    const auto named = names_.find(name);
    if (named == names_.end()) return;
    // The system may give the inode number to a new file, whose writes would then be logged for
    // the old one. The file's number and data remain, because an image may still contain it under
    // its old name.
    std::erase_if(inodes_, [&](const auto& inode) { return inode.second == named->second; });
    names_.erase(named);
}

void PowerCut::Note(const platform::Simulation::Change& change) {
    switch (change.operation) {
        case Operation::Write:
        case Operation::Truncate:
            if (const int file = FileOf(change.descriptor); file >= 0) {
                const Kind kind =
                    change.operation == Operation::Write ? Kind::Write : Kind::Truncate;
                log_.push_back({kind, file, {}, {}, change.offset, std::string(change.bytes)});
            }
            return;
        case Operation::Sync:
            if (const int file = FileOf(change.descriptor); file >= 0) {
                log_.push_back({Kind::Sync, file});
            } else if (IsDirectory(change.descriptor)) {
                log_.push_back({Kind::DirectorySync});
            }
            return;
        case Operation::Create: {
            const std::string name = NameIn(change.path);
            if (name.empty()) return;
            if (const auto named = names_.find(name); named != names_.end()) {
                // Creating a name that is already known counts as cutting that file to length 0,
                // the step's default offset. It keeps its number and its place in the directory.
                log_.push_back({Kind::Truncate, named->second});
                return;
            }
            names_[name] = files_;
            inodes_[InodeOf(change.descriptor).value_or(0)] = files_;
            struct stat status {};
            if (::fstat(change.descriptor, &status) == 0) times_[files_] = status.st_mtim;
            log_.push_back({Kind::Link, files_++, name});
            return;
        }
        case Operation::Rename: {
            const std::string from = NameIn(change.from);
            const std::string to = NameIn(change.path);
            if (from.empty() || !names_.contains(from)) return;
            // A file moved out of the directory is, for this directory, a removed one.
            if (to.empty()) {
                Forget(from);
                log_.push_back({Kind::Unlink, -1, from});
                return;
            }
            const int file = names_[from];
            // The file that the rename replaces must lose its inode before its name passes to the
            // other one.
            if (names_.contains(to)) Forget(to);
            names_.erase(from);
            names_[to] = file;
            log_.push_back({Kind::Rename, file, to, from});
            return;
        }
        case Operation::Remove: {
            const std::string name = NameIn(change.path);
            if (name.empty() || !names_.contains(name)) return;
            Forget(name);
            log_.push_back({Kind::Unlink, -1, name});
            return;
        }
        default:
            return;
    }
}

// Requires `steps` to be at most Steps(). The first loop sorts the steps into certain and pending
// ones; the later loops decide which pending ones survive.
std::map<std::string, PowerCut::File> PowerCut::ImageAfter(size_t steps, uint32_t variant) const {
    // What is on the disk for certain, and what was done since then.
    std::map<int, std::string> data = first_;
    std::map<int, std::vector<const Step*>> unsynced;
    std::map<std::string, int> names = firstNames_;
    std::vector<const Step*> unsyncedNames;

    // `keep` limits only a write. A truncation is applied whole, with its offset as the new
    // length.
    const auto write = [&data](const Step& step, size_t keep) {
        if (step.kind == Kind::Truncate) {
            data[step.file].resize(step.offset, '\0');
        } else {
            Apply(data[step.file], step.offset, std::string_view(step.bytes).substr(0, keep));
        }
    };
    const auto name = [&names](const Step& step) {
        // A rename of a name that the disk never had cannot be kept.
        if (step.kind == Kind::Rename && !names.contains(step.from)) return;
        if (step.kind == Kind::Link) names[step.name] = step.file;
        // The new name is set before the old one is erased below, since the file is looked up by
        // the old name.
        if (step.kind == Kind::Rename) names[step.name] = names.at(step.from);
        if (step.kind == Kind::Rename || step.kind == Kind::Unlink) {
            names.erase(step.kind == Kind::Rename ? step.from : step.name);
        }
    };

    for (size_t i = 0; i < steps; ++i) {
        const Step& step = log_[i];
        if (step.kind == Kind::Write || step.kind == Kind::Truncate) {
            unsynced[step.file].push_back(&step);
        } else if (step.kind == Kind::Sync) {
            // The exchange empties the pending list as it is applied, so no later step can lose
            // these writes. Names are untouched: a file that was created, written and synced is
            // still missing from variant 0 until the directory is synced too.
            for (const Step* done : std::exchange(unsynced[step.file], {}))
                write(*done, done->bytes.size());
        } else if (step.kind == Kind::DirectorySync) {
            for (const Step* done : std::exchange(unsyncedNames, {})) name(*done);
        } else {
            unsyncedNames.push_back(&step);
        }
    }

    // The directory's changes reach the disk in order, or, as nothing promises that, in any;
    // a file's writes in any order, one torn.
    std::mt19937 random(variant * 7919 + steps);
    // Despite its name it can return `end` itself. The seed above depends only on variant and
    // steps, so a failing image can be built again: variant 3 after 10 steps seeds with 23767.
    const auto below = [&random](size_t end) {
        return end == 0 ? 0 : std::uniform_int_distribution<size_t>(0, end)(random);
    };
    // From variant 2 on, even ones keep the changes up to a random point, and odd ones toss a coin
    // for each. If variant 2 draws 3 for five pending names, it keeps the first three.
    const bool prefix = variant % 2 == 0;
    const size_t keptNames = variant == 0   ? 0
                             : variant == 1 ? unsyncedNames.size()
                                            : below(unsyncedNames.size());
    for (size_t i = 0; i < unsyncedNames.size(); ++i) {
        const bool kept = variant == 1 || (prefix ? i < keptNames : random() % 2 == 0);
        if (variant != 0 && kept) name(*unsyncedNames[i]);
    }
    for (const auto& [file, pending] : unsynced) {
        if (variant == 0) continue;
        // An index equal to the size means that no write is torn, which is certain in variant 1
        // and possible in the others.
        const size_t torn = variant == 1 ? pending.size() : below(pending.size());
        for (size_t i = 0; i < pending.size(); ++i) {
            const Step& step = *pending[i];
            if (i == torn) {
                // The torn write keeps anything from none to all of its bytes, counted from its
                // start.
                write(step, below(step.bytes.size()));
            } else if (variant == 1 || (prefix ? i < torn : random() % 2 == 0)) {
                write(step, step.bytes.size());
            }
        }
    }

    std::map<std::string, File> image;
    // Only names on the disk appear. A file whose name was kept but whose data was not comes out
    // empty, and data without a name is dropped.
    for (const auto& [named, file] : names) {
        const auto time = times_.find(file);
        image[named] = {data[file], time == times_.end() ? timespec{} : time->second};
    }
    return image;
}

}  // namespace test
