/*
 * Finds possible duplicates by going through the match index one run of equal keys at a time. A
 * run is read into memory with the parentage of its people, each person in it is compared with
 * those after them, and a group goes to the caller as soon as it is found. People in different
 * runs are never compared.
 */
#include "corestore/pages/list_duplicates.h"

#include <optional>

#include "corestore/korveld/indexes.h"
#include "corestore/korveld/records.h"

namespace korveld {
namespace {

constexpr int32_t kNoPosition = -1;

// Any result other than 1 counts as no match, which ends the loops that call this.
std::optional<MatchRecord> Match(int32_t position, int32_t after, bool sameKey) {
    MatchRecord found{};
    if (DLLGETMATCH(position, after, sameKey, 0, &found, NAV_NEXT) != 1) return std::nullopt;
    return found;
}

// People whose names sound alike. Within the class they go by their place in the run.
class Run {
public:
    explicit Run(const MatchRecord& first) {
        for (std::optional entry = first; entry; entry = Match(last_, last_, true)) {
            // The position moves on even when the person cannot be read, because both this loop
            // and the search for the next run continue from it.
            last_ = entry->position;
            if (const auto person = ReadIndividual(entry->rin)) {
                people_.push_back({*person, Parentage::Of(entry->rin)});
            }
        }
    }

    int32_t LastPosition() const { return last_; }

    void FindGroups(const DuplicateRules& rules,
                    const std::function<void(const DuplicateGroup&)>& take) {
        for (size_t primary = 0; primary < people_.size(); ++primary) {
            if (!IsWorthMatching(people_[primary].record, rules)) continue;
            std::vector<size_t> duplicates = NewDuplicatesOf(primary, rules);
            if (duplicates.empty()) continue;

            DuplicateGroup group = {people_[primary].record.rin, {}};
            for (const size_t duplicate : duplicates) {
                group.duplicates.push_back(people_[duplicate].record.rin);
                // The size of the list is the index this group is about to get, so the note has to
                // be made before the group is pushed.
                people_[duplicate].groups.push_back(groups_.size());
            }
            groups_.push_back(std::move(duplicates));
            take(group);
        }
    }

private:
    struct Member {
        IndivRecord record;
        Parentage parentage;
        std::vector<size_t> groups;  // In which the person is a duplicate.
    };

    // Only later people are tested, since earlier ones have already had their turn as primary. If
    // 0 has the duplicates 1 and 2, then 1 skips 2 but can still form a group with 3.
    std::vector<size_t> NewDuplicatesOf(size_t primary, const DuplicateRules& rules) const {
        std::vector<bool> paired(people_.size());
        for (const size_t group : people_[primary].groups) {
            for (const size_t member : groups_[group]) paired[member] = true;
        }
        const DuplicateTest test(people_[primary].record, rules);
        std::vector<size_t> duplicates;
        for (size_t other = primary + 1; other < people_.size(); ++other) {
            const Member& member = people_[other];
            if (!paired[other] && test.Passes(member.record, member.parentage)) {
                duplicates.push_back(other);
            }
        }
        return duplicates;
    }

    int32_t last_ = kNoPosition;
    std::vector<Member> people_;
    std::vector<std::vector<size_t>> groups_;  // The duplicates of each group so far.
};

}  // namespace

void FindDuplicates(const DuplicateRules& rules,
                    const std::function<void(const DuplicateGroup&)>& take) {
    int32_t position = kNoPosition;
    while (const auto first = Match(position, kNoPosition, false)) {
        Run run(*first);
        run.FindGroups(rules, take);
        // Going on from the last position of the run keeps the same people from being read again.
        position = run.LastPosition();
    }
}

}  // namespace korveld
