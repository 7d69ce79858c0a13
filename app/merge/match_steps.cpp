#include "app/merge/match_steps.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "corestore/korveld/indexes.h"
#include "corestore/shared/duplicate_rules.h"
#include "corestore/shared/queries.h"

namespace marrowfen {
namespace {

constexpr int16_t kNameMode = 0;
constexpr int32_t kNoPosition = -1;

korveld::DuplicateRules RulesOf(const ProgramOptions& options) {
    return {.includeUndated = options.MrgDOB,
            .includeNoSurname = options.MrgSurname,
            .considerIds = options.MrgIds,
            .considerMiddleNames = options.MrgMiddles,
            .considerParents = options.MrgParents,
            .yearsApart = options.MrgYears,
            .compareYearlessDates = true};
}

Direction Opposite(Direction direction) {
    return direction == Direction::Next ? Direction::Previous : Direction::Next;
}

// These two return as DLLGETMATCH does.
int16_t NextInGroup(int32_t anchor, int32_t cursor, Direction direction, MatchRecord& entry) {
    return DLLGETMATCH(anchor, cursor, /*candidates=*/1, kNameMode, &entry,
                       static_cast<int16_t>(direction));
}

// Moves on to the next entry that shares its key with another.
int16_t Advance(MatchRecord& entry, Direction direction) {
    const int32_t from = entry.position;
    const int16_t result = from == kNoPosition ? 0 : NextInGroup(from, from, direction, entry);
    if (result != 0) return result;
    return DLLGETMATCH(from, kNoPosition, /*candidates=*/0, kNameMode, &entry,
                       static_cast<int16_t>(direction));
}

// The RIN of the first entry beyond the cursor, in the anchor's group, that passes; 0 for none.
int32_t FindMatchCandidate(const IndivRecord& primary, int32_t anchor, int32_t cursor,
                           Direction direction, const korveld::DuplicateRules& rules) {
    const korveld::DuplicateTest test(primary, rules);
    MatchRecord entry{.position = cursor};
    while (NextInGroup(anchor, entry.position, direction, entry) == 1) {
        const std::optional<IndivRecord> candidate = korveld::ReadIndividual(entry.rin);
        if (candidate && test.Passes(*candidate)) return entry.rin;
    }
    return 0;
}

// The members of one group of the index, from the first one met on, each read once. Each is tried
// as the primary against those after it, and of those only the ones born near enough are put to the
// tests, so that a long group in which nobody matches is not tested pair by pair.
class Group {
public:
    Group(const MatchRecord& first, Direction direction) {
        MatchRecord entry = first;
        do {
            indexOf_.emplace(entry.position, members_.size());
            Member& member =
                members_.emplace_back(Member{entry.rin, korveld::ReadIndividual(entry.rin)});
            const std::optional<int> year =
                member.record ? korveld::ComparedYear(*member.record) : std::nullopt;
            if (year) {
                dated_.emplace(*year, members_.size() - 1);
            } else {
                undated_.push_back(members_.size() - 1);
            }
        } while (NextInGroup(first.position, entry.position, direction, entry) == 1);
    }

    bool Holds(int32_t position) const { return indexOf_.contains(position); }

    // The RIN of the first member after the one at that position who passes as a duplicate of
    // them; 0 for none.
    int32_t CandidateFor(int32_t position, const korveld::DuplicateRules& rules) {
        const size_t primary = indexOf_.at(position);
        const std::optional<IndivRecord>& person = members_[primary].record;
        if (!person || !korveld::IsWorthMatching(*person, rules)) return 0;
        const korveld::DuplicateTest test(*person, rules);
        for (const size_t other : CandidatesAfter(primary, test.CandidateYears(), rules)) {
            Member& member = members_[other];
            if (!member.record) continue;
            if (!member.parentage) member.parentage = korveld::Parentage::Of(member.rin);
            if (test.Passes(*member.record, *member.parentage)) return member.rin;
        }
        return 0;
    }

private:
    struct Member {
        int32_t rin;
        std::optional<IndivRecord> record;
        std::optional<korveld::Parentage> parentage;  // Found when first needed.
    };

    // In the order of the group.
    std::vector<size_t> CandidatesAfter(size_t primary, std::optional<std::pair<int, int>> years,
                                        const korveld::DuplicateRules& rules) const {
        std::vector<size_t> candidates;
        if (!years) {
            candidates.resize(members_.size() - primary - 1);
            std::iota(candidates.begin(), candidates.end(), primary + 1);
            return candidates;
        }
        const auto last = dated_.upper_bound(years->second);
        for (auto dated = dated_.lower_bound(years->first); dated != last; ++dated) {
            if (dated->second > primary) candidates.push_back(dated->second);
        }
        // Somebody with no date passes that test only when the rules take them.
        if (rules.includeUndated) {
            candidates.insert(candidates.end(), std::ranges::upper_bound(undated_, primary),
                              undated_.end());
        }
        std::ranges::sort(candidates);
        return candidates;
    }

    std::vector<Member> members_;
    std::unordered_map<int32_t, size_t> indexOf_;  // By position in the index.
    std::multimap<int, size_t> dated_;             // By ComparedYear.
    std::vector<size_t> undated_;
};

// Nothing when somebody is given whom the index does not hold.
std::optional<int32_t> PositionOf(int32_t rin) {
    if (rin == 0) return kNoPosition;
    const int32_t position = DLLGETMATCHRIN(rin, kNameMode);
    return position < 0 ? std::nullopt : std::optional(position);
}

}  // namespace

MatchStep StepDuplicate(MatchPair from, Direction direction, const ProgramOptions& options) {
    const std::optional<IndivRecord> primary = korveld::ReadIndividual(from.primary);
    const std::optional<int32_t> anchor = primary ? PositionOf(from.primary) : std::nullopt;
    const std::optional<int32_t> cursor = anchor ? PositionOf(from.duplicate) : std::nullopt;
    if (!cursor) return {MatchStep::kNoIndex};

    const int32_t found =
        FindMatchCandidate(*primary, *anchor, *cursor, direction, RulesOf(options));
    return {found ? MatchStep::kFound : MatchStep::kNoMore, {from.primary, found}};
}

MatchStep StepMatch(int32_t primary, bool tryPrimaryFirst, Direction direction,
                    const ProgramOptions& options) {
    const korveld::DuplicateRules rules = RulesOf(options);
    const std::optional<int32_t> start = PositionOf(primary);
    if (!start) return {MatchStep::kNoIndex};

    if (const auto person = tryPrimaryFirst ? korveld::ReadIndividual(primary) : std::nullopt) {
        for (const Direction side : {direction, Opposite(direction)}) {
            const int32_t found = FindMatchCandidate(*person, *start, *start, side, rules);
            if (found) return {MatchStep::kFound, {primary, found}};
        }
    }

    MatchRecord entry{.position = *start};
    std::optional<Group> group;
    int16_t result = 0;
    while ((result = Advance(entry, direction)) == 1) {
        if (!group || !group->Holds(entry.position)) group.emplace(entry, direction);
        if (const int32_t found = group->CandidateFor(entry.position, rules)) {
            return {MatchStep::kFound, {entry.rin, found}};
        }
    }
    return {result == 0 ? MatchStep::kNoMore : MatchStep::kNoIndex};
}

}  // namespace marrowfen
