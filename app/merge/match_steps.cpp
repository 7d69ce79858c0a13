#include "app/merge/match_steps.h"

#include "corestore/korveld/indexes.h"
#include "corestore/shared/duplicate_rules.h"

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
    int16_t result = 0;
    while ((result = Advance(entry, direction)) == 1) {
        const std::optional<IndivRecord> person = korveld::ReadIndividual(entry.rin);
        if (!person || !korveld::IsWorthMatching(*person, rules)) continue;
        const int32_t found =
            FindMatchCandidate(*person, entry.position, entry.position, direction, rules);
        if (found) return {MatchStep::kFound, {entry.rin, found}};
    }
    return {result == 0 ? MatchStep::kNoMore : MatchStep::kNoIndex};
}

}  // namespace marrowfen
