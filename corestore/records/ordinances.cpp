/*
 * Judges ordinances by the unpacked date alone, whose month field can hold a status code in place
 * of a month. The small predicates build on one another: IsPerformed feeds IsDone and IsSealed,
 * and IsDone feeds the test for sealing to parents. AreChildOrdinancesDone walks a marriage's
 * children and, through IsChildDone, each child's own marriages, while the two calls that take a
 * record look at nothing else.
 */
#include "corestore/records/ordinances.h"

#include <algorithm>

#include "corestore/records/relations.h"

namespace korveld {
namespace {

bool HasStatus(const DateValue& date, std::initializer_list<int> statuses) {
    return std::ranges::find(statuses, date.month) != statuses.end();
}

bool IsPerformed(const DateValue& date) {
    return HasStatus(date, {DATESTAT_COMPLETED, DATESTAT_DONE, DATESTAT_PRE1970});
}

// The statuses accepted first count even with year 0. After them a year is enough, unless the
// status is one of the five listed, which leave the ordinance open whatever the year.
bool IsDone(const DateValue& date) {
    if (IsPerformed(date) ||
        HasStatus(date, {DATESTAT_STILLBORN, DATESTAT_INFANT, DATESTAT_CHILD})) {
        return true;
    }
    return date.year != 0 &&
           !HasStatus(date, {DATESTAT_SEENOTES, DATESTAT_SUBMITTED, DATESTAT_CLEARED,
                             DATESTAT_UNCLEARED, DATESTAT_CANCELLED});
}

bool IsSealedToParents(const DateValue& date) {
    return date.month == DATESTAT_BIC ||
           (IsDone(date) && !HasStatus(date, {DATESTAT_DNSCAN, DATESTAT_DNS}));
}

// A child without marriages passes on its own ordinances, since all_of holds for an empty chain.
bool IsChildDone(const RecordStore& store, int32_t rin) {
    // Only a status that leaves it open counts against the child's own marriage.
    const auto passes = [&store](int32_t mrin) {
        const MarrFileRecord& marriage = store.marriages[mrin];
        return IsSealed(marriage) || UnpackOrdDate(marriage.sealing.date).month < DATESTAT_SEENOTES;
    };
    return AreOwnOrdinancesDone(store.individuals[rin]) &&
           std::ranges::all_of(MarriageChain(store, rin), passes);
}

}  // namespace

bool AreOwnOrdinancesDone(const IndivFileRecord& person) {
    return IsDone(UnpackOrdDate(person.baptism.date)) &&
           IsDone(UnpackOrdDate(person.endowment.date)) &&
           IsSealedToParents(UnpackOrdDate(person.sealingToParents.date));
}

bool IsSealed(const MarrFileRecord& marriage) {
    const DateValue date = UnpackOrdDate(marriage.sealing.date);
    return date.year != 0 || IsPerformed(date);
}

bool AreChildOrdinancesDone(const RecordStore& store, int32_t mrin) {
    const std::vector<int32_t> children = ChildChain(store, mrin);
    // Without the test for an empty chain, all_of would call a childless marriage done.
    return !children.empty() &&
           std::ranges::all_of(children, [&store](int32_t rin) { return IsChildDone(store, rin); });
}

}  // namespace korveld
