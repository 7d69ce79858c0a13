#include "app/merge/auto_merge.h"

#include <algorithm>

#include "app/merge/merger.h"
#include "corestore/korveld/indexes.h"
#include "corestore/korveld/records.h"
#include "corestore/shared/change_group.h"
#include "corestore/shared/queries.h"
#include "platform/host.h"
#include "platform/text.h"
#include "res/strings/merge.h"

namespace marrowfen {
namespace {

constexpr int16_t kIdMode = 1;

// The RINs of one person, lowest first.
using Group = std::vector<int32_t>;

// The first entry with an ID, and the others that also have its sex. Nothing when no other has
// that ID at all, which the index has just claimed.
std::optional<Group> GroupOf(const MatchRecord& first) {
    Group group = {first.rin};
    MatchRecord other{.position = -1};
    while (DLLGETMATCH(first.position, other.position, /*candidates=*/1, kIdMode, &other,
                       NAV_NEXT) == 1) {
        if (korveld::KnownSex(other.key.id.sex) == korveld::KnownSex(first.key.id.sex)) {
            group.push_back(other.rin);
        }
    }
    if (other.position == -1) return std::nullopt;
    std::ranges::sort(group);
    return group;
}

// All are found before the first merge, so that no index position is held across a change.
std::vector<Group> FindGroups() {
    std::vector<Group> groups;
    MatchRecord first{.position = -1};
    while (DLLGETMATCH(first.position, -1, /*candidates=*/0, kIdMode, &first, NAV_NEXT) == 1) {
        if (platform::Trim(platform::FieldText(first.key.id.text)).empty()) continue;
        std::optional<Group> group = GroupOf(first);
        if (!group) {
            platform::Warn(text::kUnexpectedTermination, text::kAutoMergeErrorTitle);
            break;
        }
        groups.push_back(std::move(*group));
    }
    return groups;
}

bool MergeWithoutAsking(int32_t primaryRin, int32_t duplicateRin) {
    const IndividualPtr primary = LoadIndividual(primaryRin, Level::Full);
    const IndividualPtr duplicate = LoadIndividual(duplicateRin, Level::Full);
    return primary && duplicate &&
           MergeIndividuals(*primary, *duplicate,
                            {.fields = GapsOf(*primary, *duplicate),
                             .appendNotes = true,
                             .marriages = korveld::MarriagesOf(duplicateRin)});
}

int MergeGroups(const std::vector<Group>& groups) {
    int merged = 0;
    for (const Group& group : groups) {
        for (size_t i = 1; i < group.size(); ++i, ++merged) {
            if (!MergeWithoutAsking(group.front(), group[i])) return merged;
        }
    }
    return merged;
}

}  // namespace

int AutoMergeOnId(const AppOptions& options) {
    const std::vector<Group> groups = FindGroups();
    int merged = 0;
    if (options.AlphaMnt) DLLSETALPHASYNC(0);
    const bool written = korveld::ChangeTogether([&] {
        merged = MergeGroups(groups);
        return true;
    });
    if (options.AlphaMnt) DLLSETALPHASYNC(1);
    return written ? merged : 0;
}

}  // namespace marrowfen
