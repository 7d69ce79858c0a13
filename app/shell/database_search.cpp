#include "app/shell/database_search.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "corestore/korveld/database.h"
#include "platform/path.h"
#include "platform/progress.h"
#include "platform/text.h"
#include "platform/volume.h"
#include "res/strings/shell.h"

namespace marrowfen {
namespace {

// The entries are at hand, and rule out nearly every directory without another look at the disk.
bool HoldsDatabase(const std::string& directory,
                   const std::vector<platform::DirectoryEntry>& entries) {
    const bool likely = std::ranges::any_of(entries, [](const platform::DirectoryEntry& entry) {
        return platform::EqualsIgnoringCase(entry.name, "indiv2.dat");
    });
    return likely && DLLDOESDBEXIST(directory.c_str(), /*backupFlag=*/0);
}

}  // namespace

std::optional<std::vector<std::string>> SearchForDatabases() {
    // A walk stays on its own volume: the others have their turn, or are not to be searched.
    const std::vector<std::string> pseudo = platform::PseudoMountPoints();
    std::set<std::string> mountPoints(pseudo.begin(), pseudo.end());
    std::vector<std::string> pending;  // The next one last.
    for (const platform::Volume& volume : platform::MountedVolumes()) {
        const bool isNew = mountPoints.insert(volume.mountPoint).second;
        if (isNew && !volume.removable) pending.push_back(volume.mountPoint);
    }
    std::ranges::sort(pending, std::greater());

    platform::Progress progress(
        {.message = text::kSearchingForDatabases, .labels = {""}, .cancellable = true});
    std::vector<std::string> found;
    while (!pending.empty()) {
        const std::string directory = std::move(pending.back());
        pending.pop_back();
        progress.SetText(0, directory);
        if (progress.CancelPressed()) return std::nullopt;

        const std::vector<platform::DirectoryEntry> entries = platform::ListDirectory(directory);
        if (HoldsDatabase(directory, entries)) found.push_back(directory);
        for (const platform::DirectoryEntry& entry : entries | std::views::reverse) {
            if (!entry.isDirectory) continue;
            std::string path = platform::JoinPath(directory, entry.name);
            if (!mountPoints.contains(path)) pending.push_back(std::move(path));
        }
    }
    return found;
}

}  // namespace marrowfen
